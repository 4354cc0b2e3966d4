/*
 * Converts in two passes: a call without an output buffer returns the length needed, and a second
 * fills a string of exactly that size. Lengths are passed explicitly, so embedded nulls are
 * converted like other characters and no terminator is counted.
 */
#include "platform/win32/wide_text.h"

#include <climits>

#include "platform/win32/windows_api.h"

namespace vw::platform::win32 {

std::wstring WideFromUtf8(std::string_view text) {
    if (text.empty() || text.size() > static_cast<size_t>(INT_MAX))
        return {};
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    if (needed <= 0)
        return {};
    std::wstring wide(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), needed);
    return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
    // A UTF-16 unit yields at most three UTF-8 bytes, so this limit keeps the needed length within
    // an int.
    if (text.empty() || text.size() > static_cast<size_t>(INT_MAX / 4))
        return {};
    const int length = static_cast<int>(text.size());
    const int needed =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return {};
    std::string utf8(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), needed, nullptr, nullptr);
    return utf8;
}

}  // namespace vw::platform::win32
