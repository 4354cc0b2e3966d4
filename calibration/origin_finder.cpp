#include "calibration/origin_finder.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "calibration/game_geometry.h"

namespace vw::calibration {
namespace {

// Two neighbouring pixels differ when a channel differs by at least this much: the game
// area's edge against a page of nearly the same colour still counts, smooth shading within a
// page or a game mostly does not.
constexpr int32_t kEdgeStep = 3;
// The game area is accepted where an edge runs along at least this share of its border ...
constexpr double kMinEdgeShare = 0.7;
// ... and every other place has at most this share of its edge. Places a few pixels from the
// best one are the same game found slightly off, not a rival: a frame line the game draws
// inside its edge, or a page pattern beside it, can leave them nearly as much edge.
constexpr double kMaxRivalRatio = 0.8;
constexpr int32_t kSamePlace = 4;
// How far from the corner of the marked shot the game is looked for first in another shot.
constexpr int32_t kHintSlack = 64;
// The edge counts below are 16-bit, which bounds the side of a shot.
constexpr int32_t kMaxShotSide = 65535;

std::string At(Point p) {
    std::string text = "(";
    text += std::to_string(p.x);
    text += ", ";
    text += std::to_string(p.y);
    text += ')';
    return text;
}

std::string Percent(double share) {
    return std::to_string(static_cast<int32_t>(share * 100.0 + 0.5)) + " %";
}

bool Differ(const uint8_t* a, const uint8_t* b) {
    return std::abs(a[0] - b[0]) >= kEdgeStep || std::abs(a[1] - b[1]) >= kEdgeStep ||
           std::abs(a[2] - b[2]) >= kEdgeStep;
}

// For every candidate corner in a range, how much of the border of the game area placed
// there shows an edge. Edges are counted once into prefix sums, so each candidate costs the
// same few additions whatever the size of the area.
class EdgeField {
  public:
    // `range`: the candidate corners, inclusive, each leaving the whole area inside the shot.
    EdgeField(const Bitmap& shot, const Rect& range)
        : width_(shot.Width()),
          height_(shot.Height()),
          x0_(range.left),
          y0_(range.top),
          w_(std::min(range.right + kGameAreaWidth, width_ - 1) - range.left + 1),
          h_(std::min(range.bottom + kGameAreaHeight, height_ - 1) - range.top + 1),
          across_(static_cast<size_t>(h_) * static_cast<size_t>(w_ + 1)),
          down_(static_cast<size_t>(h_ + 1) * static_cast<size_t>(w_)) {
        for (int32_t i = 0; i < h_; ++i) {
            const int32_t y = y0_ + i;
            const uint8_t* row = shot.Row(y) + static_cast<size_t>(x0_) * 3;
            const uint8_t* above = y > 0 ? shot.Row(y - 1) + static_cast<size_t>(x0_) * 3 : row;
            uint16_t* acrossRow = &across_[static_cast<size_t>(i) * static_cast<size_t>(w_ + 1)];
            const uint16_t* downAbove = &down_[static_cast<size_t>(i) * static_cast<size_t>(w_)];
            uint16_t* downRow = &down_[static_cast<size_t>(i + 1) * static_cast<size_t>(w_)];
            for (int32_t j = 0; j < w_; ++j) {
                const uint8_t* p = row + static_cast<size_t>(j) * 3;
                const bool stepUp = y > 0 && Differ(p, above + static_cast<size_t>(j) * 3);
                const bool stepLeft = x0_ + j > 0 && Differ(p, p - 3);
                acrossRow[j + 1] = static_cast<uint16_t>(acrossRow[j] + (stepUp ? 1 : 0));
                downRow[j] = static_cast<uint16_t>(downAbove[j] + (stepLeft ? 1 : 0));
            }
        }
    }

    // The share of the border of the area with its corner at (x, y) that shows an edge,
    // counting only the borders that lie inside the shot; 1 when none does (the shot is
    // exactly the game area).
    double Share(int32_t x, int32_t y) const {
        int64_t hits = 0;
        int64_t measured = 0;
        if (y > 0) {
            hits += Across(y, x);
            measured += kGameAreaWidth;
        }
        if (y + kGameAreaHeight < height_) {
            hits += Across(y + kGameAreaHeight, x);
            measured += kGameAreaWidth;
        }
        if (x > 0) {
            hits += Down(x, y);
            measured += kGameAreaHeight;
        }
        if (x + kGameAreaWidth < width_) {
            hits += Down(x + kGameAreaWidth, y);
            measured += kGameAreaHeight;
        }
        return measured == 0 ? 1.0 : static_cast<double>(hits) / static_cast<double>(measured);
    }

  private:
    // Edges between row y - 1 and row y, over the area's columns from x.
    int32_t Across(int32_t y, int32_t x) const {
        const uint16_t* r = &across_[static_cast<size_t>(y - y0_) * static_cast<size_t>(w_ + 1)];
        return r[x - x0_ + kGameAreaWidth] - r[x - x0_];
    }
    // Edges between column x - 1 and column x, over the area's rows from y.
    int32_t Down(int32_t x, int32_t y) const {
        const size_t column = static_cast<size_t>(x - x0_);
        return down_[static_cast<size_t>(y - y0_ + kGameAreaHeight) * static_cast<size_t>(w_) +
                     column] -
               down_[static_cast<size_t>(y - y0_) * static_cast<size_t>(w_) + column];
    }

