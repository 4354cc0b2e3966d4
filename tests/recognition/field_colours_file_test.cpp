// The colours file: what it accepts and refuses (the line named), the round trip, and the
// loader that falls back to the fixed colours for a missing set or an unusable file.
#include "recognition/field_colours_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "recognition/glyph_sets.h"

namespace vw::recognition {
namespace {

TEST(FieldColoursFileTest, ParsesWhatItShouldAndRefusesTheRestNamingTheLine) {
    // The two set lines differ on purpose: the first ends in a comment, the second starts with
    // blanks, uses a tab, gives its keys in another order and ends in CR LF. None of this may
    // change what is read.
    const FieldColoursResult ok = ParseFieldColours(
        "# a calibrated look\n"
        "\n"
        "2006 text=000000,FD0102 background=ffffff tolerance=50  # ranks\n"
        "  2005\ttolerance=0 background=102030 text=ffed20\r\n");
    ASSERT_TRUE(ok.table) << ok.error;
    ASSERT_EQ(ok.table->size(), 2u);
    const FieldColours ranks = ok.table->at(kRankSet);
    // Colours are six hex digits in red, green, blue order, in either letter case: FD0102 gives
    // red 0xfd, green 0x01, blue 0x02, and 000000 is the plain value 0.
    EXPECT_EQ(ranks.text, (std::vector<Colour>{0, MakeColour(0xfd, 0x01, 0x02)}));
    EXPECT_EQ(ranks.background, MakeColour(255, 255, 255));
    EXPECT_EQ(ranks.tolerance, 50);
    const FieldColours coins = ok.table->at(kCoinSet);
    EXPECT_EQ(coins.text, std::vector<Colour>{MakeColour(0xff, 0xed, 0x20)});
    EXPECT_EQ(coins.background, MakeColour(0x10, 0x20, 0x30));
    EXPECT_EQ(coins.tolerance, 0);
    // A text without set lines is a valid empty table, not an error.
    EXPECT_TRUE(ParseFieldColours("# nothing but comments\n").table->empty());

    // Each text breaks one rule. A trailing comma leaves an empty colour, and seven digits are
    // refused like a bad digit. "0,1,2,3,4" also holds five colours, but the message is about
    // their form, not their number; five well-formed ones get the message about the count. Line
    // numbers start at 1, and blank lines count.
    const struct {
        const char* text;
        const char* error;
    } kBad[] = {
        {"2007 text=000000 background=ffffff tolerance=5", "line 1: '2007' is not a glyph set"},
        {"\nranks text=000000 background=ffffff tolerance=5", "line 2: 'ranks' is not a glyph"},
        {"2006 background=ffffff tolerance=5", "line 1: text= is missing"},
        {"2006 text=000000 tolerance=5", "background= is missing"},
        {"2006 text=000000 background=ffffff", "tolerance= is missing"},
        {"2006 text= background=ffffff tolerance=5", "text= needs colours"},
        {"2006 text=000000, background=ffffff tolerance=5", "text= needs colours"},
        {"2006 text=00000g background=ffffff tolerance=5", "text= needs colours"},
        {"2006 text=0000000 background=ffffff tolerance=5", "text= needs colours"},
        {"2006 text=0,1,2,3,4 background=ffffff tolerance=5", "text= needs colours"},
        {"2006 text=000000,000001,000002,000003,000004 background=ffffff tolerance=5",
         "text= has 5 colours; at most 4"},
        {"2006 text=000000 background=#fff tolerance=5", "background= needs a colour"},
        {"2006 text=000000 background=ffffff tolerance=256", "tolerance= needs a whole number"},
        {"2006 text=000000 background=ffffff tolerance=-1", "tolerance= needs a whole number"},
        {"2006 text=000000 background=ffffff tolerance=5 tolerance=6", "tolerance= is given twice"},
        {"2006 text=000000 background=ffffff tolerance=5 colour=1", "'colour=1' is not text="},
        {"2006 text=000000 background=ffffff tolerance=5 extra", "'extra' is not text="},
        {"2006 text=000000 background=ffffff tolerance=5\n"
         "2006 text=000000 background=ffffff tolerance=6",
         "line 2: set 2006 is given twice"},
    };
    for (const auto& c : kBad) {
        const FieldColoursResult r = ParseFieldColours(c.text);
        EXPECT_FALSE(r.table) << c.text;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << " -> " << r.error;
    }
    // The text is one long comment, which would parse as an empty table if it were shorter, so its
    // size is the reason for the refusal: it is one byte over the limit.
    EXPECT_FALSE(ParseFieldColours(std::string(kMaxFieldColoursTextBytes + 1, '#')).table);
}

TEST(FieldColoursFileTest, FormatReadsBackToTheSameTableAndTheSameBytes) {
    FieldColourTable table = FixedFieldColours();
    // This entry sits at the upper limits, with four text colours and tolerance 255. In hex, 12,
    // 34, 56 becomes 0c2238 and 200, 10, 0 becomes c80a00.
    table[kRankSet] = {{MakeColour(12, 34, 56), MakeColour(200, 10, 0), 0, 0xFFFFFF},
                       MakeColour(250, 251, 252),
                       255};
    const std::string text = FormatFieldColours(table);
    const FieldColoursResult back = ParseFieldColours(text);
    ASSERT_TRUE(back.table) << back.error << "\n" << text;
    EXPECT_EQ(*back.table, table);
    // Formatting the parsed table again must give identical bytes, so the order of the sets and
    // the way colours are written may not depend on where the table came from.
    EXPECT_EQ(FormatFieldColours(*back.table), text);
    EXPECT_NE(text.find("2006 text=0c2238,c80a00,000000,ffffff background=fafbfc tolerance=255\n"),
              std::string::npos)
        << text;
    // The result's table is an optional, so this fails both when parsing is refused and when the
    // table read back is not empty.
    EXPECT_EQ(ParseFieldColours(FormatFieldColours({})).table, FieldColourTable{});
}

// Gives each test a folder of its own under the temporary directory, named after the test, so that
// one test's colours file is not seen by another.
class FieldColoursLoaderTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::path(testing::TempDir()) /
               ("colours_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short leaves its folder behind, and an old colours file in it would
        // spoil the checks that expect no file.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path File() const { return dir_ / kFieldColoursFileName; }

    std::filesystem::path dir_;
};

TEST_F(FieldColoursLoaderTest, TheUsersSetsComeFirstAndTheOthersKeepTheFixedColours) {
    EXPECT_EQ(LoadFieldColours(dir_).table, FixedFieldColours());
    EXPECT_EQ(LoadFieldColours(dir_).source, "built-in");
    EXPECT_EQ(LoadFieldColours("").source, "built-in");

    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before the loader opens it.
    std::ofstream(File()) << "2004 text=f0f0f0 background=101010 tolerance=40\n";
    const LoadedFieldColours loaded = LoadFieldColours(dir_);
    EXPECT_EQ(loaded.source, File().string());
    EXPECT_EQ(loaded.problem, "");
    // f0f0f0 is 240 in each channel and 101010 is 16.
    EXPECT_EQ(loaded.table.at(kBetSet),
              (FieldColours{{MakeColour(240, 240, 240)}, MakeColour(16, 16, 16), 40}));
    for (int32_t set : {kSuitSet, kRankSet, kCoinSet})
        EXPECT_EQ(loaded.table.at(set), FieldColoursOf(set)) << set;
}

TEST_F(FieldColoursLoaderTest, AnUnusableFileIsReportedAndTheFixedColoursAreUsed) {
    // Without tolerance= the line is refused, and the whole file with it: the bet set keeps its
    // fixed colours too, although text and background were readable.
    std::ofstream(File()) << "2004 text=f0f0f0 background=101010\n";
    LoadedFieldColours loaded = LoadFieldColours(dir_);
    EXPECT_EQ(loaded.table, FixedFieldColours());
    EXPECT_EQ(loaded.source, "built-in");
    EXPECT_EQ(loaded.rejectedFile, File().string());
    EXPECT_EQ(loaded.problem, "line 1: tolerance= is missing");

    // The file has to go first, since a folder cannot be created under a name that a file still
    // holds.
    std::filesystem::remove(File());
    std::filesystem::create_directory(File());
    loaded = LoadFieldColours(dir_);
    EXPECT_EQ(loaded.table, FixedFieldColours());
    EXPECT_EQ(loaded.rejectedFile, File().string());
    EXPECT_EQ(loaded.problem, "it is a folder, not a file");
}

}  // namespace
}  // namespace vw::recognition
