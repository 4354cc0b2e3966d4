#include "controller/timers.h"

#include <array>

namespace vw::controller {

uint32_t AutoPlayTickMs(int playSpeed) {
    // Settings keep PlaySpeed within 1..10; a negative value must not become a huge interval.
    return playSpeed > 0 ? static_cast<uint32_t>(playSpeed) * 301u : 0u;
}

PlayLimit PlayLimitFor(int playTime) {
    constexpr uint32_t kHourMs = 3'600'000;
    constexpr std::array<uint32_t, 6> kHours = {1, 2, 4, 8, 16, 24};
    if (playTime >= 0 && playTime < static_cast<int>(kHours.size())) {
        return {PlayLimit::Action::Arm, kHours[static_cast<size_t>(playTime)] * kHourMs};
    }
    if (playTime == 6) {
        return {PlayLimit::Action::Kill, 0};
    }
    return {};
}

}  // namespace vw::controller
