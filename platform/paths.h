// Where the program's files live on this system.
#pragma once

#include <filesystem>

namespace vw::platform {

// The directory of the running program (of /proc/self/exe); the current directory when it
// cannot be read.
std::filesystem::path ProgramDirectory();

// The per-user configuration directory of Velloway: $XDG_CONFIG_HOME/velloway, else
// ~/.config/velloway. It is not created here.
std::filesystem::path UserConfigDirectory();

// Whether files can be created in the directory.
bool IsDirectoryWritable(const std::filesystem::path& dir);

// Where a file of the program belongs: beside the program when that directory is writable or
// the file is already there, otherwise in the user configuration directory (created on demand
// by whoever writes).
std::filesystem::path ProgramFilePath(const std::string& fileName);

}  // namespace vw::platform
