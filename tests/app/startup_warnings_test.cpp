// What the program says at start about the user's own files it does not use, from the real
// loaders over a user template folder.
#include "app/startup_warnings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "desktop/program_templates.h"

namespace vw::app {
namespace {

// Gives each test an empty folder named after the process id, so test processes running side by
// side do not delete each other's files.
class StartupWarningsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("vw-startup-warnings-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(StartupWarningsTest, EachUnusedFileIsNamedOnceWithTheReason) {
    // Sets 2005 and 2000 are named here, so the expected message lists only 2014, 2004 and 2006 as
    // lacking.
    std::ofstream(folder / "glyphs.txt") << "2005 67 0\n1 0 -1\n2000\n";
    // One bad value is enough to reject the file: the word white is not six hex digits.
    std::ofstream(folder / "colours.txt") << "2006 text=000000 background=white tolerance=50\n";
    std::ofstream(folder / "994.bmp") << "";          // a shipped anchor
    std::ofstream(folder / "5000.bmp") << "garbage";  // no shipped picture has this id
    const std::string dir = folder.string();

    desktop::ProgramTemplateSource templates(folder);
    const std::vector<std::string> warnings =
        StartupWarnings(recognition::LoadGlyphTable(folder), recognition::LoadFieldColours(folder),
                        templates.UserProblems());
    // Stops the test on a wrong count, since the indexing below would otherwise read past the end.
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_EQ(warnings[0], "Your glyph table " + dir +
                               "/glyphs.txt is not used: glyph table lacks the set(s) 2014, "
                               "2004, 2006; the built-in table is used instead.");
    EXPECT_EQ(warnings[1], "Your field colours " + dir +
                               "/colours.txt are not used: line 1: background= needs a colour "
                               "RRGGBB, not 'white'; the fixed colours are used instead.");
    // The 7 bytes are the length of "garbage". Without a built-in picture of this id the message
    // promises no replacement, unlike the one for 994. Also, 5000 is expected before 994, which is
    // the text order of the file names, not the numeric order or the order of creation.
    EXPECT_EQ(warnings[2], "Your template " + dir +
                               "/5000.bmp is not used: file too short for a BMP header (7 bytes).");
    EXPECT_EQ(warnings[3], "Your template " + dir +
                               "/994.bmp is not used: the file is empty; the built-in picture is "
                               "used instead.");

    // Nothing to say about a folder whose files are all fine, or about no folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The same line with a valid background colour. The folder has no glyph table now, and that
    // alone must not cause a warning.
    std::ofstream(folder / "colours.txt") << "2006 text=000000 background=ffffff tolerance=50\n";
    desktop::ProgramTemplateSource fine(folder);
    EXPECT_TRUE(StartupWarnings(recognition::LoadGlyphTable(folder),
                                recognition::LoadFieldColours(folder), fine.UserProblems())
                    .empty());
    desktop::ProgramTemplateSource none("");
    EXPECT_TRUE(StartupWarnings(recognition::LoadGlyphTable(""), recognition::LoadFieldColours(""),
                                none.UserProblems())
                    .empty());
}

TEST(StartupWarningTextTest, TheMessageBoxShowsTheFirstFewAndCountsTheRest) {
    EXPECT_EQ(StartupWarningText({"One."}), "One.");
    EXPECT_EQ(StartupWarningText({"One.", "Two."}), "One.\n\nTwo.");
    std::vector<std::string> many;
    // Makes three messages more than the limit. If the limit were 5, W0 to W7 would exist, W4
    // would be the last one shown and W5 the first left out.
    for (size_t i = 0; i < kMaxShownWarnings + 3; ++i)
        many.push_back("W" + std::to_string(i) + ".");
    const std::string text = StartupWarningText(many);
    // The full stop belongs to the search text: without it, W1 would also match inside W10.
    EXPECT_NE(text.find("W" + std::to_string(kMaxShownWarnings - 1) + "."), std::string::npos);
    EXPECT_EQ(text.find("W" + std::to_string(kMaxShownWarnings) + "."), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n\n3 more are listed on standard error.")) << text;
}

}  // namespace
}  // namespace vw::app
