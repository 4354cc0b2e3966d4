#include "platform/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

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

bool IsInstalledProgram(const fs::path& programDirectory) {
    std::error_code ec;
    return programDirectory.filename() == "bin" &&
           fs::is_directory(programDirectory / ".." / "share" / "velloway", ec);
}

fs::path ProgramFilePathIn(const fs::path& programDirectory, const std::string& fileName) {
    if (IsInstalledProgram(programDirectory))
        return UserConfigDirectory() / fileName;
    const fs::path beside = programDirectory / fileName;
    std::error_code ec;
    if (fs::exists(beside, ec) || IsDirectoryWritable(programDirectory))
        return beside;
    return UserConfigDirectory() / fileName;
}

fs::path ProgramFilePath(const std::string& fileName) {
    return ProgramFilePathIn(ProgramDirectory(), fileName);
}

}  // namespace vw::platform
