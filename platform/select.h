// Chooses the desktop backend once at start-up: the system's own desktop (X11 whenever a
// display is there; Win32 on Windows), the simulated one only when asked for by name
// (VELLOWAY_DESKTOP=sim, or a setting), never as a silent stand-in for a missing display.
// select.cpp is the choice on Linux, win32/select_win32.cpp the one on Windows.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/desktop.h"

namespace vw::platform {

namespace sim {
class SimDesktop;
class VirtualClock;
}  // namespace sim
namespace x11 {
class X11Desktop;
}  // namespace x11
namespace win32 {
class Win32Desktop;
}  // namespace win32

enum class BackendKind { X11, Sim, Win32 };

// `requested` is the asked-for backend ("", "x11" or "sim"; on Windows "", "win32" or "sim"),
// `display` the X display name ("" when there is none; not looked at on Windows). Nothing, with
// one line in *error, when the request cannot be met.
std::optional<BackendKind> ChooseBackend(const std::string& requested, const std::string& display,
                                         std::string* error);

struct PlatformBackend {
    BackendKind kind = BackendKind::X11;
    // The clock comes first so that it outlives the desktop that listens to it.
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Desktop> desktop;
    // The same objects by their own type, for whoever arranges them (the headless runner puts
    // the practice table on the simulated desktop). Null for the backend not chosen.
    sim::SimDesktop* simDesktop = nullptr;
    sim::VirtualClock* virtualClock = nullptr;
    x11::X11Desktop* x11Desktop = nullptr;
    win32::Win32Desktop* win32Desktop = nullptr;
};

// Makes the backend asked for by `requested`, or by $VELLOWAY_DESKTOP when `requested` is
// empty: the X11 (on Windows the Win32) desktop with the system clock, or an empty simulated
// 1280 x 1024 screen with a virtual clock. Nothing, with one line in *error, when it cannot be
// made.
std::optional<PlatformBackend> CreatePlatform(std::string* error,
                                              const std::string& requested = "");

using MessageBoxHandler = std::function<void(const std::string& text, const std::string& caption)>;

// Shows the desktop's message boxes through `show` (the application's own dialog) instead of
// on standard error. The simulated desktop keeps them in its log.
void SetMessageBoxHandler(PlatformBackend& backend, MessageBoxHandler show);

}  // namespace vw::platform
