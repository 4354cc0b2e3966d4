// Where the program's files live on this system.
#pragma once

#include <filesystem>

namespace vw::platform {

// The directory of the running program (of /proc/self/exe; of the program file on Windows); the
// current directory when it cannot be read.
std::filesystem::path ProgramDirectory();

// The per-user configuration directory of Velloway: $XDG_CONFIG_HOME/velloway, else
// ~/.config/velloway; on Windows %APPDATA%\Velloway. It is not created here.
std::filesystem::path UserConfigDirectory();

// Whether files can be created in the directory (on Windows by creating one, which is deleted
// at once).
bool IsDirectoryWritable(const std::filesystem::path& dir);

// Whether the program in `programDirectory` is installed: it runs from <prefix>/bin with its
// shared files in <prefix>/share/velloway.
bool IsInstalledProgram(const std::filesystem::path& programDirectory);

// Where a file of the program in `programDirectory` belongs. An installed program keeps its
// files in the user configuration directory: its bin folder belongs to the system, even where
// it can be written (as root can). Otherwise beside the program when that directory is
// writable or the file is already there, else in the user configuration directory. The user
// configuration directory is created on demand by whoever writes.
std::filesystem::path ProgramFilePathIn(const std::filesystem::path& programDirectory,
                                        const std::string& fileName);

// ProgramFilePathIn for the running program.
std::filesystem::path ProgramFilePath(const std::string& fileName);

}  // namespace vw::platform
