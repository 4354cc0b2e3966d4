// What the backend choice of every system shares: the asked-for backend's name from the
// environment, and the simulated backend, which is the same on every system.
#pragma once

#include <string>

#include "platform/select.h"

namespace vw::platform {

// $VELLOWAY_DESKTOP, or "" when it is not set.
std::string RequestedDesktop();

// An empty simulated 1280 x 1024 screen with a virtual clock.
PlatformBackend SimBackend();

}  // namespace vw::platform
