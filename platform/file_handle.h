// One open file of the system (a descriptor on POSIX, a HANDLE on Windows) behind a few calls,
// so the file code above it is the same on every system. Paths are std::filesystem paths:
// UTF-8 inside the program, wide characters at the Windows API.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vw::platform {

// The reason FileHandle::Open gives when a path that must be new is taken.
inline constexpr const char* kFileAlreadyExists = "it already exists";

// "it is <kind>, not a regular file" ("it is a FIFO, not a regular file") for a file type.
std::string NotRegularFileText(std::filesystem::file_type type);

// NotRegularFileText for what sits at the path when that is anything but a
// regular file (a symbolic link itself, not followed); empty for a regular file, for nothing
// at all and when the path cannot be looked at.
std::string NotRegularFileAt(const std::filesystem::path& path);

enum class FileAccess {
    kRead,           // an existing file, for reading
    kWrite,          // an existing file, for writing; not emptied
    kWriteOrCreate,  // as kWrite, or a new file where nothing exists
    kCreateNew,      // only a new file where nothing exists yet (kFileAlreadyExists otherwise)
};

// Whether a symbolic link at the path itself is refused or followed to its file.
enum class FileLinks { kRefuse, kFollow };

class FileHandle {
  public:
    FileHandle() = default;
    ~FileHandle();
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // Opens a regular file. Opening never waits for the reader of a FIFO, never makes a device
    // the controlling terminal, and what was opened is checked again to be a regular file, so a
    // name swapped for something else in between is not used. Files are shared with other
    // openers for reading, writing and renaming, as on POSIX. A new file gets mode 0666 less
    // the umask. False with the reason in *error.
    bool Open(const std::filesystem::path& path, FileAccess access, FileLinks links,
              std::string* error);
    bool IsOpen() const { return handle_ != kClosed; }

    // Writes all the bytes; false with the reason when a write fails.
    bool Write(std::string_view bytes, std::string* error);
    // Reads up to `size` bytes into `into`: the count, 0 at the end of the file, or -1 with the
    // reason in *error.
    std::int64_t Read(char* into, std::size_t size, std::string* error);
    // The file's size now.
    bool Size(std::uintmax_t* size, std::string* error);
    // Cuts the file to no bytes.
    bool Truncate(std::string* error);
    // Flushes the file's contents to the disk.
    bool Sync(std::string* error);
    // Takes the exclusive lock of the whole file, held until it is closed (flock on POSIX,
    // LockFileEx on Windows). With `wait` false it fails at once when someone else holds it.
    bool Lock(bool wait, std::string* error);
    // Gives the file these permission bits where the system keeps them (POSIX); best effort.
    void SetPermissions(std::filesystem::perms perms);
    // Closes the file; false with the reason when the system reports a failure.
    bool Close(std::string* error);

  private:
    static constexpr std::intptr_t kClosed = -1;  // both -1 and INVALID_HANDLE_VALUE
    std::intptr_t handle_ = kClosed;
};

// Renames `from` to `to` in one step, replacing a file at `to`: rename(2) on POSIX,
// MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH on Windows.
bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string* error);

// Removes the regular file at the path when nobody holds its lock (FileHandle::Lock). Only the
// very file that was found unlocked is removed, never a link, folder or device, nor a file
// that took over the name meanwhile. False when nothing was removed.
bool RemoveIfUnlocked(const std::filesystem::path& path);

}  // namespace vw::platform
