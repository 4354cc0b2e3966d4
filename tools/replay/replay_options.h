// velloway-replay's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/replay/replay_run.h"

namespace vw::replay {

struct CommandLine {
    ReplayOptions options;
    std::string logFile;  // where the table's event log goes; empty for none
    // The look asked for (--style, --deck, --font); loaded into options.style.
    table::StyleRequest styleRequest;
    // The template folder asked for (--templates); loaded into options.templates.
    std::filesystem::path templateFolder;
    bool help = false;
    bool version = false;  // --version: print the version and do nothing else
};

// The options, or nothing with `error` saying which argument is wrong.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);
std::string Usage();

}  // namespace vw::replay
