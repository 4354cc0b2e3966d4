#include "recognition/text_recog.h"

#include <gtest/gtest.h>

#include "glyph_pictures.h"
#include "recognition/glyph_cutter.h"

namespace vw::recognition {
namespace {

using test::kInk;
using test::kPaper;
using test::Picture;
using test::Record;
using test::SetEntries;

const std::vector<std::string> kI = {".#.", ".#.", ".#."};
const std::vector<std::string> kL = {".#..", ".#..", ".##."};
const std::vector<std::string> kT = {".###.", "..#..", "..#.."};

// Reads from a fixed screen picture; remembers the window and region it was asked for.
class TextRecogTest : public testing::Test {
  protected:
    TextRecogTest()
        : table_(test::TableOf(
              {SetEntries(2006, 75, {Record(kI, 'I'), Record(kL, 'L'), Record(kT, 'T')})})),
          recog_(table_, [this](WindowId w, const Rect& r) {
              window_ = w;
              region_ = r;
              return screen_.Crop(r, kPaper);
          }) {
        recog_.Bind(42, 2006);
    }

    // Shows the rows at (left, top) of a white screen and reads exactly their rectangle.
    std::string Read(const std::vector<std::string>& rows, int32_t step = 1, bool cropRows = true,
                     Colour text = kInk, int32_t tolerance = 50) {
        constexpr int32_t left = 30, top = 20;
        screen_ = Bitmap(100, 60, kPaper);
        screen_.Blit(Picture(rows, legend_), left, top);
        const int32_t w = static_cast<int32_t>(rows[0].size());
        const int32_t h = static_cast<int32_t>(rows.size());
        return recog_.ReadText(left, top, left + w - 1, top + h - 1, text, kPaper, tolerance, step,
                               cropRows);
    }

