// The fast first-fit search against the plain one: same answers on hand-made cases (order of
// occurrences, sizes, tolerance edges on each channel) and on many random pages.
#include "image/template_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "test_pictures.h"

namespace vw::image {
namespace {

using testing::kWhite;
using testing::Pattern;
using testing::PictureRng;
using testing::ReferenceFirstFit;

std::optional<Point> Fast(const Bitmap& hay, const Bitmap& t, int32_t tol) {
    return FindFirstFit(PixelView::Of(hay), CompiledTemplate(t, tol));
}

struct Placed {
    Point at;
    int32_t delta = 0;  // added to every channel of the copy
};

struct Case {
    std::string name;
    int32_t hayW, hayH;
    int32_t tW, tH;
    std::vector<Placed> copies;
    int32_t tolerance;
    std::optional<Point> expected;
};

TEST(TemplateSearch, AnswersTheFirstFitOfEachCase) {
    const std::vector<Case> cases = {
        {"upper of two overlapping wins over the left one",
         60,
         40,
         9,
         9,
         {{{30, 5}}, {{3, 9}}},
         0,
         Point{30, 5}},
        {"left of two on the same row", 60, 40, 9, 9, {{{40, 4}}, {{6, 4}}}, 0, Point{6, 4}},
        {"template as large as the haystack", 13, 11, 13, 11, {{{0, 0}}}, 0, Point{0, 0}},
        {"template wider than the haystack", 12, 30, 13, 5, {}, 255, std::nullopt},
        {"template taller than the haystack", 30, 4, 3, 5, {}, 255, std::nullopt},
        {"at the last column and row", 53, 37, 7, 23, {{{46, 14}}}, 0, Point{46, 14}},
        {"every channel off by 1, tolerance 0", 40, 30, 6, 6, {{{10, 10}, 1}}, 0, std::nullopt},
        {"every channel off by 1, tolerance 1", 40, 30, 6, 6, {{{10, 10}, 1}}, 1, Point{10, 10}},
        {"off by 25, tolerance 25", 70, 30, 15, 15, {{{33, 2}, -25}}, 25, Point{33, 2}},
        {"off by 26, tolerance 25", 70, 30, 15, 15, {{{33, 2}, 26}}, 25, std::nullopt},
        {"negative tolerance matches nothing", 20, 20, 5, 5, {{{0, 0}}}, -1, std::nullopt},
        {"tolerance 255 matches at once", 20, 20, 5, 5, {}, 255, Point{0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A page of random colours so that no accidental match is possible; templates in
        // mid tones so that every channel can move either way.
        Bitmap hay = Pattern(c.hayW, c.hayH, 99);
        Bitmap t = Pattern(c.tW, c.tH, 7);
        for (auto& v : t.Bytes())
            v = static_cast<uint8_t>(std::clamp<int>(v, 30, 225));
        for (const Placed& p : c.copies) {
            Bitmap copy = t;
            for (auto& v : copy.Bytes())
                v = static_cast<uint8_t>(v + p.delta);
            hay.Blit(copy, p.at.x, p.at.y);
        }
        EXPECT_EQ(Fast(hay, t, c.tolerance), c.expected);
        EXPECT_EQ(ReferenceFirstFit(hay, t, c.tolerance), c.expected);
    }
}

TEST(TemplateSearch, EachChannelHasItsOwnTolerance) {
    for (int channel = 0; channel < 3; ++channel) {
        SCOPED_TRACE(channel);
        Bitmap hay(30, 20, MakeColour(100, 100, 100));
        Bitmap t(4, 4, MakeColour(100, 100, 100));
        t.Set(2, 1, MakeColour(10, 20, 30));
        hay.Blit(t, 11, 6);
        // One byte of the planted copy, on the chosen channel only, moves by 6.
        hay.Row(7)[(11 + 2) * 3 + channel] += 6;
        EXPECT_FALSE(Fast(hay, t, 5).has_value());
        EXPECT_EQ(Fast(hay, t, 6), (Point{11, 6}));
    }
}

// Pages like the game's browser window: white, with dark text strokes, coloured blocks and
// grey noise; templates with and without a white border are planted, with near misses (one
// pixel just out of tolerance) before them.
TEST(TemplateSearch, AgreesWithThePlainSearchOnRandomPages) {
    int found = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        PictureRng rng(seed);
        const int32_t w = 1 + rng.Below(90), h = 1 + rng.Below(60);
        Bitmap hay(w, h, kWhite);
        for (int i = rng.Below(40); i > 0; --i) {
            const int32_t x = rng.Below(w), y = rng.Below(h);
            hay.FillRect({x, y, x + rng.Below(6), y + rng.Below(3)},
                         rng.Below(2) ? 0 : rng.AnyColour());
        }
        const int32_t tw = 1 + rng.Below(20), th = 1 + rng.Below(16);
        const int32_t kind = rng.Below(3);
        Bitmap t = kind == 2 ? Bitmap(tw, th, rng.AnyColour())
                             : Pattern(tw, th, seed, kind == 1 && tw > 2 && th > 2);
        const int32_t tol = rng.Below(4) == 0 ? 0 : rng.Below(60);
        for (int copies = rng.Below(4); copies > 0; --copies) {
            if (tw > w || th > h)
                break;
            const int32_t x = rng.Below(w - tw + 1), y = rng.Below(h - th + 1);
            hay.Blit(t, x, y);
            if (rng.Below(2) == 0) {
                // A near miss: one byte just outside the tolerance.
                uint8_t* b = hay.Row(y + rng.Below(th)) + (x + rng.Below(tw)) * 3 + rng.Below(3);
                *b = static_cast<uint8_t>(*b > 127 ? *b - tol - 1 : *b + tol + 1);
            }
        }
        const std::optional<Point> expected = ReferenceFirstFit(hay, t, tol);
        ASSERT_EQ(Fast(hay, t, tol), expected) << "seed " << seed;
        found += expected.has_value();
    }
    // The random cases must exercise both answers.
    EXPECT_GT(found, 100);
    EXPECT_LT(found, 400);
}

TEST(TemplateSearch, SearchesAPartOfALargerPicture) {
    Bitmap page(200, 120, kWhite);
    const Bitmap t = Pattern(9, 9, 3, true);
    page.Blit(t, 150, 90);
    page.Blit(t, 20, 10);
    Point origin;
    // The part starts right of the first copy, so only the second can be found.
    const PixelView part = PixelView::Of(page).Clip({100, 50, 199, 119}, &origin);
    EXPECT_EQ(origin, (Point{100, 50}));
    EXPECT_EQ(FindFirstFit(part, CompiledTemplate(t, 0)), (Point{50, 40}));
    // Half of the copy lies outside the part: no match.
    const PixelView cut = PixelView::Of(page).Clip({100, 50, 154, 119}, nullptr);
    EXPECT_FALSE(FindFirstFit(cut, CompiledTemplate(t, 0)).has_value());
}

}  // namespace
}  // namespace vw::image
