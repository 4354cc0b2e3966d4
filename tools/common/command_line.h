// The options every tool that takes only plain arguments shares: --help and -h print the usage
// on standard output with status 0, --version the tool's name and the project's version, any
// other argument that starts with '-' is an unknown option, refused with the usage on standard
// error and status 2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vw::tools {

inline constexpr int kBadCommandLine = 2;

// The one line --version prints: the tool's name and the project's version.
std::string VersionLine(const std::string& tool);

// The exit status when `args` ask for the usage or hold an unknown option, after printing
// what the user needs; nothing when the arguments are all plain ones.
std::optional<int> AnswerOptions(const std::vector<std::string>& args, const std::string& tool,
                                 const std::string& usage);

// A whole decimal number within [low, high] and nothing else, into `out`; false (and `out`
// untouched) otherwise.
bool ParseWholeNumber(const std::string& text, int64_t low, int64_t high, int64_t& out);

}  // namespace vw::tools
