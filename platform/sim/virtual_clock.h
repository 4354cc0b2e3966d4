// A clock that only moves when told to: Sleep and Advance add to it at once, and every
// listener (the simulated desktop, and through it the content sources) hears the new time.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/clock.h"

namespace vw::platform::sim {

class TimeListener {
  public:
    virtual ~TimeListener() = default;
    virtual void OnTime(TickCount now) = 0;
};

class VirtualClock : public Clock {
  public:
    // `startTicks` is the first tick count (tests near the 2^32 wrap start close to it);
    // `startCalendar` the calendar time in seconds at that moment.
    explicit VirtualClock(TickCount startTicks = 0, int64_t startCalendar = 1'700'000'000);

    TickCount Ticks() override;
    // Advances the clock by `ms` at once and tells the listeners.
    void Sleep(uint32_t ms) override;
    int64_t CalendarSeconds() override;

    // The same as Sleep, for tests that let time pass without a caller sleeping.
    void Advance(uint32_t ms) { Sleep(ms); }

    // Listeners are not owned; one must be removed before it goes away.
    void AddListener(TimeListener* listener);
    void RemoveListener(TimeListener* listener);

  private:
    TickCount startTicks_;
    int64_t startCalendar_;
    // Milliseconds since the start; read from any thread, advanced by the sleeping one.
    std::atomic<uint64_t> elapsedMs_{0};
    std::vector<TimeListener*> listeners_;
};

}  // namespace vw::platform::sim
