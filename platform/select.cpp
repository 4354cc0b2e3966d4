#include "platform/select.h"

#include <cstdlib>
#include <utility>

#include "platform/display_name.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/virtual_clock.h"
#include "platform/system_clock.h"
#include "platform/x11/x11_desktop.h"

namespace vw::platform {

namespace {
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}
}  // namespace

std::optional<BackendKind> ChooseBackend(const std::string& requested, const std::string& display,
                                         std::string* error) {
    if (requested == "sim")
        return BackendKind::Sim;
    if (requested.empty() || requested == "x11") {
        if (!display.empty())
            return BackendKind::X11;
        if (error)
            *error =
                "no X display: DISPLAY is not set (VELLOWAY_DESKTOP=sim selects the "
                "simulated desktop)";
        return std::nullopt;
    }
    if (error)
        *error = "unknown desktop \"" + requested + "\": use x11 or sim";
    return std::nullopt;
}

std::optional<PlatformBackend> CreatePlatform(std::string* error, const std::string& requested) {
    const std::string asked = requested.empty() ? Environment("VELLOWAY_DESKTOP") : requested;
    const std::string display = DisplayName();
    const std::optional<BackendKind> kind = ChooseBackend(asked, display, error);
    if (!kind)
        return std::nullopt;

    PlatformBackend backend;
    backend.kind = *kind;
    if (*kind == BackendKind::Sim) {
        auto clock = std::make_unique<sim::VirtualClock>();
        auto desktop = std::make_unique<sim::SimDesktop>(Size{1280, 1024}, clock.get());
        backend.virtualClock = clock.get();
        backend.simDesktop = desktop.get();
        backend.clock = std::move(clock);
        backend.desktop = std::move(desktop);
        return backend;
    }
    std::unique_ptr<x11::X11Desktop> desktop = x11::X11Desktop::Open(display, error);
    if (!desktop)
        return std::nullopt;
    backend.x11Desktop = desktop.get();
    backend.clock = std::make_unique<SystemClock>();
    backend.desktop = std::move(desktop);
    return backend;
}

void SetMessageBoxHandler(PlatformBackend& backend, MessageBoxHandler show) {
    if (backend.x11Desktop != nullptr) {
        backend.x11Desktop->SetMessageBoxHandler(std::move(show));
    }
}

}  // namespace vw::platform
