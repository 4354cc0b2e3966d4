// The choice of backend on Windows: the Win32 desktop unless the simulated one is asked for.
#include <cstdlib>
#include <utility>

#include "platform/select.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/virtual_clock.h"
#include "platform/system_clock.h"
#include "platform/win32/win32_desktop.h"

namespace vw::platform {

namespace {
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}
}  // namespace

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
    const std::string asked = requested.empty() ? Environment("VELLOWAY_DESKTOP") : requested;
    const std::optional<BackendKind> kind = ChooseBackend(asked, "", error);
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
    std::unique_ptr<win32::Win32Desktop> desktop = win32::Win32Desktop::Open(error);
    if (!desktop)
        return std::nullopt;
    backend.win32Desktop = desktop.get();
    backend.clock = std::make_unique<SystemClock>();
    backend.desktop = std::move(desktop);
    return backend;
}

void SetMessageBoxHandler(PlatformBackend& backend, MessageBoxHandler show) {
    if (backend.win32Desktop != nullptr)
        backend.win32Desktop->SetMessageBoxHandler(std::move(show));
}

}  // namespace vw::platform
