// Chooses the desktop backend once at start-up: the X11 desktop whenever a display is there,
// the simulated one only when asked for by name (VELLOWAY_DESKTOP=sim, or a setting), never
// as a silent stand-in for a missing display.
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

enum class BackendKind { X11, Sim };

// `requested` is the asked-for backend ("", "x11" or "sim"), `display` the X display name ("" when
// there is none). Nothing, with one line in *error, when the request cannot be met.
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
};

// Makes the backend asked for by `requested`, or by $VELLOWAY_DESKTOP when `requested` is
// empty: the X11 desktop with the system clock, or an empty simulated 1280 x 1024 screen with
// a virtual clock. Nothing, with one line in *error, when it cannot be made.
std::optional<PlatformBackend> CreatePlatform(std::string* error,
                                              const std::string& requested = "");

using MessageBoxHandler = std::function<void(const std::string& text, const std::string& caption)>;

// Shows the desktop's message boxes through `show` (the application's own dialog) instead of
// on standard error. The simulated desktop keeps them in its log.
void SetMessageBoxHandler(PlatformBackend& backend, MessageBoxHandler show);

}  // namespace vw::platform
