/*
 * Identifies pictures by their distance to labelled exemplars, along two paths. A whole box goes
 * through InkPicture and Normalised and is compared by correlation, while a digit field goes
 * through RowInk and CutByContrast and is compared as on/off masks. Both paths end in Nearest,
 * which alone decides whether the closest character is accepted. The free functions normalise
 * exemplars on each call; LearntReader does so once in its constructor, and its const methods then
 * only read that state.
 */
#include "recognition/learnt_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace vw::recognition {
namespace {

// How far apart two pictures may be placed to find their best match.
constexpr int32_t kShift = 1;
// A counter's text must stand out from its background by at least this ink strength.
constexpr int kLeastContrast = 40;

// Reorders `v` and needs at least one element. An even count takes the upper middle value: 10, 20,
// 30, 40 gives 30.
uint8_t Median(std::vector<uint8_t>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The per-channel median of the picture's outermost ring of pixels, as B, G, R bytes.
std::array<uint8_t, 3> Background(const Bitmap& picture) {
    // The picture must have at least one pixel, or Median would index an empty vector; InkPicture
    // returns early for an empty one.
    const int32_t w = picture.Width(), h = picture.Height();
    std::array<std::vector<uint8_t>, 3> channels;
    const auto add = [&](int32_t x, int32_t y) {
        const uint8_t* p = picture.Row(y) + 3 * x;
        for (size_t c = 0; c < 3; ++c)
            channels[c].push_back(p[c]);
    };
    for (int32_t x = 0; x < w; ++x) {
        add(x, 0);
        if (h > 1)
            add(x, h - 1);
    }
    // The top and bottom rows already hold the corners, so the sides run from row 1 to h - 2. A 4
    // by 3 picture gives 4 + 4 + 2 = 10 samples.
    for (int32_t y = 1; y + 1 < h; ++y) {
        add(0, y);
        if (w > 1)
            add(w - 1, y);
    }
    return {Median(channels[0]), Median(channels[1]), Median(channels[2])};
}

// Normalised by mean and spread; all zero for a flat picture.
std::vector<float> Normalised(const Exemplar& e) {
    const size_t n = e.ink.size();
    std::vector<float> z(n, 0.0f);
    if (n == 0)
        return z;
    double sum = 0, squares = 0;
    for (const uint8_t v : e.ink) {
        sum += v;
        squares += static_cast<double>(v) * v;
    }
    const double mean = sum / static_cast<double>(n);
    // Mean of the squares less the square of the mean. Ink 0, 0, 200, 200 has mean 100 and
    // variance 20000 - 10000 = 10000, so the spread is 100 and the result -1, -1, 1, 1.
    const double variance = squares / static_cast<double>(n) - mean * mean;
    // This also keeps the division below away from a zero spread. An all-zero result correlates 0
    // with everything, a distance of 1, which is beyond kBoxLimit, so a flat box is never
    // accepted.
    if (variance < 1.0)
        return z;
    const double spread = std::sqrt(variance);
    for (size_t i = 0; i < n; ++i)
        z[i] = static_cast<float>((e.ink[i] - mean) / spread);
    return z;
}

// One less the correlation of two normalised pictures at the best placement within kShift;
// pixels of `a` that fall outside `b` count as b's mean.
double NormalisedDistance(const std::vector<float>& za, int32_t wa, int32_t ha,
                          const std::vector<float>& zb, int32_t wb, int32_t hb) {
    if (za.empty() || zb.empty())
        return 2.0;
    // Starting at -1 caps the distance at 2, the value Nearest treats as no match at all.
    double best = -1.0;
    // The divisor is the whole area of `a`, not the overlap, so a placement gains nothing by
    // pushing poorly matching pixels over the edge. For boxes of different sizes the argument
    // order therefore matters.
    const double n = static_cast<double>(wa) * ha;
    for (int32_t dy = -kShift; dy <= kShift; ++dy)
        for (int32_t dx = -kShift; dx <= kShift; ++dx) {
            // Keeps both x and x + dx inside their pictures. With wa = 10, wb = 9 and dx = 1, x
            // stops before 8, so x + dx reaches at most 8, the last column of `b`.
            const int32_t x0 = std::max(0, -dx), x1 = std::min(wa, wb - dx);
            const int32_t y0 = std::max(0, -dy), y1 = std::min(ha, hb - dy);
            float sum = 0.0f;
            for (int32_t y = y0; y < y1; ++y) {
                const float* pa = &za[static_cast<size_t>(y * wa)];
                const float* pb = &zb[static_cast<size_t>((y + dy) * wb + dx)];
                float row = 0.0f;
                for (int32_t x = x0; x < x1; ++x)
                    row += pa[x] * pb[x];
                sum += row;
            }
            best = std::max(best, static_cast<double>(sum) / n);
        }
    return 1.0 - best;
}

// Otsu's threshold of the ink strengths: the level that best splits them in two.
int OtsuLevel(const std::vector<uint8_t>& ink) {
    std::array<double, 256> histogram{};
    for (const uint8_t v : ink)
        histogram[v] += 1;
    const double total = static_cast<double>(ink.size());
    double sumAll = 0;
    for (int i = 0; i < 256; ++i)
        sumAll += i * histogram[static_cast<size_t>(i)];
    double weightBelow = 0, sumBelow = 0, bestSpread = -1;
    int level = 0;
    for (int t = 0; t < 256; ++t) {
        weightBelow += histogram[static_cast<size_t>(t)];
        sumBelow += t * histogram[static_cast<size_t>(t)];
        const double weightAbove = total - weightBelow;
        // A split with an empty side has no mean there and would divide by zero. If all pixels
        // share one value every split is skipped and the level stays 0.
        if (weightBelow == 0 || weightAbove == 0)
            continue;
        const double meanBelow = sumBelow / weightBelow;
        const double meanAbove = (sumAll - sumBelow) / weightAbove;
        // The variance between the two groups, up to a constant factor that does not change which
        // level wins.
        const double spread =
            weightBelow * weightAbove * (meanBelow - meanAbove) * (meanBelow - meanAbove);
        // Strictly greater keeps the lowest of equal levels. With half the pixels at 0 and half at
        // 200, levels 0 to 199 tie and 0 is returned.
        if (spread > bestSpread) {
            bestSpread = spread;
            level = t;
        }
    }
    return level;
}

// Works in two passes: the first keeps the smallest distance per character, the second finds the
// two smallest among characters. Several exemplars of one character thus never compete as each
// other's runner-up. `distance` must return a pair of character and distance.
template <typename Items, typename Distance>
GlyphMatch Nearest(const Items& items, Distance distance, double limit, double margin) {
    GlyphMatch m;
    std::array<double, 256> byCharacter;
    // Equals the starting distances in GlyphMatch, so a character without exemplars never passes
    // the strict comparisons below.
    byCharacter.fill(2.0);
    for (const auto& item : items) {
        const auto [character, d] = distance(item);
        // A plain char may be signed; without the cast a negative one would index outside the
        // table.
        double& best = byCharacter[static_cast<unsigned char>(character)];
        best = std::min(best, d);
    }
    for (size_t c = 0; c < byCharacter.size(); ++c) {
        const double d = byCharacter[c];
        // The old best becomes the runner-up. On a tie the lower character code stays nearest and
        // the runner-up equals it, so the margin test then refuses the match.
        if (d < m.distance) {
            m.runnerUp = m.distance;
            m.distance = d;
            m.nearest = static_cast<char>(c);
        } else if (d < m.runnerUp) {
            m.runnerUp = d;
        }
    }
    // With the box limits, distances 0.10 and 0.15 pass the margin of 0.03 but fail the last test,
    // as 0.15 is less than 0.20; 0.10 and 0.22 pass. When the set holds a single character the
    // runner-up stays 2 and the limit decides.
    if (m.distance <= limit && m.runnerUp - m.distance >= margin && m.runnerUp >= 2 * m.distance)
        m.character = m.nearest;
    return m;
}

// Ink strength against each row's own background (the per-channel median of the row), so a
// field drawn on a panel shaded from top to bottom is cut as evenly as a flat one.
Exemplar RowInk(const Bitmap& picture) {
    Exemplar e;
    e.width = picture.Width();
    e.height = picture.Height();
    if (e.width <= 0 || e.height <= 0) {
        e.width = e.height = 0;
        return e;
    }
    e.ink.resize(static_cast<size_t>(e.width) * static_cast<size_t>(e.height));
    std::array<std::vector<uint8_t>, 3> channels;
    for (int32_t y = 0; y < e.height; ++y) {
        const uint8_t* row = picture.Row(y);
        for (size_t c = 0; c < 3; ++c) {
            // The buffers are reused for each row, so the previous row's values must go first.
            channels[c].clear();
            for (int32_t x = 0; x < e.width; ++x)
                channels[c].push_back(row[3 * x + static_cast<int32_t>(c)]);
        }
        // The median is a background value as long as text covers less than half of the row.
        const std::array<uint8_t, 3> bg = {Median(channels[0]), Median(channels[1]),
                                           Median(channels[2])};
        const uint8_t* p = row;
        for (int32_t x = 0; x < e.width; ++x, p += 3) {
            int strongest = 0;
            for (size_t c = 0; c < 3; ++c)
                strongest = std::max(strongest, std::abs(p[c] - bg[c]));
            e.ink[static_cast<size_t>(y * e.width + x)] = static_cast<uint8_t>(strongest);
        }
    }
    return e;
}

}  // namespace

Exemplar InkPicture(const Bitmap& picture, char character) {
    Exemplar e;
    e.character = character;
    e.width = picture.Width();
    e.height = picture.Height();
    if (e.width <= 0 || e.height <= 0) {
        e.width = e.height = 0;
        return e;
    }
    // Must follow the size check, since Background needs at least one pixel.
    const std::array<uint8_t, 3> bg = Background(picture);
    e.ink.resize(static_cast<size_t>(e.width) * static_cast<size_t>(e.height));
    for (int32_t y = 0; y < e.height; ++y) {
        const uint8_t* p = picture.Row(y);
        for (int32_t x = 0; x < e.width; ++x, p += 3) {
            // With background 200, 200, 200, a pixel of 190, 60, 210 differs by 10, 140 and 10, so
            // its ink is 140. A difference of two bytes is at most 255 and fits the cast.
            int strongest = 0;
            for (size_t c = 0; c < 3; ++c)
                strongest = std::max(strongest, std::abs(p[c] - bg[c]));
            e.ink[static_cast<size_t>(y * e.width + x)] = static_cast<uint8_t>(strongest);
        }
    }
    return e;
}

// The first box's area is the divisor, so MatchBox passes the exemplar first.
double BoxDistance(const Exemplar& a, const Exemplar& b) {
    return NormalisedDistance(Normalised(a), a.width, a.height, Normalised(b), b.width, b.height);
}

GlyphMatch MatchBox(const LearntGlyphSet& set, const Bitmap& box) {
    const Exemplar read = InkPicture(box);
    const std::vector<float> z = Normalised(read);
    // Exemplars are normalised once per reading of a set; they are few and small.
    return Nearest(
        set.exemplars,
        [&](const Exemplar& e) {
            return std::pair(e.character, NormalisedDistance(Normalised(e), e.width, e.height, z,
                                                             read.width, read.height));
        },
        kBoxLimit, kBoxMargin);
}

std::vector<Exemplar> CutByContrast(const Bitmap& field) {
    std::vector<Exemplar> glyphs;
    const Exemplar ink = RowInk(field);
    if (ink.ink.empty())
        return glyphs;
    const int strongest = *std::max_element(ink.ink.begin(), ink.ink.end());
    // A field this faint gives no glyphs at all, so its text is empty rather than a row of '?'.
    if (strongest < kLeastContrast)
        return glyphs;
    // The floor of 20 stops faint noise from counting as ink when Otsu's level comes out near 0.
    // The strongest pixel still lies above the level, so at least one glyph follows.
    const int level = std::max(OtsuLevel(ink.ink), kLeastContrast / 2);
    const int32_t w = ink.width, h = ink.height;
    const auto isInk = [&](int32_t x, int32_t y) {
        return ink.ink[static_cast<size_t>(y * w + x)] > level;
    };
    const auto columnHasInk = [&](int32_t x) {
        for (int32_t y = 0; y < h; ++y)
            if (isInk(x, y))
                return true;
        return false;
    };
    int32_t x = 0;
    while (x < w) {
        while (x < w && !columnHasInk(x))
            ++x;
        if (x >= w)
            break;
        const int32_t left = x;
        while (x < w && columnHasInk(x))
            ++x;
        // The run ends on the column before x: ink in columns 3 to 5 leaves x at 6, right at 5 and
        // a width of 3.
        const int32_t right = x - 1;
        // Start crossed so that the first inked pixel sets both; each column of the run has one.
        int32_t top = h, bottom = -1;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t c = left; c <= right; ++c)
                if (isInk(c, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        Exemplar g;
        g.width = right - left + 1;
        g.height = bottom - top + 1;
        g.ink.reserve(static_cast<size_t>(g.width * g.height));
        for (int32_t y = top; y <= bottom; ++y)
            for (int32_t c = left; c <= right; ++c)
                g.ink.push_back(isInk(c, y) ? 255 : 0);
        glyphs.push_back(std::move(g));
    }
    return glyphs;
}

double MaskDistance(const Exemplar& a, const Exemplar& b) {
    // One pixel of shift lets a mask two pixels larger overhang evenly on both sides; a greater
    // difference in size counts as no match.
    if (std::abs(a.width - b.width) > 2 * kShift || std::abs(a.height - b.height) > 2 * kShift)
        return 2.0;
    // Any non-zero byte counts as ink, so both pictures should already be thresholded masks.
    int32_t inkA = 0, inkB = 0;
    for (const uint8_t v : a.ink)
        inkA += v != 0;
    for (const uint8_t v : b.ink)
        inkB += v != 0;
    if (inkA + inkB == 0)
        return 2.0;
    // Only the shared count depends on the placement, so the largest gives the smallest distance.
    // With 20 and 22 inked pixels and 19 shared, it is (42 - 38) / 42, about 0.10.
    int32_t bestShared = 0;
    for (int32_t dy = -kShift; dy <= kShift; ++dy)
        for (int32_t dx = -kShift; dx <= kShift; ++dx) {
            int32_t shared = 0;
            for (int32_t y = std::max(0, -dy); y < std::min(a.height, b.height - dy); ++y)
                for (int32_t x = std::max(0, -dx); x < std::min(a.width, b.width - dx); ++x)
                    shared += a.ink[static_cast<size_t>(y * a.width + x)] != 0 &&
                              b.ink[static_cast<size_t>((y + dy) * b.width + x + dx)] != 0;
            bestShared = std::max(bestShared, shared);
        }
    // Pixels inked in one and not the other, as a share of both inks.
    return static_cast<double>(inkA + inkB - 2 * bestShared) / (inkA + inkB);
}

GlyphMatch MatchMask(const LearntGlyphSet& set, const Exemplar& glyph) {
    return Nearest(
        set.exemplars,
        [&](const Exemplar& e) { return std::pair(e.character, MaskDistance(e, glyph)); },
        kGlyphLimit, kGlyphMargin);
}

std::string ReadLearntDigits(const LearntGlyphSet& set, const Bitmap& field) {
    std::string text;
    for (const Exemplar& glyph : CutByContrast(field))
        text += MatchMask(set, glyph).character;
    return text;
}

LearntReader::LearntReader(LearntGlyphs glyphs) : glyphs_(std::move(glyphs)) {
    // Reads the member, because the parameter has been moved from.
    for (const auto& [id, set] : glyphs_.sets) {
        std::vector<Prepared>& prepared = prepared_[id];
        for (const Exemplar& e : set.exemplars)
            prepared.push_back({e.character, e.width, e.height, Normalised(e)});
    }
}

GlyphMatch LearntReader::ReadBox(int32_t set, const Bitmap& box) const {
    return Match(set, InkPicture(box));
}

GlyphMatch LearntReader::Match(int32_t set, const Exemplar& read) const {
    const auto it = prepared_.find(set);
    if (it == prepared_.end())
        return {};
    // Exemplars went through the same normalising in the constructor, so `read` must be plain ink
    // strength, not normalised already.
    const std::vector<float> z = Normalised(read);
    return Nearest(
        it->second,
        [&](const Prepared& p) {
            return std::pair(p.character, NormalisedDistance(p.normalised, p.width, p.height, z,
                                                             read.width, read.height));
        },
        kBoxLimit, kBoxMargin);
}

std::string LearntReader::ReadDigits(int32_t set, const Bitmap& field) const {
    // Masks are compared without normalising, so this path uses the stored exemplars and not
    // `prepared_`.
    const LearntGlyphSet* s = glyphs_.Find(set);
    return s != nullptr ? ReadLearntDigits(*s, field) : std::string();
}

}  // namespace vw::recognition
