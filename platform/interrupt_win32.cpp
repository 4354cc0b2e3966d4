// Ctrl+C and Ctrl+Break by a console control handler, which runs on a thread of its own: it
// only stores to an atomic flag. The first Ctrl+C or Ctrl+Break is
// taken; after that the handler answers FALSE, so the next one ends the process as usual.
#include <windows.h>

#include <atomic>

#include "platform/interrupt.h"

namespace vw::platform {

namespace {

std::atomic<bool> interrupted{false};

BOOL WINAPI OnConsoleControl(DWORD type) {
    switch (type) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
            return interrupted.exchange(true) ? FALSE : TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

bool CatchInterrupt() {
    return SetConsoleCtrlHandler(OnConsoleControl, TRUE) != 0;
}

bool Interrupted() {
    return interrupted.load();
}

}  // namespace vw::platform
