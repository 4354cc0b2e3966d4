/*
 * Adds each sleep to a millisecond total from which both the tick count and the calendar time are
 * derived, then tells the listeners on the calling thread.
 */
#include "platform/sim/virtual_clock.h"

#include <algorithm>

namespace vw::platform::sim {

VirtualClock::VirtualClock(TickCount startTicks, int64_t startCalendar)
    : startTicks_(startTicks), startCalendar_(startCalendar) {}

TickCount VirtualClock::Ticks() {
    // Wraps past 2^32: a start 16 ms before the wrap reads 16 after 32 ms.
    return static_cast<TickCount>(startTicks_ + elapsedMs_.load(std::memory_order_acquire));
}

void VirtualClock::Sleep(uint32_t ms) {
    elapsedMs_.fetch_add(ms, std::memory_order_acq_rel);
    const TickCount now = Ticks();
    // A copy, so that a listener may add or remove listeners while it is told.
    const std::vector<TimeListener*> listeners = listeners_;
    for (TimeListener* listener : listeners)
        listener->OnTime(now);
}

int64_t VirtualClock::CalendarSeconds() {
    // Uses the unwrapped total and drops part seconds: 2500 ms adds 2.
    return startCalendar_ + static_cast<int64_t>(elapsedMs_.load(std::memory_order_acquire) / 1000);
}

void VirtualClock::AddListener(TimeListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void VirtualClock::RemoveListener(TimeListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

}  // namespace vw::platform::sim
