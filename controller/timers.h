// The timers of the play loop: their ids, intervals and kinds.
#pragma once

#include <cstdint>
#include <optional>

namespace vw::controller {

enum class TimerKind : uint8_t {
    // Fires once and is then disarmed.
    OneShot,
    // Fires every interval until it is killed.
    Periodic,
};

inline constexpr int kTimerTrayHide = 103;
inline constexpr int kTimerMonitor = 104;
inline constexpr int kTimerAutoPlay = 105;
inline constexpr int kTimerPlayLimit = 106;
inline constexpr int kTimerElapsed = 107;
inline constexpr int kTimerElapsedEnable = 108;
inline constexpr int kTimerKeepInFront = 109;
inline constexpr int kTimerHintResult = 110;
inline constexpr int kTimerPlayResult = 112;

inline constexpr uint32_t kTrayHideMs = 100;
inline constexpr uint32_t kMonitorMs = 500;
inline constexpr uint32_t kFirstAutoPlayTickMs = 500;
inline constexpr uint32_t kElapsedMs = 1000;
inline constexpr uint32_t kElapsedEnableMs = 60000;
inline constexpr uint32_t kKeepInFrontMs = 500;
inline constexpr uint32_t kFrontGraceMs = 3000;
inline constexpr uint32_t kEnginePollMs = 20;

// The auto-play tick after a step: PlaySpeed x 301 ms (301 ms at speed 1, 3010 ms at 10).
uint32_t AutoPlayTickMs(int playSpeed);

// What the PlayTime setting asks of the play-time limit timer.
struct PlayLimit {
    enum class Action : uint8_t { Arm, Kill, Leave };
    Action action = Action::Leave;
    uint32_t ms = 0;  // with Arm
};
// 0..5 arm 1, 2, 4, 8, 16 or 24 hours; 6 kills the timer (never stop); anything else leaves
// the timer as it is.
PlayLimit PlayLimitFor(int playTime);

}  // namespace vw::controller
