#include "app/command_line.h"

#include <gtest/gtest.h>

namespace vw::app {
namespace {

TEST(CommandLineTest, ReadsTheSettingsFileAndRefusesWhatItDoesNotKnow) {
    std::string error;
    auto line = ParseCommandLine({}, &error);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->configFile.empty());

    line = ParseCommandLine({"--config", "/tmp/test.ini"}, &error);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->configFile, "/tmp/test.ini");
    line = ParseCommandLine({"--config=a b.ini", "--version"}, &error);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->configFile, "a b.ini");
    EXPECT_TRUE(line->version);

    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--config"}, {"--config="}, {"--config", ""}, {"--cfg", "x"}}) {
        error.clear();
        EXPECT_FALSE(ParseCommandLine(bad, &error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace vw::app
