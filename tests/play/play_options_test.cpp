/*
 * Passes argument lists to ParsePlayOptions and checks both outcomes: a filled options object, or
 * an empty result with the reason in the error string.
 */
#include "tools/play/play_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vw::play {
namespace {

TEST(PlayOptions, ReadsEveryOptionInBothForms) {
    std::string error;
    // Both forms are mixed in one call: a value may be the next argument or follow an equals sign.
    const auto o = ParsePlayOptions(
        {"--hands", "20", "--settings=my.ini", "--log", "hands.txt", "--find-seconds=5"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->hands, 20);
    EXPECT_EQ(o->settingsFile, "my.ini");
    EXPECT_EQ(o->logFile, "hands.txt");
    EXPECT_EQ(o->findSeconds, 5);
    EXPECT_FALSE(o->help);

    const auto plain = ParsePlayOptions({}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->hands) << "without --hands play goes on until interrupted";
    EXPECT_TRUE(plain->settingsFile.empty());
    EXPECT_TRUE(ParsePlayOptions({"-h"}, error)->help);
    EXPECT_TRUE(ParsePlayOptions({"--version"}, error)->version);
}

TEST(PlayOptions, RefusesWhatCannotBeUsedSayingWhy) {
    // "--hands" at the end has no value to take, while "--hands=" has an empty one, so their
    // messages differ. The numbers 0 and 10000001 lie one step outside the accepted range, as 3601
    // does for the seconds.
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--hands"}, "needs a value"},
        {{"--hands", "0"}, "from 1 to 10000000"},
        {{"--hands", "10000001"}, "from 1 to 10000000"},
        {{"--hands", "12x"}, "bad value '12x'"},
        {{"--hands="}, "bad value ''"},
        {{"--find-seconds", "3601"}, "from 1 to 3600"},
        {{"--settings="}, "needs a file name"},
        {{"--log", ""}, "needs a file name"},
        {{"--speed", "3"}, "unknown option '--speed'"},
        {{"20"}, "unexpected argument '20'"},
        {{"--help=yes"}, "unknown option '--help=yes'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParsePlayOptions(c.args, error)) << c.args.front();
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace vw::play
