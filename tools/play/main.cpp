// velloway-play: the play controller, screen reader and engine playing the game on the real
// desktop from a console, with auto-play switched on at start; no toolkit.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "core/version.h"
#include "platform/interrupt.h"
#include "platform/output_file.h"
#include "platform/select.h"
#include "tools/play/play_options.h"
#include "tools/play/play_run.h"

namespace {

int BadArguments(const std::string& error) {
    std::cerr << "velloway-play: " << error << '\n' << vw::play::PlayUsage();
    return vw::play::kBadArguments;
}

}  // namespace

// The arguments and the files they name are checked before the desktop is opened, and trouble
// there answers kBadArguments. From then on a failure answers kNotPlayed.
int main(int argc, char** argv) {
    using namespace vw;
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = play::ParsePlayOptions(args, error);
    if (!options) {
        return BadArguments(error);
    }
    if (options->help) {
        std::cout << play::PlayUsage();
        return play::kPlayed;
    }
    if (options->version) {
        std::cout << "velloway-play " << kVersion << '\n';
        return play::kPlayed;
    }
    std::error_code ec;
    // With an error code passed in, a path that cannot be examined counts as not being a regular
    // file instead of throwing. An empty path means the option was not given.
    if (!options->settingsFile.empty() &&
        !std::filesystem::is_regular_file(options->settingsFile, ec)) {
        return BadArguments("the settings file '" + options->settingsFile.string() +
                            "' is not there or is not a regular file");
    }
    platform::OutputFile log;
    // Opening the log now makes a path that cannot be written show before any hand is played.
    if (!options->logFile.empty() && !log.Open(options->logFile, &error)) {
        return BadArguments("cannot write the log file '" + options->logFile.string() +
                            "': " + error);
    }

    auto backend = platform::CreatePlatform(&error);
    if (!backend) {
        std::cerr << "velloway-play: " << error << '\n';
        return play::kNotPlayed;
    }
    if (backend->kind == platform::BackendKind::Sim) {
        std::cerr << "velloway-play: plays on the real desktop only; velloway-sim plays on the "
                     "simulated one\n";
        return play::kNotPlayed;
    }
    // Only a warning: play goes on, but Ctrl+C then does not reach the orderly end inside RunPlay.
    if (!platform::CatchInterrupt()) {
        std::cerr << "velloway-play: Ctrl+C cannot be caught; it will end play at once\n";
    }
    // RunPlay asks the callback between naps and timer expiries, and takes a null log to mean that
    // hand lines go to the console alone.
    int status = play::RunPlay(*options, *backend->desktop, *backend->clock,
                               [] { return platform::Interrupted(); },
                               {std::cout, std::cerr, log.IsOpen() ? &log : nullptr});
    // A log that fails to close turns even a played run into kNotPlayed, so a caller does not take
    // an incomplete log for a complete one.
    if (log.IsOpen() && !log.Close(&error)) {
        std::cerr << "velloway-play: writing the log file '" << options->logFile.string()
                  << "' failed: " << error << '\n';
        status = play::kNotPlayed;
    }
    return status;
}
