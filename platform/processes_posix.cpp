// The processes of a Linux system, from /proc.
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/session.h"

namespace vw::platform {

std::vector<ProcessInfo> RunningProcesses() {
    std::vector<ProcessInfo> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string id = entry.path().filename().string();
        if (id.empty() || id.size() > 18 || id.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // comm is one short line; a process gone meanwhile has none.
        std::ifstream comm(entry.path() / "comm");
        std::string name;
        if (!comm || !std::getline(comm, name) || name.empty())
            continue;
        out.push_back({std::stoll(id), name.substr(0, 64)});
    }
    return out;
}

}  // namespace vw::platform
