// The command line of velloway-play.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vw::play {

struct PlayOptions {
    // Stop after this many hands; none: play until interrupted.
    std::optional<int32_t> hands;
    // The settings file to read instead of the user's.
    std::filesystem::path settingsFile;
    // Where the per-hand lines are written as well.
    std::filesystem::path logFile;
    // How long to look for the game before giving up.
    int32_t findSeconds = 20;
    bool help = false;
    bool version = false;
};

std::string PlayUsage();

// The options `args` (without the program name) ask for; nothing with a sentence in `error`
// when they cannot be used.
std::optional<PlayOptions> ParsePlayOptions(const std::vector<std::string>& args,
                                            std::string& error);

}  // namespace vw::play
