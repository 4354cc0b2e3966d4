// Windows has no Wayland session to tell apart, so the diagnosis asks for no process list.
#include "platform/session.h"

namespace vw::platform {

std::vector<ProcessInfo> RunningProcesses() {
    return {};
}

}  // namespace vw::platform
