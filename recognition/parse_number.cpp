/*
 * Builds the number digit by digit, testing for overflow before each multiplication.
 */
#include "recognition/parse_number.h"

#include <limits>

namespace vw::recognition {

int32_t ParseNumber(std::string_view text) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            continue;
        const int32_t digit = c - '0';
        // For digit 8 the bound is 214748363, so 214748364 followed by 8 saturates.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    if (!text.empty() && text.front() == '-')
        value = -value;
    return value;
}

}  // namespace vw::recognition