    GlyphTable table_;
    Bitmap screen_;
    std::map<char, Colour> legend_;
    WindowId window_ = kNoWindow;
    Rect region_;
    TextRecog recog_;
};

TEST_F(TextRecogTest, ReadsGlyphsBetweenBlankColumnsFromTheBoundWindow) {
    EXPECT_EQ(Read({"..#..#....###..",  //
                    "..#..#.....#...",  //
                    "..#..##....#...",  //
                    "..............."}),
              "ILT");
    EXPECT_EQ(window_, 42u);
    EXPECT_EQ(region_, (Rect{30, 20, 44, 23}));
}

TEST_F(TextRecogTest, EdgeCasesOfCutting) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::string text;
    };
    const Case cases[] = {
        // No blank column between I and L: one glyph that matches nothing.
        {"touching", {".##...", ".##...", ".###..", "......"}, "."},
        // Text in the leftmost column has no blank column before it and is skipped.
        {"left_edge", {"#..#..", "#..#..", "#..#..", "......"}, "I"},
        // Text in the rightmost column has no blank column after it and ends the read.
        {"right_edge", {".#...#", ".#...#", ".#...#", "......"}, "I"},
        // The last row is not searched for rows, so a glyph only there has none: '.'.
        {"last_row_only", {"..#.....", "..#.....", "..#.....", ".....#.."}, "I."},
        // A glyph that sits lower in its rectangle is cut to its own rows.
        {"cropped", {".......", ".#..#..", ".#..#..", ".#..##.", "......."}, "IL"},
        {"blank", {"......", "......"}, ""},
        {"all_text", {"####", "####"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.rows), c.text) << c.name;
}

TEST_F(TextRecogTest, WithoutRowCroppingGlyphsKeepEveryRow) {
    // Kept whole, the I has a blank row above it and no longer scores 75 against the template.
    const std::vector<std::string> rows = {".....", ".#...", ".#...", ".#...", "....."};
    EXPECT_EQ(Read(rows, 1, true), "I");
    EXPECT_EQ(Read(rows, 1, false), ".");
}

TEST_F(TextRecogTest, StepSetsWhereScanningResumes) {
    const std::vector<std::string> rows = {".#.#.#.", ".#.#.#.", ".#.#.#.", "......."};
    EXPECT_EQ(Read(rows, 1), "III");
    EXPECT_EQ(Read(rows, 0), "III");
    // Resuming inside the second glyph skips it.
    EXPECT_EQ(Read(rows, 3), "II");
    // A step that would go back before the glyph still moves on.
    EXPECT_EQ(Read(rows, -5), "III");
    EXPECT_EQ(Read(rows, INT32_MAX), "I");
}

TEST_F(TextRecogTest, TextColourToleranceIsPerChannelAndInclusive) {
    legend_ = {{'g', MakeColour(50, 0, 20)}};
    EXPECT_EQ(Read({"..g..", "..g..", "..g..", "....."}, 1, true, kInk, 50), "I");
    EXPECT_EQ(Read({"..g..", "..g..", "..g..", "....."}, 1, true, kInk, 49), "");
}

TEST_F(TextRecogTest, UnknownSetAndEmptyRegionReadNothingUseful) {
    recog_.Bind(42, 2005);  // not in this table
    EXPECT_EQ(Read({"..#..", "..#..", "..#..", "....."}), ".");
    EXPECT_EQ(recog_.ReadText(10, 10, 9, 12, kInk, kPaper, 50, 1, true), "");
}

// Scores: the first of equal scores wins; a later template wins only when strictly higher;
// the threshold is inclusive.
TEST(MatchGlyphTest, ChoosesTheHighestScoreAtOrAboveTheThreshold) {
    const GlyphTable table = test::TableOf(
        {SetEntries(2006, 75, {Record(kL, 'A'), Record(kL, 'B'), Record(kI, 'C')}),
         SetEntries(2014, 75, {Record(kL, 'D'), Record(kI, 'E')}),
         // One row of 28 and one of 3 text pixels.
         SetEntries(2005, 67,
                    {Record({"." + std::string(28, '#') + "."}, '7'), Record({".###."}, '3')})});
    TextRecog recog(table, nullptr);
    const Bitmap l = Picture(kL);
    recog.Bind(0, 2006);
    EXPECT_EQ(recog.MatchGlyph(l, kPaper), 'A');  // A and B both score 100
    recog.Bind(0, 2014);
    // The I picture scores 75 against the L template (3 of 4 pixels) and 100 against I.
    EXPECT_EQ(recog.MatchGlyph(Picture(kI), kPaper), 'E');
    EXPECT_EQ(recog.MatchGlyph(l, kPaper), 'D');

    recog.Bind(0, 2005);
    // 19 of 28 pixels score 67: accepted at threshold 67.
    EXPECT_EQ(recog.MatchGlyph(Picture({"." + std::string(19, '#') + "."}), kPaper), '7');
    // 2 of 3 pixels score 66: below it.
    EXPECT_EQ(recog.MatchGlyph(Picture({".##.."}), kPaper), '.');
    // A picture that cannot be coded (text at its side) matches nothing.
    EXPECT_EQ(recog.MatchGlyph(Picture({"###"}), kPaper), '.');
}

TEST(FindGlyphTest, ColumnScans) {
    const Bitmap b = Picture({"#..##.#", "#...#.#"});
    EXPECT_EQ(FindGlyphStart(b, kInk, 0), 2);  // column 0 is text without a blank before it
    EXPECT_EQ(FindGlyphStart(b, kInk, 4), 5);
    EXPECT_EQ(FindGlyphStart(b, kInk, 6), -1);  // text up to the edge, no blank column
    EXPECT_EQ(FindGlyphEnd(b, kInk, 3), 5);
    EXPECT_EQ(FindGlyphEnd(b, kInk, 6), -1);
    EXPECT_EQ(FindGlyphStart(b, kInk, 99), -1);
}

}  // namespace
}  // namespace vw::recognition
