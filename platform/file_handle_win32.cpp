// FileHandle on Windows: a HANDLE of CreateFileW, shared for reading, writing and deleting so
// that files can be renamed and replaced while open, as on POSIX.
#include <windows.h>

#include <string>

#include "platform/file_handle.h"

namespace vw::platform {

namespace fs = std::filesystem;

namespace {

// Every open here uses the same sharing, so RemoveIfUnlocked can open a file that a FileHandle
// still has open and then let the lock decide.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The system's text for an error code, in UTF-8 and without the closing full stop.
std::string SystemText(DWORD code) {
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the cast
    // pointer, so it has to be released with LocalFree.
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring wide = length > 0 && text != nullptr ? std::wstring(text, length) : L"";
    if (text != nullptr)
        ::LocalFree(text);
    // System messages usually end in a full stop and a line break: "Access is denied.\r\n" becomes
    // "Access is denied", which fits inside a longer sentence.
    while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L' ' ||
                             wide.back() == L'.'))
        wide.pop_back();
    // A code without a message still gives something to report, such as "system error 1234".
    if (wide.empty())
        return "system error " + std::to_string(code);
    // The first call only measures the UTF-8 length and the second fills the string. The explicit
    // input length keeps a terminating zero out of the count.
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                            nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                          bytes, nullptr, nullptr);
    return utf8;
}

// Call this straight after the failing call, since another API call may replace the last error.
std::string LastErrorText() {
    return SystemText(::GetLastError());
}

HANDLE Native(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Why an opened handle is not a regular file (a device, a folder, a link itself); empty when
// it is one.
std::string NotRegularHandle(HANDLE h) {
    // Folders count as disk files too, so a disk handle goes on to the attribute checks below.
    switch (::GetFileType(h)) {
        case FILE_TYPE_DISK:
            break;
        case FILE_TYPE_CHAR:
            return NotRegularFileText(fs::file_type::character);
        case FILE_TYPE_PIPE:
            return NotRegularFileText(fs::file_type::fifo);
        default:
            return NotRegularFileText(fs::file_type::unknown);
    }
    BY_HANDLE_FILE_INFORMATION info{};
    // The error text is not empty, so a handle that cannot be examined is refused like one of the
    // wrong kind.
    if (!::GetFileInformationByHandle(h, &info))
        return LastErrorText();
    // Tested before the reparse point, so a link to a folder, which carries both attributes, is
    // reported as a directory.
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return NotRegularFileText(fs::file_type::directory);
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return NotRegularFileText(fs::file_type::symlink);
    return "";
}

// The whole file's range, for LockFileEx and UnlockFileEx.
constexpr DWORD kWholeLow = MAXDWORD;
// Both halves at their maximum give a range of 2^64 - 1 bytes, far past the end of the file, so
// bytes appended later are covered as well.
constexpr DWORD kWholeHigh = MAXDWORD;

}  // namespace

FileHandle::~FileHandle() {
    if (IsOpen())
        ::CloseHandle(Native(handle_));
}

bool FileHandle::Open(const fs::path& path, FileAccess access, FileLinks links,
                      std::string* error) {
    // The old file is closed before the new one is tried, so a failed Open leaves no file open.
    if (IsOpen())
        Close(nullptr);
    // Access is one way: a handle opened for writing cannot be read, and the reverse.
    const DWORD desired = access == FileAccess::kRead ? GENERIC_READ : GENERIC_WRITE;
    // None of the three empties an existing file; that is left to Truncate. CREATE_NEW checks and
    // creates in one step.
    const DWORD disposition = access == FileAccess::kWriteOrCreate ? OPEN_ALWAYS
                              : access == FileAccess::kCreateNew   ? CREATE_NEW
                                                                   : OPEN_EXISTING;
    // The link itself is opened, and refused below, instead of the file it points to.
    const DWORD flags =
        FILE_ATTRIBUTE_NORMAL | (links == FileLinks::kRefuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    const HANDLE h =
        ::CreateFileW(path.c_str(), desired, kShareAll, nullptr, disposition, flags, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // Taken at once, before the file system queries below can change it.
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) {
            *error = kFileAlreadyExists;
            return false;
        }
        std::error_code ec;
        // CreateFileW refuses a folder with a plain "access denied" when backup semantics are not
        // requested. Looking at the type afterwards turns that into "it is a directory, not a
        // regular file".
        const fs::file_type type = links == FileLinks::kRefuse ? fs::symlink_status(path, ec).type()
                                                               : fs::status(path, ec).type();
        *error = !ec && type != fs::file_type::regular && type != fs::file_type::not_found
                     ? NotRegularFileText(type)
                     : SystemText(code);
        return false;
    }
    // Device names such as NUL open successfully, so the handle is examined before it is stored in
    // handle_.
    const std::string notRegular = NotRegularHandle(h);
    if (!notRegular.empty()) {
        *error = notRegular;
        ::CloseHandle(h);
        return false;
    }
    handle_ = reinterpret_cast<std::intptr_t>(h);
    return true;
}

