/*
 * Formats the counters, the elapsed time and the alternating cut-off notice for the status slots.
 */
#include "controller/status_texts.h"

#include <cstdio>

namespace vw::controller {

namespace {

std::string Counter(const char* label, int32_t value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s: %d", label, static_cast<int>(value));
    return buffer;
}

}  // namespace

std::string SpinsText(int32_t spins) {
    return Counter("Spins", spins);
}
std::string WinsText(int32_t wins) {
    return Counter("Wins", wins);
}
std::string CoinsText(int32_t coins) {
    return Counter("Coins", coins);
}

std::string_view NotWhollyVisibleText(uint32_t ticks) {
    // The parity of whole 2000 ms turns picks the text: tick 1999 is in turn 0, the state; tick
    // 2000 starts turn 1, the advice.
    return ticks / kNotWhollyVisibleTurnMs % 2 == 0 ? kTextNotWhollyVisible
                                                    : kTextNotWhollyVisibleAdvice;
}

std::string ElapsedText(int64_t seconds) {
    constexpr int64_t kDay = 86'400;
    // For 90061 seconds the remainder is 3661, shown as 01:01:01.
    const int64_t ofDay = seconds < 0 ? 0 : seconds % kDay;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(ofDay / 3600),
                  static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
    return buffer;
}

}  // namespace vw::controller
