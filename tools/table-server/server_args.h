// The command line of velloway-table-server:
//   [--port N] [--seed N] [--noise 0-5] [--log FILE] [--size WIDTHxHEIGHT]
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace vw::table_server {

struct ServerArgs {
    int port = 8400;  // 0: any free port
    uint32_t seed = 1;
    int32_t noise = 0;
    std::string logPath;
    // The picture the page shows: the page with the game at its usual place (the game area
    // ends at 920 x 740).
    platform::Size size{1100, 764};
};

inline constexpr const char* kServerUsage =
    "usage: velloway-table-server [--port N] [--seed N] [--noise 0-5] [--log FILE] "
    "[--size WIDTHxHEIGHT]";

// Parses the arguments after the program name; false with a message in *error for an
// unknown option, a missing value or a value that is not a number in range.
bool ParseServerArgs(const std::vector<std::string>& args, ServerArgs* out, std::string* error);

}  // namespace vw::table_server
