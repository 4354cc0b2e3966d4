/*
 * Compares placed shots pixel by pixel and measures how much detail the cut anchors hold, adding a
 * sentence to the report for each finding. Both checks append to the report's problems and return
 * nothing, so they can run in either order and neither stops at its first finding. Pixels are
 * addressed relative to each shot's game corner, which must therefore be known beforehand.
 */
#include "calibration/shot_consistency.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "calibration/colour_learner.h"
#include "calibration/game_geometry.h"
#include "desktop/anchors.h"

namespace vw::calibration {
namespace {

// Two colours this close in every channel count as the same when shots are compared:
// antialiasing and gradients stay within it, another screen does not.
constexpr int32_t kAgreementTolerance = 24;

std::string ScreenName(ShotKind kind) {
    return std::string(InfoOf(kind).title);
}

// The shot an anchor of this id was cut from: the first of the kind its place names.
const PlacedShot* SourceOf(int32_t id, const std::vector<PlacedShot>& shots) {
    // The result points into the caller's vector. It is null when the id has no place or no shot
    // of that kind was given.
    const TemplatePlace* place = FindPlace(id);
    if (place == nullptr)
        return nullptr;
    for (const PlacedShot& s : shots)
        if (s.shot->label.kind == place->kind)
            return &s;
    return nullptr;
}

}  // namespace

// The same offset is read from both corners, so a game that moved between the shots still lines
// up.
int32_t GameAreaAgreement(const PlacedShot& a, const PlacedShot& b) {
    int64_t same = 0, total = 0;
    for (int32_t y = 0; y < kGameAreaHeight; ++y)
        for (int32_t x = 0; x < kGameAreaWidth; ++x) {
            const int32_t ax = a.gameCorner.x + x, ay = a.gameCorner.y + y;
            const int32_t bx = b.gameCorner.x + x, by = b.gameCorner.y + y;
            // Offsets outside either picture leave the total as well, so a cut-off area neither
            // helps nor harms the share.
            if (!a.shot->picture.Contains(ax, ay) || !b.shot->picture.Contains(bx, by))
                continue;
            ++total;
            if (ColourDistance(a.shot->picture.At(ax, ay), b.shot->picture.At(bx, by)) <=
                kAgreementTolerance)
                ++same;
        }
    // The division rounds down: 2 equal pixels of 3 give 66. With no common pixel the answer is 0,
    // which the caller reports as a problem.
    return total == 0 ? 0 : static_cast<int32_t>(same * 100 / total);
}

void CheckShotsOfAKindAlike(const std::vector<PlacedShot>& shots, CalibrationReport* report) {
    for (size_t i = 0; i < shots.size(); ++i) {
        const ShotKind kind = shots[i].shot->label.kind;
        // The search covers only the shots before i. With kinds A, B, A, A the third and fourth
        // are each compared with the first, and reaching the end of the range means shot i is the
        // first of its kind.
        const auto first =
            std::find_if(shots.begin(), shots.begin() + static_cast<ptrdiff_t>(i),
                         [&](const PlacedShot& s) { return s.shot->label.kind == kind; });
        if (first == shots.begin() + static_cast<ptrdiff_t>(i))
            continue;
        const int32_t agreement = GameAreaAgreement(*first, shots[i]);
        if (agreement < kSameKindMinAgreement)
            report->problems.push_back(shots[i].shot->label.file + " and " +
                                       first->shot->label.file + " are both labelled " +
                                       std::string(InfoOf(kind).word) + " (" + ScreenName(kind) +
                                       "), but agree on only " + std::to_string(agreement) +
                                       " % of the game area: one of them shows another screen");
    }
}

void CheckAnchorsShowDetail(const std::map<int32_t, Bitmap>& templates,
                            const std::vector<PlacedShot>& shots, CalibrationReport* report) {
    for (const desktop::AnchorSpec& anchor : desktop::kAnchors)
        for (int32_t k = 0; k < anchor.templateCount; ++k) {
            const int32_t id = anchor.templates[static_cast<size_t>(k)];
            const auto found = templates.find(id);
            // An empty template must be skipped before its pixel (0, 0) is read below.
            if (found == templates.end() || found->second.Empty())
                continue;
            const Bitmap& t = found->second;
            std::unordered_map<Colour, int32_t> counts;
            Colour common = t.At(0, 0);
            for (int32_t y = 0; y < t.Height(); ++y)
                for (int32_t x = 0; x < t.Width(); ++x) {
                    const Colour c = t.At(x, y);
                    // Keeps the commonest colour up to date during the count. On equal counts the
                    // smaller value wins, so the pixels 5, 3, 3, 5 give 3, whatever their order.
                    const int32_t n = ++counts[c];
                    if (n > counts[common] || (n == counts[common] && c < common))
                        common = c;
                }
            int32_t standOut = 0;
            for (int32_t y = 0; y < t.Height(); ++y)
                for (int32_t x = 0; x < t.Width(); ++x)
                    if (ColourDistance(t.At(x, y), common) > anchor.tolerance)
                        ++standOut;
            const int32_t pixels = t.Width() * t.Height();
            // Multiplying both sides avoids a rounded percentage: of 400 pixels, 20 must stand out
            // (2000 >= 2000), and 19 are too few.
            if (standOut * 100 >= kAnchorMinDetail * pixels)
                continue;
            const PlacedShot* source = SourceOf(id, shots);
            report->problems.push_back(
                "template " + std::to_string(id) + ", the anchor of the " +
                (source ? ScreenName(source->shot->label.kind) : std::string("?")) +
                " screen, is nearly one colour" +
                (source ? " where it was cut from " + source->shot->label.file : std::string()) +
                ": that shot does not show the screen it is labelled with, or the game is not "
                "where the mark says");
        }
}

}  // namespace vw::calibration
