// Where the play controller's timers live: the main window in the program, a virtual timer
// host in tests and the headless runner. Every expiry is handed to PlayController::OnTimer on
// the user-interface thread, one at a time and never while another handler runs.
#pragma once

#include <cstdint>

#include "controller/timers.h"

namespace vw::controller {

class TimerHost {
  public:
    virtual ~TimerHost() = default;
    // Arms timer `id` to fire `ms` milliseconds from now; a timer already armed under that id
    // is replaced.
    virtual void SetTimer(int id, uint32_t ms, TimerKind kind) = 0;
    // Disarms timer `id`; harmless when it is not armed.
    virtual void KillTimer(int id) = 0;
};

}  // namespace vw::controller
