#include "platform/file_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vw::platform {

bool SyncToDisk(const std::filesystem::path& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *error = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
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

}  // namespace vw::platform
