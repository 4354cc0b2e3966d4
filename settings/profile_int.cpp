#include "settings/profile_int.h"

#include <limits>

namespace vw::settings {

int ParseProfileInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' ||
                               text[i] == '\n' || text[i] == '\v' || text[i] == '\f')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The magnitude is clamped at 2^31 as the digits come, so it never overflows and both ends
    // of int stay reachable.
    constexpr long long kMin = std::numeric_limits<int>::min();
    constexpr long long kMax = std::numeric_limits<int>::max();
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > -kMin)
            value = -kMin;  // saturated; keep reading the digits
    }
    if (negative)
        return static_cast<int>(-value);
    return static_cast<int>(value > kMax ? kMax : value);
}

}  // namespace vw::settings
