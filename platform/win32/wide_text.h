// The Win32 backend's one conversion between the program's UTF-8 text and the wide strings
// of the system's ...W calls.
#pragma once

#include <string>
#include <string_view>

namespace vw::platform::win32 {

// Invalid UTF-8 becomes U+FFFD; never fails.
std::wstring WideFromUtf8(std::string_view text);
// Unpaired surrogates become U+FFFD; never fails.
std::string Utf8FromWide(std::wstring_view text);

}  // namespace vw::platform::win32
