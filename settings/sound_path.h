// Where the sound file named in the settings is.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vw::settings {

// Resolves the SoundFile setting against the program's directory.
// - A value with a drive letter ("C:\Sounds\ding.wav") is used unchanged.
// - With a Windows directory (one with a drive letter or backslashes) the result is the
//   directory's drive and directory followed by the value's directory, file name and extension,
//   with backslashes as separators: "sounds/ding.wav" in "D:\Apps" is "D:\Apps\sounds\ding.wav".
// - Otherwise an absolute path is used unchanged and a relative one is taken relative to the
//   program's directory.
std::string ResolveSoundPath(std::string_view programDirectory, std::string_view soundFile);

// The sound file the SoundFile setting names, for a settings file kept in settingsDirectory: a
// relative value is resolved (as above) against the settings file's folder, where the user keeps
// the settings, which for an installed program is not the program's folder (/usr/bin). When no
// file is there but one is beside the program, that one is taken: a portable copy that kept its
// sound beside the program goes on finding it. A full path is used as it is.
std::string FindSoundFile(const std::filesystem::path& settingsDirectory,
                          const std::filesystem::path& programDirectory,
                          std::string_view soundFile);

}  // namespace vw::settings
