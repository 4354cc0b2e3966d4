/*
 * Runs ParseNumber over a table of texts and expected values, covering skipped characters, signs
 * and numbers beyond 32 bits.
 */
#include "recognition/parse_number.h"

#include <gtest/gtest.h>

namespace vw::recognition {
namespace {

TEST(ParseNumberTest, DigitsInOrderOthersSkippedLeadingMinusNegates) {
    // Digits are capped at 2147483647 whatever the sign, so the lowest result is -2147483647 and
    // not the type's minimum of -2147483648.
    const std::pair<const char*, int32_t> cases[] = {
        {"", 0},
        {"K", 0},
        {"1.5", 15},
        {"-12", -12},
        {"1-2", 12},  // only a leading minus counts
        {"--7", -7},
        {"..", 0},
        {"007", 7},
        {"1.234.567", 1234567},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},  // saturates instead of wrapping
        {"99999999999999999999", 2147483647},
        {"-99999999999", -2147483647},
        {"2147483647.0", 2147483647},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseNumber(text), value) << text;
}

}  // namespace
}  // namespace vw::recognition
