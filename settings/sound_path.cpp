/*
 * Turns the SoundFile setting into a path and chooses between two candidate folders.
 * ResolveSoundPath works on text alone: the look of the strings, not the system it runs on,
 * decides whether Windows or slash rules apply. FindSoundFile calls it once per folder and is the
 * only part that looks at the disk.
 */
#include "settings/sound_path.h"

#include <algorithm>
#include <system_error>

namespace vw::settings {

namespace {

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// For "D:/Apps" and "sounds/ding.wav", dir becomes "D:\Apps\", which splits into "D:" and
// "\Apps\"; soundDir is "sounds\", and the joined result is "D:\Apps\sounds\ding.wav".
std::string ResolveWindows(std::string_view programDirectory, std::string_view soundFile) {
    // The directory with backslashes only, ending in exactly one, no doubled separators.
    std::string dir(programDirectory);
    std::replace(dir.begin(), dir.end(), '/', '\\');
    dir += '\\';
    for (size_t at; (at = dir.find("\\\\")) != std::string::npos;)
        dir.erase(at, 1);

    const std::string drive = HasDrive(dir) ? dir.substr(0, 2) : std::string();
    const std::string dirPart = dir.substr(drive.size());

    // The sound file's directory is everything up to its last separator.
    const size_t lastSep = soundFile.find_last_of("\\/");
    const size_t nameStart = lastSep == std::string_view::npos ? 0 : lastSep + 1;
    std::string soundDir(soundFile.substr(0, nameStart));
    std::replace(soundDir.begin(), soundDir.end(), '/', '\\');

    return drive + dirPart + soundDir + std::string(soundFile.substr(nameStart));
}

}  // namespace

std::string ResolveSoundPath(std::string_view programDirectory, std::string_view soundFile) {
    if (HasDrive(soundFile))
        return std::string(soundFile);
    if (HasDrive(programDirectory) || programDirectory.find('\\') != std::string_view::npos) {
        return ResolveWindows(programDirectory, soundFile);
    }
    if (!soundFile.empty() && soundFile.front() == '/')
        return std::string(soundFile);
    // Joined with '/' whatever the system's own separator is.
    std::string path(programDirectory);
    // An empty directory gets no slash, which would turn a relative name into an absolute one.
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path.append(soundFile);
}

std::string FindSoundFile(const std::filesystem::path& settingsDirectory,
                          const std::filesystem::path& programDirectory,
                          std::string_view soundFile) {
    std::string inSettings = ResolveSoundPath(settingsDirectory.string(), soundFile);
    std::string besideProgram = ResolveSoundPath(programDirectory.string(), soundFile);
    if (inSettings == besideProgram)
        return inSettings;
    std::error_code ec;
    // The copy beside the program wins only if it exists and the first does not; with neither
    // present the settings path is returned. Passing ec keeps a failed check from throwing, so it
    // counts as not found.
    if (!std::filesystem::is_regular_file(inSettings, ec) &&
        std::filesystem::is_regular_file(besideProgram, ec))
        return besideProgram;
    return inSettings;
}

}  // namespace vw::settings
