// The server's command line.
#include "server_args.h"

#include <gtest/gtest.h>

namespace vw::table_server {
namespace {

TEST(ServerArgs, DefaultsAndEveryOption) {
    ServerArgs a;
    std::string error;
    ASSERT_TRUE(ParseServerArgs({}, &a, &error));
    EXPECT_EQ(a.port, 8400);
    EXPECT_EQ(a.seed, 1u);
    EXPECT_EQ(a.size, (platform::Size{1100, 764}));
    // The value for no variant given. It can't be asked for on the command line: "--variant -1" is
    // among the refused arguments below.
    EXPECT_EQ(a.variant, -1);
    EXPECT_FALSE(a.hover);
    EXPECT_EQ(a.dealMs, 0);

    // Parses into the same struct as before, so every value checked afterwards has to replace a
    // default. Several are the largest accepted: seed 4294967295 fills 32 bits, and noise 5 is one
    // below the refused 6.
    ASSERT_TRUE(
        ParseServerArgs({"--port", "0", "--seed", "4294967295", "--noise", "5", "--log",
                         "/tmp/events.jsonl", "--size", "1280x800", "--variant", "2", "--hover",
                         "--deal-ms", "120", "--layout-jitter", "4", "--layout-seed", "9"},
                        &a, &error))
        << error;
    EXPECT_EQ(a.port, 0);
    EXPECT_EQ(a.seed, 4294967295u);
    EXPECT_EQ(a.noise, 5);
    EXPECT_EQ(a.logPath, "/tmp/events.jsonl");
    EXPECT_EQ(a.size, (platform::Size{1280, 800}));
    EXPECT_EQ(a.variant, 2);
    EXPECT_TRUE(a.hover);
    EXPECT_EQ(a.dealMs, 120);
    // Guards the dereferences below, which read the jitter's amount and seed back through the
    // style.
    ASSERT_NE(a.style, nullptr);
    EXPECT_EQ(a.style->Jitter().Amount(), 4);
    EXPECT_EQ(a.style->Jitter().Seed(), 9u);
}

TEST(ServerArgs, RefusesWhatItCannotServe) {
    // Most of these sit just outside a limit, such as port 65536 or a deal time of 2001 ms. The
    // sizes fail on one dimension at a time: 919x764 on its width, 1100x739 on its height.
    const std::vector<std::vector<std::string>> bad = {
        {"--zoom", "110"},  // zooming is the browser's
        {"--port"},         // no value
        {"--port", "65536"},
        {"--port", "-1"},
        {"--seed", "4294967296"},
        {"--noise", "6"},
        {"--log", ""},
        {"--size", "919x764"},  // the game area would not fit
        {"--size", "1100x739"},
        {"--size", "1100"},
        {"--size", "5000x800"},
        {"--variant", "3"},
        {"--variant", "-1"},
        {"--deal-ms", "2001"},
        {"--deal-ms", "-5"},
        {"--layout-jitter", "7"},
        {"--layout-seed", "3"},  // moves nothing without a jitter
    };
    for (const auto& args : bad) {
        ServerArgs a;
        std::string error;
        // The option's name is added to the failure text, so every list needs at least one
        // element. The error text starts empty for each case and must be filled on refusal.
        EXPECT_FALSE(ParseServerArgs(args, &a, &error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace vw::table_server
