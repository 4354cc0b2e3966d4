#include "settings/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "settings/temp_file.h"

namespace vw::settings {

namespace fs = std::filesystem;

namespace {

std::string Describe(const fs::path& path, const std::string& what) {
    return path.string() + ": " + what;
}

std::string ErrnoText(int err) {
    return std::generic_category().message(err);
}

std::string TooLarge(std::uintmax_t maxSize) {
    return std::string("it is larger than ").append(std::to_string(maxSize)).append(" bytes");
}

// Reads the whole file into *text; on failure *reason says why (without the path).
ProfileFileRead::Status ReadInto(const fs::path& path, std::uintmax_t maxSize, std::string* text,
                                 std::string* reason) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found)
        return ProfileFileRead::kMissing;
    if (ec) {
        *reason = ec.message();
        return ProfileFileRead::kFailed;
    }
    if (fs::is_directory(st)) {
        *reason = "it is a folder, not a file";
        return ProfileFileRead::kFailed;
    }
    if (!fs::is_regular_file(st)) {
        *reason = "it is not a regular file";
        return ProfileFileRead::kFailed;
    }
    // Non-blocking, so that a name swapped for a pipe since the look above cannot hang us.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *reason = std::string("it cannot be opened: ").append(ErrnoText(errno));
        return ProfileFileRead::kFailed;
    }
    struct stat opened {};
    ProfileFileRead::Status status = ProfileFileRead::kOk;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        *reason = "it is not a regular file";
        status = ProfileFileRead::kFailed;
    } else if (static_cast<std::uintmax_t>(opened.st_size) > maxSize) {
        *reason = TooLarge(maxSize);
        status = ProfileFileRead::kFailed;
    }
    // The size may change while it is read: read in chunks and stop past the limit.
    char chunk[16384];
    while (status == ProfileFileRead::kOk) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *reason = std::string("it cannot be read: ").append(ErrnoText(errno));
            status = ProfileFileRead::kFailed;
        } else if (text->append(chunk, static_cast<size_t>(n)).size() > maxSize) {
            *reason = TooLarge(maxSize);
            status = ProfileFileRead::kFailed;
        }
    }
    ::close(fd);
    if (status != ProfileFileRead::kOk)
        text->clear();
    return status;
}

bool WriteAndRename(const fs::path& target, std::string_view text, std::string& error);

}  // namespace

ProfileFileRead ReadProfileFile(const fs::path& path, std::uintmax_t maxSize) {
    ProfileFileRead result;
    std::string reason;
    result.status = ReadInto(path, maxSize, &result.text, &reason);
    if (result.status == ProfileFileRead::kFailed)
        result.error = Describe(path, reason);
    return result;
}

std::string ProfileFileProblem(const fs::path& path) {
    std::string text;
    std::string reason;
    if (ReadInto(path, kMaxProfileFileSize, &text, &reason) != ProfileFileRead::kMissing)
        return reason;
    fs::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    const fs::file_status st = fs::status(folder, ec);
    if (st.type() == fs::file_type::not_found)
        return std::string("the folder ").append(folder.string()).append(" does not exist");
    if (ec)
        return folder.string() + ": " + ec.message();
    if (!fs::is_directory(st))
        return folder.string() + " is not a folder";
    return "";
}

bool ReplaceFileContents(const fs::path& path, std::string_view text, std::string& error) {
    std::error_code ec;
    fs::path target = path;
    if (fs::is_symlink(path, ec)) {
        target = fs::weakly_canonical(path, ec);
        if (ec) {
            error = Describe(path, ec.message());
            return false;
        }
    }
    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    bool createdDir = false;
    if (!fs::exists(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) {
            error = Describe(dir, ec.message());
            return false;
        }
        createdDir = true;
    }
    if (!WriteAndRename(target, text, error)) {
        if (createdDir)
            fs::remove(dir, ec);  // only when still empty
        return false;
    }
    return true;
}

namespace {

bool WriteAndRename(const fs::path& target, std::string_view text, std::string& error) {
    std::error_code ec;

    const fs::file_status old = fs::status(target, ec);
    const bool existed = old.type() != fs::file_type::not_found;
    if (existed && ec) {
        error = Describe(target, ec.message());
        return false;
    }
    if (existed) {
        if (!fs::is_regular_file(old)) {
            error = Describe(target, "not a regular file");
            return false;
        }
        // Renaming would replace even a read-only file; honour the file's own protection.
        const int probe = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0) {
            error = Describe(target, ErrnoText(errno));
            return false;
        }
        ::close(probe);
    }

    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    // Temporary files of saves that were killed before their rename would stay forever.
    RemoveAbandonedTempFiles(target);

    TempFile temp(target, error);
    if (!temp.Ok())
        return false;
    const auto fail = [&](const fs::path& what, int err) {
        error = Describe(what, ErrnoText(err));
        fs::remove(temp.Path(), ec);
        return false;
    };
    if (!WriteAll(temp.Descriptor(), text))
        return fail(temp.Path(), errno);
    if (existed)  // best effort, as the old file's owner may differ
        ::fchmod(temp.Descriptor(), static_cast<mode_t>(old.permissions()));
    // The new text and the temporary file's name reach the disk before the rename, so a
    // crash leaves either the old file or the complete new one.
    if (::fsync(temp.Descriptor()) != 0)
        return fail(temp.Path(), errno);
    if (const int err = SyncFolder(dir))
        return fail(dir, err);
    // The temporary file stays locked until it has its final name.
    if (::rename(temp.Path().c_str(), target.c_str()) != 0)
        return fail(target, errno);
    if (const int err = SyncFolder(dir)) {
        error =
            Describe(target, "written, but the change may not survive a crash: " + ErrnoText(err));
        return false;
    }
    return true;
}

}  // namespace

}  // namespace vw::settings
