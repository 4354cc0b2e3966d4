// UTF-8 inside the program, UTF-16 at the Win32 calls: the two conversions.
#pragma once

#include <string>
#include <string_view>

namespace vw::table::win32 {

// Invalid sequences become U+FFFD, as Windows converts them.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

}  // namespace vw::table::win32
