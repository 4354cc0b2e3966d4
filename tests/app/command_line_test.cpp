/*
 * Covers the two steps a --config path goes through. Parsing accepts or refuses the arguments by
 * their form alone, and a separate check then says whether the path can be used, with an empty
 * answer meaning no problem.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vw::app {
namespace {

TEST(CommandLineTest, ReadsTheSettingsFileAndRefusesWhatItDoesNotKnow) {
    std::string error;
    auto line = ParseCommandLine({}, &error);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->configFile.empty());

    // The value may be the next argument or follow an equals sign, where spaces belong to it.
    line = ParseCommandLine({"--config", "/tmp/test.ini"}, &error);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->configFile, "/tmp/test.ini");
    line = ParseCommandLine({"--config=a b.ini", "--version"}, &error);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->configFile, "a b.ini");
    EXPECT_TRUE(line->version);

    // A missing value, an empty one in both spellings, and an unknown option.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--config"}, {"--config="}, {"--config", ""}, {"--cfg", "x"}}) {
        error.clear();
        EXPECT_FALSE(ParseCommandLine(bad, &error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}

// The checks of each kind of path are the settings store's; here the sentence the user sees.
TEST(CommandLineTest, ASettingsFileThatCannotBeUsedIsNamedWithTheReason) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vw-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "mine.ini") << "[SPEED]\nPlaySpeed:=2\n";

    // One object serves all the cases below; each replaces the path of the one before.
    CommandLine line;
    EXPECT_EQ(ConfigFileProblem(line), "");  // the program's own file
    line.configFile = dir / "mine.ini";
    EXPECT_EQ(ConfigFileProblem(line), "");
    // A file that does not exist yet is accepted as long as its folder does.
    line.configFile = dir / "new.ini";
    EXPECT_EQ(ConfigFileProblem(line), "");
    line.configFile = dir;
    EXPECT_EQ(ConfigFileProblem(line), "The settings file " + dir.string() +
                                           " given with --config cannot be used: it is a "
                                           "folder, not a file.");
    // Here the folder is missing too, and the message names that folder as the reason, not the
    // file.
    line.configFile = dir / "gone" / "new.ini";
    EXPECT_EQ(ConfigFileProblem(line), "The settings file " + line.configFile.string() +
                                           " given with --config cannot be used: the folder " +
                                           (dir / "gone").string() + " does not exist.");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vw::app
