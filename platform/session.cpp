#include "platform/session.h"

#include <cstdlib>

namespace vw::platform {

bool IsWaylandSession(const char* waylandDisplay, const char* sessionType, std::string* why) {
    if (waylandDisplay != nullptr && waylandDisplay[0] != '\0') {
        *why = std::string("WAYLAND_DISPLAY=") + waylandDisplay;
        return true;
    }
    if (sessionType != nullptr && std::string(sessionType) == "wayland") {
        *why = "XDG_SESSION_TYPE=wayland";
        return true;
    }
    why->clear();
    return false;
}

SessionFacts ReadSessionFacts() {
    SessionFacts facts;
    facts.wayland = IsWaylandSession(std::getenv("WAYLAND_DISPLAY"),
                                     std::getenv("XDG_SESSION_TYPE"), &facts.waylandWhy);
    facts.processes = RunningProcesses();
    return facts;
}

}  // namespace vw::platform
