// The desktop session around the program and the programs running in it: what the diagnosis
// needs to tell a browser that the X display cannot see (one that runs as a Wayland client).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vw::platform {

struct ProcessInfo {
    int64_t id = 0;
    // The executable's short name as the system keeps it (Linux cuts it to 15 characters).
    std::string name;
    friend bool operator==(const ProcessInfo&, const ProcessInfo&) = default;
};

struct SessionFacts {
    // A Wayland session: WAYLAND_DISPLAY is set, or XDG_SESSION_TYPE is "wayland". `waylandWhy`
    // names the variable that says so ("WAYLAND_DISPLAY=wayland-0").
    bool wayland = false;
    std::string waylandWhy;
    // Every process the program can see; none where the system offers no list.
    std::vector<ProcessInfo> processes;
};

// The session as this program's environment and the system show it now.
SessionFacts ReadSessionFacts();

// The same from given environment values (null for a variable that is not set): the rule
// itself, for tests.
bool IsWaylandSession(const char* waylandDisplay, const char* sessionType, std::string* why);

// Every process the program can see: on Linux the entries of /proc, each with its comm name
// (a process that ends while it is read is left out); elsewhere none.
std::vector<ProcessInfo> RunningProcesses();

}  // namespace vw::platform
