// A timer host on a real clock, for a program without a toolkit's event loop: the caller runs
// the loop, which sleeps until the next timer falls due and hands that expiry over, one at a
// time (equal times in the order they were armed). A periodic timer counts its next interval
// from the moment it fired; a handler that runs past that makes the next expiry late, once,
// never several in a row, as a system timer's would be.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "controller/timer_host.h"
#include "platform/clock.h"

namespace vw::play {

class ClockTimerHost : public controller::TimerHost {
  public:
    using Handler = std::function<void(int id)>;

    // The clock is not owned and must outlive the host.
    explicit ClockTimerHost(platform::Clock& clock) : clock_(clock) {}

    // Where expiries go (PlayController::OnTimer).
    void SetHandler(Handler handler) { handler_ = std::move(handler); }

    void SetTimer(int id, uint32_t ms, controller::TimerKind kind) override;
    void KillTimer(int id) override;
    bool IsArmed(int id) const { return timers_.count(id) != 0; }

    // Sleeps until the next timer is due and fires it. The wait is taken in naps of at most
    // `napMs`, and `stop` is asked before each: when it answers true, or when no timer is
    // armed, nothing fires and the answer is false.
    bool RunNext(const std::function<bool()>& stop, uint32_t napMs = 50);

    // The shortest interval, as a system timer has one; a timer of 0 ms would fire forever
    // without letting time pass.
    static constexpr uint32_t kMinimumMs = 10;

  private:
    struct Timer {
        TickCount due = 0;
        uint32_t interval = 0;
        controller::TimerKind kind = controller::TimerKind::OneShot;
        uint64_t order = 0;
    };

    // Milliseconds from now to `due`, negative when overdue (the tick count wraps).
    int64_t Until(TickCount due);
    std::optional<int> Next();

    platform::Clock& clock_;
    Handler handler_;
    std::map<int, Timer> timers_;
    uint64_t nextOrder_ = 0;
};

}  // namespace vw::play
