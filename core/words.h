// Small pieces of reading the project's own text files: a line cut into words, a whole word
// as a number, a hex digit's value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vw {

// The words of a line: runs of characters between spaces, tabs and carriage returns.
std::vector<std::string_view> SplitWords(std::string_view line);

// The word as a 32-bit integer when the whole word is one (an optional leading '-'), else
// nothing: "12x", "" and a value out of range give nothing.
std::optional<int32_t> WholeInt32(std::string_view word);

// 0 to 15 for a hex digit of either case, -1 for any other character.
int HexDigitValue(char c);

}  // namespace vw
