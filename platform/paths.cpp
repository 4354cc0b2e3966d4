// Where the program's files belong, from the system's answers in paths_posix.cpp or
// paths_win32.cpp.
#include "platform/paths.h"

#include <system_error>

namespace vw::platform {

namespace fs = std::filesystem;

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
