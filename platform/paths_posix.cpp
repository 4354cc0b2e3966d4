// The program's folder, the user's configuration folder and write access on POSIX.
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/paths.h"

namespace vw::platform {

namespace fs = std::filesystem;

fs::path ProgramDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty())
        return fs::current_path(ec);
    return exe.parent_path();
}

fs::path UserConfigDirectory() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return fs::path(xdg) / "velloway";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return fs::path(home) / ".config" / "velloway";
    return fs::path(".config") / "velloway";
}

bool IsDirectoryWritable(const fs::path& dir) {
    return ::access(dir.c_str(), W_OK | X_OK) == 0;
}

}  // namespace vw::platform
