// FileHandle on POSIX: a file descriptor.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/file_handle.h"

namespace vw::platform {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int code) {
    return std::generic_category().message(code);
}

// A regular file has no branch here and would come out as unknown, so S_ISREG has to be tested
// separately.
fs::file_type TypeOf(mode_t mode) {
    return S_ISDIR(mode)    ? fs::file_type::directory
           : S_ISLNK(mode)  ? fs::file_type::symlink
           : S_ISFIFO(mode) ? fs::file_type::fifo
           : S_ISCHR(mode)  ? fs::file_type::character
           : S_ISBLK(mode)  ? fs::file_type::block
           : S_ISSOCK(mode) ? fs::file_type::socket
                            : fs::file_type::unknown;
}

// The stored value came from an int in Open, so narrowing it back loses nothing.
int Descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

}  // namespace

FileHandle::~FileHandle() {
    if (IsOpen())
        ::close(Descriptor(handle_));
}

bool FileHandle::Open(const fs::path& path, FileAccess access, FileLinks links,
                      std::string* error) {
    // Reopening gives up the previous file and any lock on it, even if the new open then fails.
    // Close accepts a null error.
    if (IsOpen())
        Close(nullptr);
    // With O_NONBLOCK, opening a FIFO returns at once, or fails when it is opened for writing
    // without a reader. O_CLOEXEC keeps the descriptor out of programs started by exec.
    int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    switch (access) {
        case FileAccess::kRead:
            flags |= O_RDONLY;
            break;
        case FileAccess::kWrite:
            flags |= O_WRONLY;
            break;
        case FileAccess::kWriteOrCreate:
            flags |= O_WRONLY | O_CREAT;
            break;
        case FileAccess::kCreateNew:
            // O_EXCL makes the check and the creation one step, so of two callers racing for a
            // name only one succeeds.
            flags |= O_WRONLY | O_CREAT | O_EXCL;
            break;
    }
    // O_NOFOLLOW covers only the last part of the path; links among the parent folders are still
    // followed.
    if (links == FileLinks::kRefuse)
        flags |= O_NOFOLLOW;
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        // Saved first, because the stat calls below may overwrite errno.
        const int code = errno;
        if (code == EEXIST) {
            *error = kFileAlreadyExists;
            return false;
        }
        // What sits there, when that is why (a FIFO without a reader, a symbolic link, a
        // directory); else the system's text.
        struct stat st {};
        // Looks the same way open did: lstat sees a refused link itself, while stat sees what a
        // followed link leads to.
        const int looked =
            links == FileLinks::kRefuse ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st);
        *error = looked == 0 && !S_ISREG(st.st_mode) ? NotRegularFileText(TypeOf(st.st_mode))
                                                     : ErrnoText(code);
        return false;
    }
    // A directory opened with kRead gets past open and is turned away only here. Asking the
    // descriptor rather than the path means a later rename cannot change the answer.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        *error = NotRegularFileText(TypeOf(opened.st_mode));
        ::close(fd);
        return false;
    }
    // Blocking again from here on, as ordinary file writes are.
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        *error = ErrnoText(errno);
        ::close(fd);
        return false;
    }
    // Stored only after every check has passed, so a failed Open leaves the object closed.
    handle_ = fd;
    return true;
}

// write may take only part of the data: if 4 of 10 bytes go out, the view shrinks to the other 6
// and the loop sends those. Empty input succeeds without a system call.
bool FileHandle::Write(std::string_view bytes, std::string* error) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(Descriptor(handle_), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A count of zero sets no errno and could repeat forever, so it ends the loop and is
        // reported as EIO.
        if (n <= 0) {
            *error = ErrnoText(n < 0 ? errno : EIO);
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Retries only when a signal interrupts. A short count is returned as it is, so a caller wanting
// the whole file reads on until 0.
std::int64_t FileHandle::Read(char* into, std::size_t size, std::string* error) {
    for (;;) {
        const ssize_t n = ::read(Descriptor(handle_), into, size);
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            *error = ErrnoText(errno);
            return -1;
        }
    }
}

bool FileHandle::Size(std::uintmax_t* size, std::string* error) {
    struct stat st {};
    if (::fstat(Descriptor(handle_), &st) != 0) {
        *error = ErrnoText(errno);
        return false;
    }
    *size = static_cast<std::uintmax_t>(st.st_size);
    return true;
}

// ftruncate does not move the file offset; truncating before the first write puts the new bytes at
// position 0.
bool FileHandle::Truncate(std::string* error) {
    if (::ftruncate(Descriptor(handle_), 0) != 0) {
        *error = ErrnoText(errno);
        return false;
    }
    return true;
}

bool FileHandle::Sync(std::string* error) {
    while (::fsync(Descriptor(handle_)) != 0) {
        if (errno == EINTR)
            continue;
        *error = ErrnoText(errno);
        return false;
    }
    return true;
}

// flock ties the lock to this particular open of the file, so a second FileHandle on the same file
// is kept out even within one process. A signal during the wait just starts the wait again.
bool FileHandle::Lock(bool wait, std::string* error) {
    while (::flock(Descriptor(handle_), LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
        if (errno == EINTR)
            continue;
        *error = ErrnoText(errno);
        return false;
    }
    return true;
}

// The values of fs::perms are the POSIX mode bits, so a cast is enough.
void FileHandle::SetPermissions(fs::perms perms) {
    ::fchmod(Descriptor(handle_), static_cast<mode_t>(perms));
}

bool FileHandle::Close(std::string* error) {
    if (!IsOpen()) {
        if (error != nullptr)
            *error = "the file is not open";
        return false;
    }
    const int result = ::close(Descriptor(handle_));
    // Cleared even when close fails: the number may already belong to another file, and closing it
    // again would hit that one.
    handle_ = kClosed;
    if (result != 0 && errno != EINTR) {
        if (error != nullptr)
            *error = ErrnoText(errno);
        return false;
    }
    return true;
}

// rename works only within one file system; across two it fails and leaves both paths as they
// were.
bool RenameOver(const fs::path& from, const fs::path& to, std::string* error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        *error = ErrnoText(errno);
        return false;
    }
    return true;
}

// Looks at the name, opens it, checks that both are the same file, locks without waiting, then
// looks at the name again before unlinking. The lock is held through the unlink and released by
// the close.
bool RemoveIfUnlocked(const fs::path& path) {
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat opened {};
    // Device and inode number together identify a file, so a match proves that the descriptor is
    // the regular file seen by lstat.
    if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // The name may have been taken over between the look and the lock; remove only the
        // file that was locked.
        struct stat now {};
        if (::lstat(path.c_str(), &now) == 0 && now.st_dev == opened.st_dev &&
            now.st_ino == opened.st_ino)
            removed = ::unlink(path.c_str()) == 0;
    }
    ::close(fd);
    return removed;
}

}  // namespace vw::platform
