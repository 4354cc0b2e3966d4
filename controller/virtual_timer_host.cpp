/*
 * Runs timers against a virtual clock. SetTimer records a due tick and a rising order number;
 * RunNext and RunFor pick the earliest timer through Next and pass it to Fire, which advances the
 * clock to the due tick and calls the handler.
 */
#include "controller/virtual_timer_host.h"

#include <algorithm>

namespace vw::controller {

VirtualTimerHost::VirtualTimerHost(platform::sim::VirtualClock& clock) : clock_(clock) {}

void VirtualTimerHost::SetTimer(int id, uint32_t ms, TimerKind kind) {
    const uint32_t interval = std::max(ms, kMinimumMs);
    timers_[id] = Timer{clock_.Ticks() + interval, interval, kind, nextOrder_++};
}

void VirtualTimerHost::KillTimer(int id) {
    timers_.erase(id);
}

int64_t VirtualTimerHost::Until(TickCount due) const {
    // Intervals stay far below 2^31 ms, so the signed difference tells early from late even
    // across the wrap of the tick count.
    return static_cast<int32_t>(due - clock_.Ticks());
}

std::optional<uint32_t> VirtualTimerHost::Remaining(int id) const {
    const auto it = timers_.find(id);
    if (it == timers_.end()) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(std::max<int64_t>(0, Until(it->second.due)));
}

std::optional<int> VirtualTimerHost::Next() const {
    std::optional<int> best;
    int64_t bestUntil = 0;
    uint64_t bestOrder = 0;
    for (const auto& [id, timer] : timers_) {
        const int64_t until = Until(timer.due);
        // On equal due ticks the timer armed first wins, whatever its id.
        if (!best || until < bestUntil || (until == bestUntil && timer.order < bestOrder)) {
            best = id;
            bestUntil = until;
            bestOrder = timer.order;
        }
    }
    return best;
}

void VirtualTimerHost::Fire(int id) {
    Timer& timer = timers_.at(id);
    const int64_t until = Until(timer.due);
    if (until > 0) {
        clock_.Advance(static_cast<uint32_t>(until));
    }
    // The timer is erased or rescheduled before the handler runs, so the handler can arm or kill
    // the same id and have that stand.
    if (timer.kind == TimerKind::OneShot) {
        timers_.erase(id);
    } else {
        // Counted from now, without catching up: a 20 ms poll due at 100 but fired at 150 is next
        // due at 170.
        timer.due = clock_.Ticks() + timer.interval;
        timer.order = nextOrder_++;
    }
    ++fired_;
    if (handler_) {
        handler_(id);
    }
}

bool VirtualTimerHost::RunNext() {
    const std::optional<int> id = Next();
    if (!id) {
        return false;
    }
    Fire(*id);
    return true;
}

void VirtualTimerHost::RunFor(uint32_t ms) {
    const TickCount end = clock_.Ticks() + ms;
    // Next is asked again after each firing, so a timer that a handler arms also runs if it falls
    // due by the end.
    for (std::optional<int> id = Next(); id && Until(timers_.at(*id).due) <= Until(end);
         id = Next()) {
        Fire(*id);
    }
    const int64_t rest = Until(end);
    if (rest > 0) {
        clock_.Advance(static_cast<uint32_t>(rest));
    }
}

}  // namespace vw::controller
