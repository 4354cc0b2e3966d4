/*
 * Parses bounded whole numbers and answers the arguments the tools have in common. A status from
 * AnswerOptions means that the output is already printed and the caller should exit with it.
 */
#include "tools/common/command_line.h"

#include <charconv>
#include <iostream>

#include "core/version.h"

namespace vw::tools {

bool ParseWholeNumber(const std::string& text, int64_t low, int64_t high, int64_t& out) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12x" leaves ptr short of end and a number too big for 64 bits sets ec, so neither reaches
    // the assignment below.
    if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
        return false;
    out = value;
    return true;
}

std::string VersionLine(const std::string& tool) {
    return tool + " " + kVersion + "\n";
}

std::optional<int> AnswerOptions(const std::vector<std::string>& args, const std::string& tool,
                                 const std::string& usage) {
    // A pass of its own, so that a request for help or the version wins over an unknown option
    // before it: --bogus --help gives status 0.
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::cout << usage;
            return 0;
        }
        if (a == "--version") {
            std::cout << VersionLine(tool);
            return 0;
        }
    }
    for (const std::string& a : args) {
        // "-" alone is a plain argument.
        if (a.size() > 1 && a[0] == '-') {
            std::cerr << tool << ": unknown option '" << a << "'\n" << usage;
            return kBadCommandLine;
        }
    }
    return std::nullopt;
}

}  // namespace vw::tools
