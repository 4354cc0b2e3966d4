// Turns a text read from the screen into a number.
#pragma once

#include <cstdint>
#include <string_view>

namespace vw::recognition {

// Collects the digits of the text in order and skips every other character ('.', letters,
// signs); a leading '-' makes the value negative. The value saturates at the largest 32-bit
// value instead of overflowing. The empty text and a text without digits give 0.
int32_t ParseNumber(std::string_view text);

}  // namespace vw::recognition
