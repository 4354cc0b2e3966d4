// The program's command line: velloway [--config FILE] [--help] [--version].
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
};

// The options of the arguments (without the program name); nothing, with a sentence in
// *error, for an unknown option or a --config without a file.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* error);

// The usage text of --help.
std::string Usage();

}  // namespace vw::app
