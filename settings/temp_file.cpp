#include "settings/temp_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace vw::settings {

namespace fs = std::filesystem;

namespace {

constexpr size_t kHexDigits = 16;
constexpr std::string_view kSuffix = ".tmp";

fs::path FolderOf(const fs::path& target) {
    fs::path dir = target.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// Removes the file when it is still a regular file that no running save holds locked.
void RemoveIfAbandoned(const fs::path& path) {
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
        return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // The name may have been taken over between the look and the lock; remove only the
        // file that was locked.
        struct stat now {};
        if (::lstat(path.c_str(), &now) == 0 && now.st_dev == opened.st_dev &&
            now.st_ino == opened.st_ino)
            ::unlink(path.c_str());
    }
    ::close(fd);
}

}  // namespace

bool IsTempFileName(std::string_view name, std::string_view targetName) {
    const size_t stem = 1 + targetName.size() + 1;
    if (targetName.empty() || name.size() != stem + kHexDigits + kSuffix.size())
        return false;
    if (name[0] != '.' || name.substr(1, targetName.size()) != targetName ||
        name[stem - 1] != '.' || name.substr(stem + kHexDigits) != kSuffix)
        return false;
    for (const char c : name.substr(stem, kHexDigits)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

void RemoveAbandonedTempFiles(const fs::path& target) {
    const std::string targetName = target.filename().string();
    std::error_code ec;
    for (auto it = fs::directory_iterator(FolderOf(target), ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (IsTempFileName(it->path().filename().string(), targetName))
            RemoveIfAbandoned(it->path());
    }
}

TempFile::TempFile(const fs::path& target, std::string& error) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[kHexDigits + 2];
        std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(random()));
        // A hidden name beside the target, so that the rename stays within one file system.
        path_ =
            FolderOf(target) / ("." + target.filename().string() + suffix + std::string(kSuffix));
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            // Marks the file as in use until it is renamed; see RemoveAbandonedTempFiles.
            if (::flock(fd_, LOCK_EX) != 0) {
                const int err = errno;
                ::close(fd_);
                fd_ = -1;
                ::unlink(path_.c_str());
                error = path_.string() + ": " + std::generic_category().message(err);
                return;
            }
            return;
        }
        if (errno != EEXIST) {
            error = path_.string() + ": " + std::generic_category().message(errno);
            return;
        }
    }
    error = target.string() + ": no free name for a temporary file";
}

TempFile::~TempFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

int SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int err = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        err = errno;
    ::close(fd);
    return err;
}

}  // namespace vw::settings
