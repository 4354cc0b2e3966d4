#include "app/wx_timer_host.h"

#include <algorithm>
#include <utility>

namespace vw::app {

WxTimerHost::WxTimerHost(Dispatcher dispatch) : dispatch_(std::move(dispatch)) {
    Bind(wxEVT_TIMER, &WxTimerHost::OnTimer, this);
}

WxTimerHost::~WxTimerHost() {
    KillAll();
}

void WxTimerHost::SetTimer(int id, uint32_t ms, controller::TimerKind kind) {
    auto& timer = timers_[id];
    if (!timer) {
        timer = std::make_unique<wxTimer>(this, id);
    }
    // wxTimer takes a positive int; the longest interval of the loop is 24 hours.
    const int interval = static_cast<int>(std::clamp<uint32_t>(ms, 1, 0x7FFFFFFF));
    timer->Start(interval,
                 kind == controller::TimerKind::OneShot ? wxTIMER_ONE_SHOT : wxTIMER_CONTINUOUS);
}

void WxTimerHost::KillTimer(int id) {
    if (auto it = timers_.find(id); it != timers_.end()) {
        it->second->Stop();
    }
    // A kill also drops an expiry of that id still waiting for its turn.
    std::erase(deferred_, id);
}

void WxTimerHost::KillAll() {
    for (auto& [id, timer] : timers_) {
        timer->Stop();
    }
    deferred_.clear();
}

bool WxTimerHost::IsArmed(int id) const {
    const auto it = timers_.find(id);
    return it != timers_.end() && it->second->IsRunning();
}

int WxTimerHost::Interval(int id) const {
    const auto it = timers_.find(id);
    return it != timers_.end() ? it->second->GetInterval() : 0;
}

void WxTimerHost::OnTimer(wxTimerEvent& event) {
    Fire(event.GetId());
}

void WxTimerHost::Fire(int id) {
    if (running_) {
        if (std::find(deferred_.begin(), deferred_.end(), id) == deferred_.end()) {
            deferred_.push_back(id);
        }
        return;
    }
    running_ = true;
    dispatch_(id);
    while (!deferred_.empty()) {
        const int next = deferred_.front();
        deferred_.erase(deferred_.begin());
        dispatch_(next);
    }
    running_ = false;
}

}  // namespace vw::app
