// The command line of velloway-table: --seed N, --zoom PERCENT, --log FILE, --noise N, --hover,
// --deal-ms N, the look (--style, --deck, --font, --layout-jitter, --layout-seed), --help,
// --version.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "table/style.h"

namespace vw::table {

struct TableArgs {
    uint32_t seed = 1;
    int32_t zoomPercent = 100;
    int32_t noise = 0;
    bool hover = false;
    int32_t dealMs = 0;
    std::string logPath;
    // The look asked for, loaded once the command line is read (not for --help).
    StyleRequest styleRequest;
    std::shared_ptr<const TableStyle> style;
    bool help = false;     // --help or -h: print the usage and do nothing else
    bool version = false;  // --version: print the version and do nothing else
};

std::string TableUsage();
inline constexpr const char* kTableUsageHead =
    "usage: velloway-table [--seed N] [--zoom PERCENT] [--noise 0-5] [--log FILE]\n"
    "                      [--hover] [--deal-ms N]\n"
    "                      [--style NAME] [--deck NAME|FILE] [--font FILE]\n"
    "                      [--layout-jitter N] [--layout-seed S]\n"
    "  --seed N        seed of the practice table (default 1)\n"
    "  --zoom PERCENT  zoom of the page, 10..500 (default 100); Ctrl+0, Ctrl+plus and\n"
    "                  Ctrl+minus change it in the window\n"
    "  --noise A       colour noise over the game, 0..5 per channel (default 0)\n"
    "  --log FILE      write the table's event log to FILE (a regular file or a new path)\n"
    "  --hover         draw the button under the pointer lighter, with a glow\n"
    "  --deal-ms N     turn the dealt and drawn cards one at a time, N ms apart, 0..2000\n"
    "                  (default 0: all at once); the game takes no click meanwhile\n"
    "  --version       print the version\n";

// Parses the arguments after the program name; false with a message in *error for an
// unknown option, a missing value, a value that is not a number in range or a look that
// cannot be loaded.
bool ParseTableArgs(const std::vector<std::string>& args, TableArgs* out, std::string* error);

}  // namespace vw::table
