// The integer reading of the profile file.
#pragma once

#include <string_view>

namespace vw::settings {

// Reads an integer the way the Windows private-profile reader does: leading blanks are skipped,
// an optional '+' or '-' is taken with the digits right after it, and reading stops at the first
// other character ("12abc" is 12, "abc" is 0). Digits beyond the range of int saturate at its
// ends instead of wrapping.
int ParseProfileInt(std::string_view text);

}  // namespace vw::settings