bool FileHandle::Write(std::string_view bytes, std::string* error) {
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit count, so large data goes out in pieces of at most 2^30 bytes:
        // 2.5 GiB becomes writes of 1, 1 and 0.5 GiB.
        const DWORD chunk = static_cast<DWORD>(bytes.size() < (1u << 30) ? bytes.size() : 1u << 30);
        DWORD written = 0;
        if (!::WriteFile(Native(handle_), bytes.data(), chunk, &written, nullptr)) {
            *error = LastErrorText();
            return false;
        }
        // Success with no progress would otherwise loop forever on the same bytes.
        if (written == 0) {
            *error = "nothing could be written";
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

std::int64_t FileHandle::Read(char* into, std::size_t size, std::string* error) {
    // A larger request is cut to 2^30 bytes. The caller sees this as an ordinary short read and
    // asks again for the rest.
    const DWORD chunk = static_cast<DWORD>(size < (1u << 30) ? size : 1u << 30);
    DWORD got = 0;
    if (!::ReadFile(Native(handle_), into, chunk, &got, nullptr)) {
        // End of file normally arrives as success with a count of 0; this error code is mapped to
        // the same answer.
        if (::GetLastError() == ERROR_HANDLE_EOF)
            return 0;
        *error = LastErrorText();
        return -1;
    }
    return got;
}

bool FileHandle::Size(std::uintmax_t* size, std::string* error) {
    LARGE_INTEGER bytes{};
    if (!::GetFileSizeEx(Native(handle_), &bytes)) {
        *error = LastErrorText();
        return false;
    }
    *size = static_cast<std::uintmax_t>(bytes.QuadPart);
    return true;
}

bool FileHandle::Truncate(std::string* error) {
    LARGE_INTEGER start{};
    // SetEndOfFile cuts at the current position, so the pointer has to go to the start first. The
    // next write then begins at 0 too.
    if (!::SetFilePointerEx(Native(handle_), start, nullptr, FILE_BEGIN) ||
        !::SetEndOfFile(Native(handle_))) {
        *error = LastErrorText();
        return false;
    }
    return true;
}

bool FileHandle::Sync(std::string* error) {
    // FlushFileBuffers needs write access, so a handle opened with kRead fails here.
    if (!::FlushFileBuffers(Native(handle_))) {
        *error = LastErrorText();
        return false;
    }
    return true;
}

bool FileHandle::Lock(bool wait, std::string* error) {
    // The zeroed structure gives the start of the locked range, offset 0. The handle was not
    // opened for overlapped work, so with `wait` the call itself blocks until the lock is free.
    OVERLAPPED whole{};
    // Unlike flock, this lock is enforced by the system: while it is held, reads and writes of the
    // range through other handles fail.
    const DWORD flags = LOCKFILE_EXCLUSIVE_LOCK | (wait ? 0 : LOCKFILE_FAIL_IMMEDIATELY);
    if (!::LockFileEx(Native(handle_), flags, 0, kWholeLow, kWholeHigh, &whole)) {
        *error = LastErrorText();
        return false;
    }
    return true;
}

// Windows keeps only the read-only attribute, and the files given permissions here are
// written, so there is nothing to carry over.
void FileHandle::SetPermissions(fs::perms) {}

bool FileHandle::Close(std::string* error) {
    if (!IsOpen()) {
        if (error != nullptr)
            *error = "the file is not open";
        return false;
    }
    const bool ok = ::CloseHandle(Native(handle_)) != 0;
    // Cleared whatever the result, so the destructor does not close the handle a second time. The
    // assignment makes no API call, so the last error below is still that of CloseHandle.
    handle_ = kClosed;
    if (!ok && error != nullptr)
        *error = LastErrorText();
    return ok;
}

bool RenameOver(const fs::path& from, const fs::path& to, std::string* error) {
    // Copying is not among the flags, so a move to another volume fails instead of turning into a
    // copy that others could see half done.
    if (!::MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        *error = LastErrorText();
        return false;
    }
    return true;
}

bool RemoveIfUnlocked(const fs::path& path) {
    std::error_code ec;
    // A missing or unreadable path also has a type other than regular, so it ends here without
    // being opened.
    if (fs::symlink_status(path, ec).type() != fs::file_type::regular)
        return false;
    // DELETE access is needed to mark the file for deletion and GENERIC_READ to lock it. A link
    // that took over the name is opened itself, not followed.
    const HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ | DELETE, kShareAll, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    bool removed = false;
    OVERLAPPED whole{};
    // The handle is checked again because the name may have changed since the first look. Failing
    // immediately on the lock means a file in use is left alone rather than waited for.
    if (NotRegularHandle(h).empty() &&
        ::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, kWholeLow,
                     kWholeHigh, &whole)) {
        // Marked for deletion through the handle that holds the lock, so only this very file
        // goes, whatever happened to its name meanwhile.
        FILE_DISPOSITION_INFO dispose{};
        dispose.DeleteFile = TRUE;
        // This only marks the file; it goes once the last handle to it is closed, so unlocking and
        // closing still work on a valid handle.
        removed = ::SetFileInformationByHandle(h, FileDispositionInfo, &dispose, sizeof dispose);
        ::UnlockFileEx(h, 0, kWholeLow, kWholeHigh, &whole);
    }
    ::CloseHandle(h);
    return removed;
}

}  // namespace vw::platform