    int32_t width_, height_;
    int32_t x0_, y0_, w_, h_;
    std::vector<uint16_t> across_;  // per row: prefix sums over columns
    std::vector<uint16_t> down_;    // per column: prefix sums over rows, stored row by row
};

struct Search {
    Point best;
    double bestShare = -1.0;
    Point rival;
    double rivalShare = -1.0;
};

Search SearchRange(const Bitmap& shot, const Rect& range) {
    const EdgeField field(shot, range);
    Search s;
    for (int32_t y = range.top; y <= range.bottom; ++y)
        for (int32_t x = range.left; x <= range.right; ++x)
            if (const double share = field.Share(x, y); share > s.bestShare) {
                s.best = {x, y};
                s.bestShare = share;
            }
    // The best place away from the best one.
    for (int32_t y = range.top; y <= range.bottom; ++y)
        for (int32_t x = range.left; x <= range.right; ++x) {
            if (std::abs(x - s.best.x) <= kSamePlace && std::abs(y - s.best.y) <= kSamePlace)
                continue;
            if (const double share = field.Share(x, y); share > s.rivalShare) {
                s.rival = {x, y};
                s.rivalShare = share;
            }
        }
    return s;
}

// The corner the search found, or nothing with why no place stands out.
std::optional<Point> Verdict(const Search& s, const std::string& where, std::string* error) {
    if (s.bestShare < kMinEdgeShare) {
        *error = "no edge of an 800 x 600 game area " + where + ": the best place, " + At(s.best) +
                 ", has an edge along " + Percent(s.bestShare) + " of its border";
        return std::nullopt;
    }
    if (s.rivalShare > kMaxRivalRatio * s.bestShare) {
        *error = "two places " + where + " look like the game area: " + At(s.best) + " and " +
                 At(s.rival) + " have an edge along " + Percent(s.bestShare) + " and " +
                 Percent(s.rivalShare) + " of their border";
        return std::nullopt;
    }
    return s.best;
}

// The candidate corners inside `wanted` that leave the whole game area inside the shot.
Rect Valid(const Bitmap& shot, const Rect& wanted) {
    return {std::max(wanted.left, 0), std::max(wanted.top, 0),
            std::min(wanted.right, shot.Width() - kGameAreaWidth),
            std::min(wanted.bottom, shot.Height() - kGameAreaHeight)};
}

bool IsEmpty(const Rect& r) {
    return r.right < r.left || r.bottom < r.top;
}

// Why the game area cannot be in the shot at all, or empty.
std::string ShotFault(const Bitmap& shot) {
    if (shot.Width() > kMaxShotSide || shot.Height() > kMaxShotSide)
        return "the shot is larger than a screenshot may be";
    if (shot.Width() < kGameAreaWidth || shot.Height() < kGameAreaHeight)
        return "the shot is " + std::to_string(shot.Width()) + " x " +
               std::to_string(shot.Height()) + ", smaller than the 800 x 600 game area";
    return {};
}

}  // namespace

std::optional<Point> RefineMark(const Bitmap& shot, const OriginMark& mark, std::string* error) {
    if (std::string fault = ShotFault(shot); !fault.empty()) {
        *error = fault;
        return std::nullopt;
    }
    if (!shot.Contains(mark.corner.x, mark.corner.y)) {
        *error = "the mark lies outside the shot (" + std::to_string(shot.Width()) + " x " +
                 std::to_string(shot.Height()) + ")";
        return std::nullopt;
    }
    Rect wanted{mark.corner.x - kMarkSlack, mark.corner.y - kMarkSlack, mark.corner.x + kMarkSlack,
                mark.corner.y + kMarkSlack};
    std::string where = "within " + std::to_string(kMarkSlack) + " pixels of the mark";
    if (mark.farCorner) {
        // A rectangle around the game: the area lies within it, give or take the slack.
        const Point a{std::min(mark.corner.x, mark.farCorner->x),
                      std::min(mark.corner.y, mark.farCorner->y)};
        const Point b{std::max(mark.corner.x, mark.farCorner->x),
                      std::max(mark.corner.y, mark.farCorner->y)};
        wanted = {a.x - kMarkSlack, a.y - kMarkSlack, b.x - kGameAreaWidth + 1 + kMarkSlack,
                  b.y - kGameAreaHeight + 1 + kMarkSlack};
        if (IsEmpty(wanted)) {
            *error = "the marked rectangle is " + std::to_string(b.x - a.x + 1) + " x " +
                     std::to_string(b.y - a.y + 1) + ", smaller than the 800 x 600 game area";
            return std::nullopt;
        }
        where = "in the marked rectangle";
    }
    const Rect range = Valid(shot, wanted);
    if (IsEmpty(range)) {
        *error = "a game area at the mark would reach outside the shot (" +
                 std::to_string(shot.Width()) + " x " + std::to_string(shot.Height()) + ")";
        return std::nullopt;
    }
    return Verdict(SearchRange(shot, range), where, error);
}

std::optional<Point> FindGameCorner(const Bitmap& shot, Point hint, std::string* error) {
    if (std::string fault = ShotFault(shot); !fault.empty()) {
        *error = fault;
        return std::nullopt;
    }
    const Rect near = Valid(
        shot, {hint.x - kHintSlack, hint.y - kHintSlack, hint.x + kHintSlack, hint.y + kHintSlack});
    if (!IsEmpty(near)) {
        std::string ignored;
        if (std::optional<Point> corner = Verdict(SearchRange(shot, near), "", &ignored))
            return corner;
    }
    const Rect all{0, 0, shot.Width() - kGameAreaWidth, shot.Height() - kGameAreaHeight};
    return Verdict(SearchRange(shot, all), "in the shot", error);
}

}  // namespace vw::calibration
