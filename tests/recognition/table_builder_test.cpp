// The glyph-table builder: the checked-in table is what it builds from the practice table's
// rendering, and a folder of labelled samples becomes a table that reads them back.
#include <gtest/gtest.h>

#include <fstream>

#include "calibration/glyph_table_builder.h"
#include "image/pixel_ops.h"
#include "recognition/builtin_glyph_table.h"
#include "recognition/glyph_sets.h"
#include "recognition/glyph_table_loader.h"
#include "recognition/text_recog.h"
#include "sample_folder.h"
#include "table_samples.h"

namespace vw::glyphtable {
namespace {

using calibration::BuildGlyphTable;
using calibration::BuildReport;
using recognition::GlyphTable;

TEST(GlyphTableBuilderTest, CheckedInTableIsWhatTheRendererGives) {
    BuildReport report;
    // No base table is passed, so every set has to come from the rendered samples.
    const std::optional<GlyphTable> built =
        BuildGlyphTable(RenderTableSamples(), nullptr, {}, &report);
    ASSERT_TRUE(built) << report.error;
    // The whole text is compared, so a change in the renderer, the builder or the formatter shows
    // up here until the checked-in table is rebuilt.
    EXPECT_EQ(FormatGlyphTable(*built), recognition::BuiltinGlyphTableText())
        << "rebuild it: velloway-glyph-table render resources/data/glyphs.txt";
}

// A 24-bit picture of one or more glyphs in a field's colours.
Bitmap Field(const std::vector<std::string>& rows, Colour ink, Colour paper) {
    // The width comes from the first row, so the other rows must be just as long.
    Bitmap b(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()), paper);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                b.Set(static_cast<int32_t>(x), static_cast<int32_t>(y), ink);
    return b;
}

// Gives each test a folder named after it, so tests running side by side do not see each other's
// samples.
class SampleFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::path(testing::TempDir()) /
               ("samples_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short may have left files behind, and these would be read as extra
        // samples.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void Save(const std::string& name, const Bitmap& b) {
        // A failed ASSERT leaves only this helper; the calling test carries on without the file.
        ASSERT_TRUE(image::SaveBitmapFile(b, dir_ / name));
    }

    std::filesystem::path dir_;
};

constexpr Colour kYellow = 0x20EDFF;

TEST_F(SampleFolderTest, SamplesBecomeASetThatReadsThemBackAndOtherSetsAreKept) {
    // A coin field showing "10" in a yellow a little off the reader's, and a lone '7'.
    Save("2005_10.bmp",
         Field({"..#...###..", ".##...#.#..", "..#...#.#..", "..#...###..", "..........."},
               MakeColour(250, 230, 40), 0));
    // The name is the set, the text and an optional suffix, which lets two samples share the text
    // \"7\" without sharing a file name.
    Save("2005_7_a.bmp",
         Field({"..####.", ".....#.", "....#..", "....#..", "......."}, kYellow, 0));
    Save("2005_7_b.bmp",
         Field({"..####.", ".....#.", "....#..", "....#..", "......."}, kYellow, 0));
    std::vector<LabelledPicture> pictures;
    std::string error;
    ASSERT_TRUE(ReadSampleFolder(dir_, &pictures, &error)) << error;
    ASSERT_EQ(pictures.size(), 3u);

    // Serves as the base: sets without samples are taken from it, while the coin set is built from
    // the pictures alone.
    const GlyphTable builtin =
        *recognition::ParseCompleteGlyphTable(recognition::BuiltinGlyphTableText()).table;
    BuildReport report;
    const std::optional<GlyphTable> table = BuildGlyphTable(pictures, &builtin, {}, &report);
    ASSERT_TRUE(table) << report.error;
    const recognition::GlyphSet* coins = table->FindSet(recognition::kCoinSet);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->threshold, 67);
    // In the set's order of characters; the second '7' was the same and is kept once.
    std::string chars;
    for (const auto& t : coins->templates)
        chars += t.character;
    // The samples hold four glyphs, '1', '0', '7' and '7'. Three templates remain, and '0' comes
    // before '1' although the picture shows \"10\".
    EXPECT_EQ(chars, "017");
    // The other sets are the built-in ones.
    EXPECT_TRUE(
        std::ranges::equal(table->Code(table->FindSet(recognition::kRankSet)->templates[0]),
                           builtin.Code(builtin.FindSet(recognition::kRankSet)->templates[0])));
    EXPECT_EQ(report.notes.size(), 4u);  // three kept sets, one duplicate

    // The glyphs have the samples' shapes in a new order and spacing, so each must be found and
    // matched by itself. The outer columns and the bottom row stay blank because the reader needs
    // a blank column on both sides of a glyph and does not search the last row for glyph rows.
    const Bitmap screen = Field({"...........####...#....###..", "..............#..##....#.#..",
                                 ".............#....#....#.#..", ".............#....#....###..",
                                 "............................"},
                                kYellow, 0);
    // The window is ignored and the region is cut from the picture, which is captured by reference
    // and so must outlive the reader.
    recognition::TextRecog recog(*table, [&](WindowId, const Rect& r) { return screen.Crop(r); });
    recog.Bind(0, recognition::kCoinSet);
    EXPECT_EQ(recog.ReadText(0, 0, screen.Width() - 1, 4, kYellow, 0, 75, 1, true), "710");
}

TEST_F(SampleFolderTest, BadSamplesAreRefusedWithTheFileNamed) {
    struct Case {
        const char* file;
        Bitmap picture;
        const char* error;
    };
    // A single bar, which cuts into one glyph. That makes \"12\" one character too long, while the
    // name 2005_K fails on its character although the count fits.
    const Bitmap one = Field({"..#..", "..#..", "....."}, kYellow, 0);
    const Case cases[] = {
        {"coins.bmp", one, "coins.bmp: the name is not <set>_<text>"},
        {"2007_1.bmp", one, "2007_1.bmp: 2007 is not a glyph set"},
        {"2005_12.bmp", one, "2005_12.bmp: cuts into 1 glyph(s), but its text \"12\" has 2"},
        {"2005_K.bmp", one, "'K' is not a character of set 2005"},
        {"2004_1.bmp", one, "cuts into 0 glyph(s)"},  // yellow is not the bet field's white
    };
    // With a complete base no set is missing, so a refusal can only come from the sample itself.
    const GlyphTable builtin =
        *recognition::ParseCompleteGlyphTable(recognition::BuiltinGlyphTableText()).table;
    for (const Case& c : cases) {
        // All cases share the test's one folder, so the previous case's file has to go before the
        // next is saved.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Save(c.file, c.picture);
        std::vector<LabelledPicture> pictures;
        std::string error;
        // A bad sample may be refused while the folder is read or only when the table is built.
        // Either will do, and the message of the step that failed is the one checked below.
        if (ReadSampleFolder(dir_, &pictures, &error)) {
            BuildReport report;
            EXPECT_FALSE(BuildGlyphTable(pictures, &builtin, {}, &report)) << c.file;
            error = report.error;
        }
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // Without a base table every set needs samples.
    BuildReport report;
    // Neither pictures nor a base are given, so the builder has nothing to take a set from and
    // must name one that is lacking.
    EXPECT_FALSE(BuildGlyphTable({}, nullptr, {}, &report));
    EXPECT_NE(report.error.find("no picture for set 2014"), std::string::npos) << report.error;
}

}  // namespace
}  // namespace vw::glyphtable
