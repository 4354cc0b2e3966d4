// The command line of velloway-table: --seed N, --zoom PERCENT, --log FILE, --noise N.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vw::table {

struct TableArgs {
    uint32_t seed = 1;
    int32_t zoomPercent = 100;
    int32_t noise = 0;
    std::string logPath;
};

// Parses the arguments after the program name; false with a message in *error for an
// unknown option, a missing value or a value that is not a number in range.
bool ParseTableArgs(const std::vector<std::string>& args, TableArgs* out, std::string* error);

}  // namespace vw::table
