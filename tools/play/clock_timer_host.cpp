/*
 * Keeps timers by id and fires them one at a time from the caller's loop. Arming stores the tick
 * at which a timer falls due; RunNext picks the earliest, naps until then, and calls the handler.
 * One running counter numbers each arming and so settles ties.
 */
#include "tools/play/clock_timer_host.h"

#include <algorithm>

namespace vw::play {

void ClockTimerHost::SetTimer(int id, uint32_t ms, controller::TimerKind kind) {
    const uint32_t interval = std::max(ms, kMinimumMs);
    timers_[id] =
        Timer{static_cast<TickCount>(clock_.Ticks() + interval), interval, kind, nextOrder_++};
}

void ClockTimerHost::KillTimer(int id) {
    timers_.erase(id);
}

int64_t ClockTimerHost::Until(TickCount due) {
    // The signed 32-bit reading survives a wrap of the tick count: due at 5 with the clock at
    // 4294967290 gives 11.
    return static_cast<int32_t>(due - clock_.Ticks());
}

std::optional<int> ClockTimerHost::Next() {
    std::optional<int> next;
    int64_t nextUntil = 0;
    uint64_t nextOrder = 0;
    for (const auto& [id, timer] : timers_) {
        const int64_t until = Until(timer.due);
        if (!next || until < nextUntil || (until == nextUntil && timer.order < nextOrder)) {
            next = id;
            nextUntil = until;
            nextOrder = timer.order;
        }
    }
    return next;
}

bool ClockTimerHost::RunNext(const std::function<bool()>& stop, uint32_t napMs) {
    napMs = std::max<uint32_t>(napMs, 1);
    for (;;) {
        if (stop && stop()) {
            return false;
        }
        const std::optional<int> id = Next();
        if (!id) {
            return false;
        }
        const int64_t until = Until(timers_[*id].due);
        if (until > 0) {
            clock_.Sleep(static_cast<uint32_t>(std::min<int64_t>(until, napMs)));
            continue;
        }
        Timer& timer = timers_[*id];
        // The timer is removed or rearmed before the handler runs, so the handler may kill or set
        // this same id and have that stand.
        if (timer.kind == controller::TimerKind::OneShot) {
            timers_.erase(*id);
        } else {
            timer.due = static_cast<TickCount>(clock_.Ticks() + timer.interval);
            timer.order = nextOrder_++;
        }
        if (handler_) {
            handler_(*id);
        }
        return true;
    }
}

}  // namespace vw::play
