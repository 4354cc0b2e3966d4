/*
 * Checks a path's type and size before opening it, so an oversized file is never loaded; each
 * refusal sets `*reason` and returns false.
 */
#include "recognition/user_file.h"

#include <fstream>
#include <system_error>

namespace vw::recognition {

bool ReadUserFile(const std::filesystem::path& path, size_t maxBytes, std::string_view what,
                  std::string* text, std::string* reason) {
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    if (ec) {
        *reason = ec.message();
        return false;
    }
    if (!std::filesystem::is_regular_file(st)) {
        *reason = std::filesystem::is_directory(st) ? "it is a folder, not a file"
                                                    : "it is not a regular file";
        return false;
    }
    const auto size = std::filesystem::file_size(path, ec);
    // On an error file_size returns the largest possible value, so `ec` must choose the message.
    if (ec || size > maxBytes) {
        *reason =
            ec ? "its size cannot be read" : "it is larger than " + std::string(what) + " may be";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    // The read needs exactly `size` bytes: a file that has shrunk since the check is refused, with
    // `*text` already overwritten.
    text->assign(static_cast<size_t>(size), '\0');
    if (!in || !in.read(text->data(), static_cast<std::streamsize>(size))) {
        *reason = "it cannot be read";
        return false;
    }
    return true;
}

}  // namespace vw::recognition
