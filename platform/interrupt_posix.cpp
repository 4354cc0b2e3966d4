// SIGINT and SIGTERM by sigaction: the handler only stores to a lock-free atomic flag, and
// SA_RESETHAND puts the default action back, so a second signal ends the process.
#include <signal.h>

#include <atomic>

#include "platform/interrupt.h"

namespace vw::platform {

namespace {

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int) {
    interrupted.store(true);
}

}  // namespace

bool CatchInterrupt() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0;
}

bool Interrupted() {
    return interrupted.load();
}

}  // namespace vw::platform
