// The command line of velloway-sim.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "table/style.h"
#include "tools/common/template_folder.h"

namespace vw::sim {

struct SimOptions {
    uint32_t seed = 1;
    // Stop after this many hands, or after this many minutes of virtual time (one of the two).
    int32_t hands = 100;
    std::optional<int32_t> minutes;
    int32_t speed = 3;  // PlaySpeed, 1..10
    int32_t bet = 0;    // betper, 0..12
    // The hold strategy (--strategy rule|best): settings::kStrategyRuleTable or kStrategyBestHold.
    int32_t strategy = 0;
    // Which of its looks every screen shows (0 to 2); -1 draws one on every screen change.
    int32_t variant = -1;
    // The table lights the button under the pointer (--hover) and turns the new cards one at a
    // time, this many ms apart (--deal-ms; 0 at once).
    bool hover = false;
    int32_t dealMs = 0;
    std::string logFile;
    // The table's look (--style, --deck, --font), loaded once the command line is read.
    table::StyleRequest styleRequest;
    std::shared_ptr<const table::TableStyle> style;
    // The reader's templates, glyph table and colours (--templates); the built-in set by
    // default. Loaded once the command line is read.
    std::string templateFolder;
    tools::TemplateFolder templates;
    bool help = false;
    bool version = false;  // --version: print the version and do nothing else
};

// The usage text, one option a line.
std::string SimUsage();

// Parses the arguments after the program name. On a bad option the answer is empty and
// `error` says what is wrong.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace vw::sim
