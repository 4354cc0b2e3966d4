#include "platform/file_sync.h"

#include <system_error>

#ifdef _WIN32
#include "platform/file_handle.h"
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace vw::platform {

namespace fs = std::filesystem;

#ifdef _WIN32

bool SyncToDisk(const fs::path& path, std::string* error) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(path, ec);
    if (ec) {
        *error = ec.message();
        return false;
    }
    if (fs::is_symlink(st)) {
        *error = "it is a symbolic link";
        return false;
    }
    if (fs::is_directory(st))
        return SyncFolderToDisk(path, error);
    // FlushFileBuffers needs a handle open for writing.
    FileHandle file;
    return file.Open(path, FileAccess::kWrite, FileLinks::kRefuse, error) && file.Sync(error);
}

// Windows has no call that flushes a folder's entries: counted as done, as on file systems
// that cannot.
bool SyncFolderToDisk(const fs::path& folder, std::string* error) {
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return true;
    *error = ec ? ec.message() : "it is not a folder";
    return false;
}

#else

namespace {

// Opens the path with `flags` and flushes it; false with the reason.
bool OpenAndSync(const fs::path& path, int flags, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags);
    if (fd < 0) {
        *error = errno == ELOOP && (flags & O_NOFOLLOW) != 0 ? "it is a symbolic link"
                                                             : std::strerror(errno);
        return false;
    }
    int code = 0;
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EINVAL && errno != ENOTSUP)
            code = errno;
        break;
    }
    ::close(fd);
    if (code != 0) {
        *error = std::strerror(code);
        return false;
    }
    return true;
}

}  // namespace

bool SyncToDisk(const fs::path& path, std::string* error) {
    return OpenAndSync(path, O_NOFOLLOW, error);
}

bool SyncFolderToDisk(const fs::path& folder, std::string* error) {
    return OpenAndSync(folder, O_DIRECTORY, error);
}

#endif

}  // namespace vw::platform
