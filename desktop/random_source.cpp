#include "desktop/random_source.h"

namespace vw::desktop {

int32_t RandomSource::Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int32_t>((state_ >> 16) & 0x7FFF);
}

int32_t RandomBelow(RandomSource& random, platform::Clock& clock, platform::Desktop& desktop,
                    int32_t n) {
    if (n <= 0 || n > 30000)
        desktop.MessageBox("invalid random input", "bad random");
    random.Seed(static_cast<uint32_t>(clock.CalendarSeconds()));
    const int32_t r = random.Next();
    const bool mirror = random.mirrorNext;
    random.mirrorNext = !random.mirrorNext;
    // No range to draw from: answer the one sensible value instead of dividing by zero.
    if (n <= 0)
        return 0;
    return mirror ? n - (r % n) - 1 : r % n;
}

}  // namespace vw::desktop
