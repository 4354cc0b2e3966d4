// The program's command line: velloway [--config FILE] [--help] [--version] [--help-page]
// [--diagnose].
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vw::app {

struct CommandLine {
    // The settings file to use instead of the program's own; empty: the program's own.
    std::filesystem::path configFile;
    bool help = false;
    bool version = false;
    // Print where the help page that Help > Instructions opens is, and do nothing else.
    bool helpPage = false;
    // Print why the game is or is not found, without opening a window, and exit with 0 when it
    // is found and wholly visible, 1 when not.
    bool diagnose = false;
};

// The options of the arguments (without the program name); nothing, with a sentence in
// *error, for an unknown option or a --config without a file.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* error);

// What is wrong with the settings file given with --config, as a sentence naming it; empty when
// there is none or it can be used (see settings::ProfileFileProblem). The program does not
// start with a settings file it could neither read nor replace.
std::string ConfigFileProblem(const CommandLine& line);

// The usage text of --help.
std::string Usage();

// The one line of --version: the program's name and version.
std::string VersionLine();

}  // namespace vw::app
