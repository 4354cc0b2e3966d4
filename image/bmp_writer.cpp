#include "image/bmp_writer.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "image/dib_file.h"
#include "image/dib_image.h"

namespace vw::image {
namespace {

namespace fs = std::filesystem;

bool Fail(std::string* error, std::string reason) {
    if (error != nullptr)
        *error = std::move(reason);
    return false;
}

std::string NotRegular(fs::file_type type) {
    const char* kind = type == fs::file_type::directory   ? "a directory"
                       : type == fs::file_type::symlink   ? "a symbolic link"
                       : type == fs::file_type::fifo      ? "a FIFO"
                       : type == fs::file_type::character ? "a character device"
                       : type == fs::file_type::block     ? "a block device"
                       : type == fs::file_type::socket    ? "a socket"
                                                          : "something other than a file";
    return std::string("it is ") + kind + ", not a regular file";
}

// What sits at the path, the link itself where there is one: empty when it is a regular file
// (*exists set) or nothing, else why it is not written.
std::string LookAt(const fs::path& path, bool* exists) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    *exists = false;
    if (status.type() == fs::file_type::not_found)
        return "";
    if (ec)
        return ec.message();
    if (status.type() != fs::file_type::regular)
        return NotRegular(status.type());
    *exists = true;
    return "";
}

}  // namespace

std::string WriteBmp(const Bitmap& picture, std::string* error) {
    if (picture.Empty()) {
        Fail(error, "the picture is empty");
        return {};
    }
    DibImage image;
    std::ostringstream bytes(std::ios::binary);
    DibIOFile sink(bytes);
    if (!image.LoadFromBitmap(picture) || !image.Encode(&sink, kDibTypeBmp)) {
        Fail(error,
             image.LastError().empty() ? "the picture cannot be encoded" : image.LastError());
        return {};
    }
    return std::move(bytes).str();
}

bool WriteBmpFile(const Bitmap& picture, const fs::path& path, std::string* error) {
    std::string reason;
    const std::string bytes = WriteBmp(picture, &reason);
    if (bytes.empty())
        return Fail(error, reason);

    bool existed = false;
    if (reason = LookAt(path, &existed); !reason.empty())
        return Fail(error, reason);
    // Neither open empties a file: a missing file is created for reading and appending, an
    // existing one opened for reading and writing. Whatever took the path's place since the
    // look above (a link to someone's file, a FIFO, which this open does not wait on) is
    // therefore opened unchanged and refused below, before anything is written.
    std::fstream out(path, existed
                               ? std::ios::in | std::ios::out | std::ios::binary
                               : std::ios::in | std::ios::out | std::ios::app | std::ios::binary);
    if (!out.is_open()) {
        bool now = false;
        reason = LookAt(path, &now);
        return Fail(error, reason.empty() ? "it cannot be opened for writing" : reason);
    }
    bool stillRegular = false;
    if (reason = LookAt(path, &stillRegular); !stillRegular)
        return Fail(error, reason.empty() ? "it vanished while it was being opened" : reason);

    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out.fail())
        return Fail(error, "the file could not be written");
    if (!existed)
        return true;
    // An older, longer file keeps no tail of its former contents; it is shortened by its path,
    // so only while that still names a regular file.
    if (reason = LookAt(path, &stillRegular); !stillRegular)
        return Fail(error, reason.empty() ? "it vanished while it was being written" : reason);
    std::error_code ec;
    if (fs::file_size(path, ec) > bytes.size() && !ec)
        fs::resize_file(path, bytes.size(), ec);
    if (ec)
        return Fail(error, "the file could not be shortened: " + ec.message());
    return true;
}

}  // namespace vw::image
