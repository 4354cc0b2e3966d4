/*
 * Checks that ReadTickerUrl takes the address from the ticker section of a settings file, and the
 * default when there is none.
 */
#include "ticker/ticker_address.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/ticker/test_https_server.h"

namespace vw::ticker {
namespace {

TEST(TickerAddressTest, ReadsItsOwnSectionAndFallsBackToTheDefault) {
    testing::TempDir dir;
    const auto path = dir.Path() / "Brennick.ini";
    settings::CConfig config(path);
    EXPECT_EQ(ReadTickerUrl(config), kDefaultTickerUrl);  // no file

    const struct {
        const char* text;
        const char* url;
    } cases[] = {
        {"[ticker]\nurl = https://127.0.0.1:4443/tickertext/ticker.txt\n",
         "https://127.0.0.1:4443/tickertext/ticker.txt"},
        {"[GENERAL]\nUrl=https://elsewhere.example/tickertext/ticker.txt\n", kDefaultTickerUrl},
        {"[TICKER]\nUrl=\n", kDefaultTickerUrl},
    };
    // The same config object serves each case, so a rewritten file has to be noticed without
    // making a new one. Section and key names match in either case.
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::trunc) << c.text;
        EXPECT_EQ(ReadTickerUrl(config), c.url) << c.text;
    }
}

}  // namespace
}  // namespace vw::ticker
