// Where the sound file named in the settings is.
#pragma once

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

}  // namespace vw::settings
