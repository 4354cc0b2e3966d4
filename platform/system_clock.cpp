/*
 * Measures ticks on the steady clock, so setting the system's time moves CalendarSeconds but not
 * Ticks.
 */
#include "platform/system_clock.h"

#include <ctime>
#include <thread>

namespace vw::platform {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

TickCount SystemClock::Ticks() {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start_);
    // The counter wraps at 2^32 like the system's tick count.
    return static_cast<TickCount>(static_cast<uint64_t>(elapsed.count()));
}

void SystemClock::Sleep(uint32_t ms) {
    // Blocks the calling thread for at least `ms`; scheduling can make it longer.
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int64_t SystemClock::CalendarSeconds() {
    return static_cast<int64_t>(std::time(nullptr));
}

}  // namespace vw::platform
