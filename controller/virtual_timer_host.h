// A timer host on the virtual clock of the simulated desktop, for tests and the headless
// runner. It fires due timers in time order (equal times in the order they were armed), one
// handler at a time, advancing the clock to each timer's time; whatever a handler sleeps
// advances the clock further, so timers that fell due meanwhile fire late, as they would on a
// busy user-interface thread. A periodic timer fires at most once per turn and then counts its
// next interval from the moment it fired.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "controller/timer_host.h"
#include "platform/sim/virtual_clock.h"

namespace vw::controller {

class VirtualTimerHost : public TimerHost {
  public:
    using Handler = std::function<void(int id)>;

    // The clock is not owned and must outlive the host.
    explicit VirtualTimerHost(platform::sim::VirtualClock& clock);

    // Where expiries go (PlayController::OnTimer).
    void SetHandler(Handler handler) { handler_ = std::move(handler); }

    void SetTimer(int id, uint32_t ms, TimerKind kind) override;
    void KillTimer(int id) override;

    bool IsArmed(int id) const { return timers_.count(id) != 0; }
    // Milliseconds until timer `id` is due (0 when overdue); none when it is not armed.
    std::optional<uint32_t> Remaining(int id) const;

    // Fires the next timer, first advancing the clock to its time. False when none is armed.
    bool RunNext();
    // Fires every timer that falls due within the next `ms` milliseconds, then advances the
    // clock to the end of that span (unless a handler already slept past it).
    void RunFor(uint32_t ms);
    // Expiries handled so far.
    uint64_t Fired() const { return fired_; }

    // The shortest interval, as a system timer has one; a timer of 0 ms would never let time
    // pass.
    static constexpr uint32_t kMinimumMs = 10;

  private:
    struct Timer {
        TickCount due = 0;
        uint32_t interval = 0;
        TimerKind kind = TimerKind::OneShot;
        uint64_t order = 0;
    };

    // Milliseconds from now to `due`, negative when overdue.
    int64_t Until(TickCount due) const;
    // The id of the timer that fires next, if any.
    std::optional<int> Next() const;
    void Fire(int id);

    platform::sim::VirtualClock& clock_;
    Handler handler_;
    std::map<int, Timer> timers_;
    uint64_t nextOrder_ = 0;
    uint64_t fired_ = 0;
};

}  // namespace vw::controller
