// The other side of the interrupt test: a console program that catches the interrupt and sends
// itself Ctrl+C twice on its own console. Two handlers of its own surround the one under test:
// one called before it counts the events, one called after it, which the system only reaches
// when the handler under test passes the event on, notes which event that was. Exit code 0
// when the first event was taken and the second passed on; otherwise the step that failed.
#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/interrupt.h"

namespace {

constexpr int kCannotCatch = 1;
constexpr int kFlagSetEarly = 2;
constexpr int kCannotSend = 3;
constexpr int kFirstNotTaken = 4;
constexpr int kSecondNotPassedOn = 5;
constexpr int kFirstPassedOn = 6;

std::atomic<int> events{0};        // events seen by the handler called first
std::atomic<int> passedOnMask{0};  // bit n: event n reached the handler called last

BOOL WINAPI CountEvent(DWORD) {
    events.fetch_add(1);
    return FALSE;
}

BOOL WINAPI NotePassedOn(DWORD) {
    // Keeps the process alive: this stands where the system's handler would end it.
    passedOnMask.fetch_or(1 << events.load());
    return TRUE;
}

// Each event's handlers run on a thread the system makes for it: wait, bounded, until they have.
template <typename Done>
bool WaitFor(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

int main() {
    // Handlers are called from the one added last: CountEvent, the one under test, NotePassedOn.
    if (!SetConsoleCtrlHandler(NotePassedOn, TRUE) || !vw::platform::CatchInterrupt() ||
        !SetConsoleCtrlHandler(CountEvent, TRUE))
        return kCannotCatch;
    if (vw::platform::Interrupted())
        return kFlagSetEarly;
    // Group 0: every process on this console, which is this one alone.
    if (!GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0))
        return kCannotSend;
    if (!WaitFor([] { return vw::platform::Interrupted(); }))
        return kFirstNotTaken;
    if (!GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0))
        return kCannotSend;
    // The events' threads take turns, so once the second has passed on, the first is done.
    if (!WaitFor([] { return (passedOnMask.load() & (1 << 2)) != 0; }))
        return kSecondNotPassedOn;
    return passedOnMask.load() == (1 << 2) ? 0 : kFirstPassedOn;
}
