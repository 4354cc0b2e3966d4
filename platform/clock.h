// Time as the logic sees it: a 32-bit millisecond tick count, sleeping, calendar time.
#pragma once

#include <cstdint>

#include "core/geometry.h"

namespace vw::platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some start, wrapping at 2^32.
    virtual TickCount Ticks() = 0;
    // Blocks the calling thread (a virtual clock advances instead).
    virtual void Sleep(uint32_t ms) = 0;
    // Calendar time in seconds since the epoch, like time(nullptr).
    virtual int64_t CalendarSeconds() = 0;
};

}  // namespace vw::platform
