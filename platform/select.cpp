#include "platform/select.h"

#include <utility>

#include "platform/display_name.h"
#include "platform/select_common.h"
#include "platform/system_clock.h"
#include "platform/x11/x11_desktop.h"

namespace vw::platform {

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
    const std::string asked = requested.empty() ? RequestedDesktop() : requested;
    const std::string display = DisplayName();
    const std::optional<BackendKind> kind = ChooseBackend(asked, display, error);
    if (!kind)
        return std::nullopt;

    if (*kind == BackendKind::Sim)
        return SimBackend();
    PlatformBackend backend;
    backend.kind = *kind;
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
