/*
 * Copies the DISPLAY environment variable into a string, mapping unset to empty.
 */
#include "platform/display_name.h"

#include <cstdlib>

namespace vw::platform {

std::string DisplayName() {
    const char* name = std::getenv("DISPLAY");
    return name == nullptr ? std::string() : std::string(name);
}

}  // namespace vw::platform
