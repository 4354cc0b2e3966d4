/*
 * Puts into words why a path is refused as not being a regular file. NotRegularFileAt looks at the
 * path itself and passes the type it finds to NotRegularFileText, which builds the sentence; other
 * code can call the latter directly with a type it already knows.
 */
#include "platform/file_handle.h"

#include <system_error>

namespace vw::platform {

namespace fs = std::filesystem;

std::string NotRegularFileText(fs::file_type type) {
    const char* kind = type == fs::file_type::directory   ? "a directory"
                       : type == fs::file_type::symlink   ? "a symbolic link"
                       : type == fs::file_type::fifo      ? "a FIFO"
                       : type == fs::file_type::character ? "a character device"
                       : type == fs::file_type::block     ? "a block device"
                       : type == fs::file_type::socket    ? "a socket"
                                                          : "something other than a file";
    return std::string("it is ") + kind + ", not a regular file";
}

std::string NotRegularFileAt(const fs::path& path) {
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(path, ec).type();
    // A missing path counts as no objection, and so does a failed look.
    if (ec || type == fs::file_type::regular || type == fs::file_type::not_found ||
        type == fs::file_type::none)
        return "";
    return NotRegularFileText(type);
}

}  // namespace vw::platform
