// The real clock: a millisecond tick count since the clock was made, thread sleeps and the
// calendar time of the system.
#pragma once

#include <chrono>

#include "platform/clock.h"

namespace vw::platform {

class SystemClock : public Clock {
  public:
    SystemClock();
    TickCount Ticks() override;
    void Sleep(uint32_t ms) override;
    int64_t CalendarSeconds() override;

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace vw::platform
