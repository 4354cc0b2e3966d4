/*
 * Works out a field's background, inks and tolerance by counting pixels. The background is settled
 * first, from all groups together, because each group's ink is then sought by its distance from
 * it. Every accepted ink can only narrow the tolerance, which starts at the widest allowed. The
 * first group without a usable ink ends the learning with a problem and no colours.
 */
#include "calibration/colour_learner.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace vw::calibration {
namespace {

// The most frequent colour; the lowest value among equally frequent ones, so that the same
// pictures always give the same answer.
Colour Mode(const std::map<Colour, int64_t>& counts) {
    Colour best = 0;
    int64_t bestCount = -1;
    // The map runs in ascending colour order and only a higher count replaces the best, so a tie
    // keeps the lower value. An empty map gives 0.
    for (const auto& [colour, count] : counts)
        if (count > bestCount) {
            best = colour;
            bestCount = count;
        }
    return best;
}

void CountPixels(const Bitmap& b, std::map<Colour, int64_t>* counts) {
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            ++(*counts)[b.At(x, y)];
}

// The ink of one group: the most frequent colour among the pixels that lie at least three
// quarters of the furthest pixel's distance away from the background.
std::optional<Colour> InkOf(const std::vector<Bitmap>& group, Colour background) {
    int32_t furthest = 0;
    for (const Bitmap& b : group)
        for (int32_t y = 0; y < b.Height(); ++y)
            for (int32_t x = 0; x < b.Width(); ++x)
                furthest = std::max(furthest, ColourDistance(b.At(x, y), background));
    if (furthest < kMinInkContrast)
        return std::nullopt;
    // With the furthest pixel at 200, pixels at 150 or more count, since 150 * 4 = 200 * 3. This
    // leaves out the blended edges of the strokes, which might otherwise outnumber the pure ink.
    std::map<Colour, int64_t> far;
    for (const Bitmap& b : group)
        for (int32_t y = 0; y < b.Height(); ++y)
            for (int32_t x = 0; x < b.Width(); ++x)
                if (const Colour c = b.At(x, y); ColourDistance(c, background) * 4 >= furthest * 3)
                    ++far[c];
    return Mode(far);
}

}  // namespace

int32_t ColourDistance(Colour a, Colour b) {
    // The largest channel difference, not the sum: differences of 10, 30 and 5 give 30.
    return std::max({std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)),
                     std::abs(BlueOf(a) - BlueOf(b))});
}

LearntColours LearnFieldColours(const std::vector<std::vector<Bitmap>>& groups) {
    LearntColours learnt;
    std::map<Colour, int64_t> all;
    std::vector<Colour> edges;  // the blank first and last columns of every picture
    for (const std::vector<Bitmap>& group : groups)
        for (const Bitmap& b : group) {
            CountPixels(b, &all);
            for (int32_t y = 0; y < b.Height(); ++y)
                for (const int32_t x : {0, b.Width() - 1})
                    edges.push_back(b.At(x, y));
        }
    if (all.empty()) {
        learnt.problem = "there is no picture of it";
        return learnt;
    }
    recognition::FieldColours colours;
    colours.background = Mode(all);
    int32_t tolerance = kMaxLearntTolerance;
    for (const std::vector<Bitmap>& group : groups) {
        if (group.empty())
            continue;
        const std::optional<Colour> ink = InkOf(group, colours.background);
        if (!ink) {
            learnt.problem = "no text stands out from its background";
            return learnt;
        }
        // The edge columns count as background too, so on a gradient the ink is measured against
        // the closest shade and not just the most frequent one.
        int32_t nearest = ColourDistance(*ink, colours.background);
        for (const Colour c : edges)
            nearest = std::min(nearest, ColourDistance(*ink, c));
        if (nearest < kMinInkContrast) {
            learnt.problem = "its text is too close in colour to its background";
            return learnt;
        }
        // An ink 90 away from the nearest background shade allows at most 45.
        tolerance = std::min(tolerance, nearest / 2);
        // Each ink is compared with those accepted before it, which covers every pair once.
        for (const Colour other : colours.text) {
            const int32_t apart = ColourDistance(*ink, other);
            if (apart < kMinInkContrast) {
                learnt.problem = "its black and red texts are too close in colour";
                return learnt;
            }
            // Taking one off first keeps two inks' ranges from meeting: inks 24 apart allow 11
            // each, and 11 + 11 is less than 24.
            tolerance = std::min(tolerance, (apart - 1) / 2);
        }
        // The order of the groups becomes the order of the inks, so groups must not be sorted or
        // merged on the way here.
        colours.text.push_back(*ink);
    }
    colours.tolerance = tolerance;
    learnt.colours = std::move(colours);
    return learnt;
}

}  // namespace vw::calibration
