/*
 * Checks which glyph table is used: the user's file from the given folder, or the built-in text
 * when that file is absent or unusable. ChangedBuiltin makes a complete user table that differs
 * from the built-in one in one threshold, so the value for set 2005 shows which was loaded: 67 for
 * built-in, 70 for the user's. A refused file must also be named along with its problem. The last
 * test holds the built-in text itself against kGlyphSets.
 */
#include "recognition/glyph_table_loader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "recognition/builtin_glyph_table.h"
#include "recognition/glyph_sets.h"

namespace vw::recognition {
namespace {

class GlyphTableLoaderTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::path(testing::TempDir()) /
               ("glyphs_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, as an old user table would be
        // picked up in place of the built-in one.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void WriteUserTable(const std::string& text) {
        // Binary mode keeps the line ends exactly as given on Windows too.
        std::ofstream(dir_ / kUserGlyphTableName, std::ios::binary) << text;
    }

    std::filesystem::path dir_;
};

// The built-in table with set 2005's threshold changed, so that it can be told apart.
std::string ChangedBuiltin() {
    std::string text(BuiltinGlyphTableText());
    // The leading line break ties the match to the start of a line. With it the pattern is 10
    // characters long, the length replaced below.
    const size_t at = text.find("\n2005 67 0");
    EXPECT_NE(at, std::string::npos);
    text.replace(at, 10, "\n2005 70 0");
    return text;
}

TEST_F(GlyphTableLoaderTest, BuiltInTableWhenTheFolderHasNone) {
    const LoadedGlyphTable a = LoadGlyphTable(dir_);
    EXPECT_EQ(a.source, "built-in");
    EXPECT_EQ(a.rejectedFile, "");
    EXPECT_EQ(a.problem, "");
    // Stops the test on a null set, because the next check dereferences it.
    ASSERT_NE(a.table.FindSet(kCoinSet), nullptr);
    EXPECT_EQ(a.table.FindSet(kCoinSet)->threshold, 67);
    EXPECT_EQ(LoadGlyphTable("").source, "built-in");
}

TEST_F(GlyphTableLoaderTest, UserTableComesFirst) {
    WriteUserTable(ChangedBuiltin());
    const LoadedGlyphTable a = LoadGlyphTable(dir_);
    EXPECT_EQ(a.source, (dir_ / "glyphs.txt").string());
    EXPECT_EQ(a.problem, "");
    EXPECT_EQ(a.table.FindSet(kCoinSet)->threshold, 70);
}

TEST_F(GlyphTableLoaderTest, BadUserTableIsReportedAndTheBuiltInOneUsed) {
    struct Case {
        const char* name;
        std::string text;
        const char* problem;
    };
    std::string unended = ChangedBuiltin();
    // Cuts the text at its last "2000", the closing end marker, so the final set is left open.
    unended.resize(unended.rfind("2000"));
    // The second text is well formed but holds just set 2005, so it is refused for being
    // incomplete, and the message lists the other three sets.
    const Case cases[] = {
        {"unended", unended, "has no end marker"},
        {"lacking", "2005 67 0\n1 0 -1\n2000\n", "lacks the set(s) 2014, 2004, 2006"},
    };
    for (const Case& c : cases) {
        // Opening the file for writing empties it, so each case replaces the one before.
        WriteUserTable(c.text);
        const LoadedGlyphTable a = LoadGlyphTable(dir_);
        EXPECT_EQ(a.source, "built-in") << c.name;
        EXPECT_EQ(a.rejectedFile, (dir_ / "glyphs.txt").string()) << c.name;
        EXPECT_NE(a.problem.find(c.problem), std::string::npos) << a.problem;
        EXPECT_EQ(a.table.FindSet(kCoinSet)->threshold, 67) << c.name;
    }
    // The table file from the last case must be removed before a folder can take its name.
    std::filesystem::remove(dir_ / kUserGlyphTableName);
    std::filesystem::create_directory(dir_ / kUserGlyphTableName);
    const LoadedGlyphTable folder = LoadGlyphTable(dir_);
    EXPECT_EQ(folder.rejectedFile, (dir_ / "glyphs.txt").string());
    EXPECT_EQ(folder.problem, "it is a folder, not a file");
}

// The compiled-in table holds exactly the four sets with their thresholds, in a sensible
// order, and templates only of the characters each set's readers know.
TEST(BuiltinGlyphTableTest, HoldsTheFourSetsWithTheirThresholdsAndCharacters) {
    const GlyphTableResult r = ParseCompleteGlyphTable(BuiltinGlyphTableText());
    ASSERT_TRUE(r.table) << r.error;
    ASSERT_EQ(r.table->Sets().size(), 4u);
    for (const GlyphSetInfo& info : kGlyphSets) {
        const GlyphSet* set = r.table->FindSet(info.id);
        ASSERT_NE(set, nullptr) << info.id;
        EXPECT_EQ(set->threshold, info.threshold) << info.id;
        // Collects each character once, in order of first appearance: templates for 0, 0, 1 give
        // "01". The comparison therefore checks the order of the templates as well as which
        // characters they cover.
        std::string chars;
        for (const GlyphTemplate& t : set->templates)
            if (chars.find(t.character) == std::string::npos)
                chars += t.character;
        EXPECT_EQ(chars, info.characters) << info.id;
    }
}

}  // namespace
}  // namespace vw::recognition
