/*
 * Feeds ParseProfileInt a table of texts and compares each result with the number expected for it.
 */
#include "settings/profile_int.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace vw::settings {
namespace {

TEST(ProfileInt, ReadsLikeThePrivateProfileReader) {
    // Blanks in front are skipped, one sign may follow, and digits count up to the first other
    // character, so "0x10" gives 0. Beyond int, INT_MAX or INT_MIN results.
    const struct {
        std::string text;
        int expected;
    } cases[] = {
        {"3", 3},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"  7", 7},
        {"\t 42 ", 42},
        {"-5", -5},
        {"+8", 8},
        {"-", 0},
        {"- 5", 0},
        {"+-5", 0},
        {"007", 7},
        {"1.9", 1},
        {"0x10", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseProfileInt(c.text), c.expected) << "text: \"" << c.text << "\"";
    }
}

}  // namespace
}  // namespace vw::settings
