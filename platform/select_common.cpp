#include "platform/select_common.h"

#include <cstdlib>
#include <memory>

#include "platform/sim/sim_desktop.h"
#include "platform/sim/virtual_clock.h"

namespace vw::platform {

std::string RequestedDesktop() {
    const char* value = std::getenv("VELLOWAY_DESKTOP");
    return value == nullptr ? std::string() : std::string(value);
}

PlatformBackend SimBackend() {
    PlatformBackend backend;
    backend.kind = BackendKind::Sim;
    auto clock = std::make_unique<sim::VirtualClock>();
    auto desktop = std::make_unique<sim::SimDesktop>(Size{1280, 1024}, clock.get());
    backend.virtualClock = clock.get();
    backend.simDesktop = desktop.get();
    backend.clock = std::move(clock);
    backend.desktop = std::move(desktop);
    return backend;
}

}  // namespace vw::platform
