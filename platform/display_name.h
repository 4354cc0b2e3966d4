// The X display the program works on, named by $DISPLAY. This is the one place that reads it.
#pragma once

#include <string>

namespace vw::platform {

// The display named by $DISPLAY, read afresh on each call; empty when it is not set.
std::string DisplayName();

}  // namespace vw::platform
