// The choice of backend on Windows: the Win32 desktop unless the simulated one is asked for.
#include <utility>

#include "platform/select.h"
#include "platform/select_common.h"
#include "platform/system_clock.h"
#include "platform/win32/win32_desktop.h"

namespace vw::platform {

// An empty request means Win32. The names are matched exactly, and `error`, which may be null, is
// written only when the request is refused.
std::optional<BackendKind> ChooseBackend(const std::string& requested,
                                         const std::string& /*display*/, std::string* error) {
    if (requested == "sim")
        return BackendKind::Sim;
    if (requested.empty() || requested == "win32")
        return BackendKind::Win32;
    if (error)
        *error = requested == "x11"
                     ? "the X11 desktop is not available on Windows: use win32 or sim"
                     : "unknown desktop \"" + requested + "\": use win32 or sim";
    return std::nullopt;
}

std::optional<PlatformBackend> CreatePlatform(std::string* error, const std::string& requested) {
    // A request passed in wins over RequestedDesktop(); if both are empty, ChooseBackend settles
    // on Win32.
    const std::string asked = requested.empty() ? RequestedDesktop() : requested;
    const std::optional<BackendKind> kind = ChooseBackend(asked, "", error);
    if (!kind)
        return std::nullopt;

    if (*kind == BackendKind::Sim)
        return SimBackend();
    PlatformBackend backend;
    backend.kind = *kind;
    std::unique_ptr<win32::Win32Desktop> desktop = win32::Win32Desktop::Open(error);
    if (!desktop)
        return std::nullopt;
    // The plain pointer is taken before the move below empties `desktop`. Moving a unique_ptr
    // leaves the object where it is, so the pointer stays good for as long as backend.desktop owns
    // it.
    backend.win32Desktop = desktop.get();
    backend.clock = std::make_unique<SystemClock>();
    backend.desktop = std::move(desktop);
    return backend;
}

// With no Win32 desktop in the backend the handler is dropped without a report.
void SetMessageBoxHandler(PlatformBackend& backend, MessageBoxHandler show) {
    if (backend.win32Desktop != nullptr)
        backend.win32Desktop->SetMessageBoxHandler(std::move(show));
}

}  // namespace vw::platform
