// The command line of velloway-table-server:
//   [--port N] [--seed N] [--noise 0-5] [--log FILE] [--size WIDTHxHEIGHT] and the look
//   (--style NAME, --deck NAME|FILE, --font FILE)
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "table/style.h"

namespace vw::table_server {

struct ServerArgs {
    int port = 8400;  // 0: any free port
    uint32_t seed = 1;
    int32_t noise = 0;
    int32_t variant = -1;  // the look every screen is drawn in, 0..2; -1: a random one each time
    bool hover = false;    // the button under the pointer drawn lighter, with a glow
    int32_t dealMs = 0;    // cards turned one at a time, this many ms apart; 0: at once
    std::string logPath;
    // The picture the page shows: the page with the game at its usual place (the game area
    // ends at 920 x 740).
    platform::Size size{1100, 764};
    // The look asked for, loaded once the command line is read (not for --help).
    table::StyleRequest styleRequest;
    std::shared_ptr<const table::TableStyle> style;
    bool help = false;     // --help or -h: print the usage and do nothing else
    bool version = false;  // --version: print the version and do nothing else
};

std::string ServerUsage();
inline constexpr const char* kServerUsageHead =
    "usage: velloway-table-server [--port N] [--seed N] [--noise 0-5] [--log FILE] "
    "[--size WIDTHxHEIGHT]\n"
    "                             [--variant V] [--hover] [--deal-ms N]\n"
    "                             [--style NAME] [--deck NAME|FILE] [--font FILE]\n"
    "                             [--layout-jitter N] [--layout-seed S]\n"
    "  --port N        port on 127.0.0.1, 0 for any free one (default 8400); one in use is\n"
    "                  refused\n"
    "  --seed N        seed of the practice table (default 1)\n"
    "  --noise A       colour noise over the game, 0..5 per channel (default 0)\n"
    "  --log FILE      write the table's event log to FILE (a regular file or a new path)\n"
    "  --size WxH      size of the served picture, 920x740 to 4096x4096 (default 1100x764)\n"
    "  --variant V     every screen in its look V, 0..2, as a real game shows each screen\n"
    "                  one way (default: a look chosen at random each time)\n"
    "  --hover         draw the button under the pointer lighter, with a glow\n"
    "  --deal-ms N     turn the dealt and drawn cards one at a time, N ms apart, 0..2000\n"
    "                  (default 0: all at once); the game takes no click meanwhile\n"
    "  --version       print the version\n";

// Parses the arguments after the program name; false with a message in *error for an
// unknown option, a missing value, a value that is not a number in range or a look that
// cannot be loaded.
bool ParseServerArgs(const std::vector<std::string>& args, ServerArgs* out, std::string* error);

}  // namespace vw::table_server
