// The play loop's timers as wxWidgets timers: one wxTimer per timer id, one-shot or periodic,
// every expiry handed to one dispatcher on the user-interface thread.
//
// An expiry never runs while another handler of this host is still running: a handler that
// waits in a nested event loop (a message box) would otherwise let the next expiry in. Such
// an expiry is kept, once per id, and handed over as soon as the running handler returns.
#pragma once

#include <wx/event.h>
#include <wx/timer.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "controller/timer_host.h"

namespace vw::app {

class WxTimerHost : public wxEvtHandler, public controller::TimerHost {
  public:
    using Dispatcher = std::function<void(int id)>;

    explicit WxTimerHost(Dispatcher dispatch);
    ~WxTimerHost() override;
    WxTimerHost(const WxTimerHost&) = delete;
    WxTimerHost& operator=(const WxTimerHost&) = delete;

    void SetTimer(int id, uint32_t ms, controller::TimerKind kind) override;
    void KillTimer(int id) override;
    // Stops every timer (the window is closing).
    void KillAll();

    bool IsArmed(int id) const;
    // The interval the timer was last armed with; 0 when it never was.
    int Interval(int id) const;

    // Hands one expiry of `id` to the dispatcher, by the rule above.
    void Fire(int id);

  private:
    void OnTimer(wxTimerEvent& event);

    Dispatcher dispatch_;
    std::map<int, std::unique_ptr<wxTimer>> timers_;
    bool running_ = false;
    std::vector<int> deferred_;
};

}  // namespace vw::app
