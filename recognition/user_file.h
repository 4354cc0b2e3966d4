// Reading a small text file the user put into the template folder (a glyph table, field
// colours): only a regular file of a bounded size is read, and any other is refused with a
// reason a person can act on.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vw::recognition {

// The file's whole text, or false with why it cannot be used: not there, a folder, not a
// regular file, larger than `maxBytes` ("it is larger than <what> may be") or unreadable.
bool ReadUserFile(const std::filesystem::path& path, size_t maxBytes, std::string_view what,
                  std::string* text, std::string* reason);

}  // namespace vw::recognition
