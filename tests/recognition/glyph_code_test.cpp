/*
 * Checks how glyph pictures are coded as run lengths and how two codes are compared. EncodeGlyph
 * turns a bitmap into runs, CompareGlyphs merges two such codes into pixel counts, and GlyphScore
 * makes a percentage of them. PixelReference counts the same pixels straight from the bitmaps,
 * which gives the merge an independent result to match on random pictures.
 */
#include "recognition/glyph_code.h"

#include <gtest/gtest.h>

#include <random>

#include "glyph_pictures.h"

namespace vw::recognition {
namespace {

using test::kPaper;
using test::Picture;

TEST(GlyphCharTest, StoredFormsAndBack) {
    // A character is stored as its negated code, 'A' (65) as -65, and a digit as its negated
    // value, '9' as -9. Zero has no negative, and 0 already ends a row, so '0' gets -9999.
    const std::pair<char, int32_t> cases[] = {{'0', -9999}, {'1', -1},  {'9', -9},  {'A', -65},
                                              {'.', -46},   {'T', -84}, {'~', -126}};
    for (const auto& [c, entry] : cases) {
        EXPECT_EQ(EncodeGlyphChar(c), entry) << c;
        EXPECT_EQ(DecodeGlyphChar(entry), c) << entry;
    }
    EXPECT_EQ(DecodeGlyphChar(-49), '1');  // a digit's own code names it too
    // -31 and -127 lie just outside the printable codes 32 to 126, and INT32_MIN cannot be negated
    // without overflow.
    for (int32_t bad : {0, 5, -10, -31, -127, -9998, -10000, INT32_MIN})
        EXPECT_FALSE(DecodeGlyphChar(bad).has_value()) << bad;
}

TEST(EncodeGlyphTest, RowsOfRunsEachEndedByZero) {
    // The first row is 2 background, 2 text, 1 background, then 0; the blank row is a single run
    // of 5.
    const Bitmap p = Picture({"..##.", ".#.#.", "....."});
    EXPECT_EQ(*EncodeGlyph(p, kPaper),
              (std::vector<int32_t>{2, 2, 1, 0, 1, 1, 1, 1, 1, 0, 5, 0, -1}));
}

TEST(EncodeGlyphTest, OnlyTheExactBackgroundIsBackground) {
    // A pixel one step off white counts as text.
    const Bitmap p = Picture({".n."}, {{'n', MakeColour(255, 255, 254)}});
    EXPECT_EQ(*EncodeGlyph(p, kPaper), (std::vector<int32_t>{1, 1, 1, 0, -1}));
}

TEST(EncodeGlyphTest, TextAtTheSidesCannotBeCodedAndNoRowsIsJustTheEnd) {
    // A row's code starts with a background run, so "#.." would need a first run of 0, which
    // already means the end of the row.
    EXPECT_FALSE(EncodeGlyph(Picture({"#.."}), kPaper).has_value());
    EXPECT_FALSE(EncodeGlyph(Picture({"...", "..#"}), kPaper).has_value());
    EXPECT_EQ(*EncodeGlyph(Bitmap(), kPaper), (std::vector<int32_t>{-1}));
}

// The comparison as defined on pixels: top-left corners aligned, overlap only where both
// pictures have the position.
GlyphOverlap PixelReference(const Bitmap& a, const Bitmap& b) {
    GlyphOverlap o;
    const auto text = [](const Bitmap& p, int32_t x, int32_t y) {
        // A position outside a picture counts as no text, so pictures of different sizes can be
        // compared.
        return p.Contains(x, y) && p.At(x, y) != kPaper;
    };
    const int32_t w = std::max(a.Width(), b.Width());
    const int32_t h = std::max(a.Height(), b.Height());
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            o.textA += text(a, x, y);
            o.textB += text(b, x, y);
            o.overlap += text(a, x, y) && text(b, x, y);
        }
    return o;
}

// The first and last columns stay blank because EncodeGlyph returns nothing otherwise, and the
// caller dereferences its result unchecked. A height of 0 is allowed and covers the empty code.
Bitmap RandomGlyph(std::mt19937& rng) {
    const int32_t w = std::uniform_int_distribution<int32_t>(2, 12)(rng);
    const int32_t h = std::uniform_int_distribution<int32_t>(0, 7)(rng);
    Bitmap p(w, h, kPaper);
    std::bernoulli_distribution ink(0.5);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 1; x + 1 < w; ++x)
            if (ink(rng))
                p.Set(x, y, test::kInk);
    return p;
}

TEST(CompareGlyphsTest, RunMergeAgreesWithPixelCountsOnGlyphsOfEverySize) {
    // The fixed seed repeats the same pairs on each run with the same standard library, so a
    // reported pair number can be found again.
    std::mt19937 rng(7);
    for (int i = 0; i < 2000; ++i) {
        const Bitmap a = RandomGlyph(rng);
        const Bitmap b = RandomGlyph(rng);
        const GlyphOverlap want = PixelReference(a, b);
        const GlyphOverlap got = CompareGlyphs(*EncodeGlyph(a, kPaper), *EncodeGlyph(b, kPaper));
        ASSERT_EQ(got.overlap, want.overlap) << "pair " << i;
        ASSERT_EQ(got.textA, want.textA) << "pair " << i;
        ASSERT_EQ(got.textB, want.textB) << "pair " << i;
    }
}

TEST(CompareGlyphsTest, ScoresOfIdenticalEmptyAndPartlyCoveredGlyphs) {
    const auto code = [](std::vector<std::string> rows) {
        return *EncodeGlyph(Picture(rows), kPaper);
    };
    const auto a = code({".##.", ".##."});
    EXPECT_EQ(GlyphScore(CompareGlyphs(a, a)), 100);
    // With no text on either side there is nothing to cover, and the score is 0, not 100.
    EXPECT_EQ(GlyphScore(CompareGlyphs(code({"...."}), code({"..."}))), 0);
    // 2 of 3 pixels: 66, truncated, whichever side has more text.
    EXPECT_EQ(GlyphScore(CompareGlyphs(code({".###."}), code({".##.."}))), 66);
    EXPECT_EQ(GlyphScore(CompareGlyphs(code({".##.."}), code({".###."}))), 66);
    // A template's closing character ends it just as -1 ends a picture's code.
    auto stored = a;
    stored.back() = EncodeGlyphChar('K');
    EXPECT_EQ(GlyphScore(CompareGlyphs(a, stored)), 100);
}

}  // namespace
}  // namespace vw::recognition
