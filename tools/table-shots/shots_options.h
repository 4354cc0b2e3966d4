// velloway-table-shots' command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "table/style.h"
#include "tools/table-shots/shot_script.h"
#include "tools/table-shots/table_shots.h"

namespace vw::tableshots {

struct CommandLine {
    ScriptOptions script;  // the look loaded into script.style
    PageSpec page;
    table::StyleRequest styleRequest;
    std::filesystem::path folder;
    bool help = false;
    bool version = false;  // --version: print the version and do nothing else
};

std::string Usage();
// The options, or nothing with `error` saying which argument is wrong or why the look
// cannot be loaded.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

}  // namespace vw::tableshots
