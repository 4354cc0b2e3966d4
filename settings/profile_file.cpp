#include "settings/profile_file.h"

#include <system_error>

#include "platform/file_handle.h"
#include "platform/file_sync.h"
#include "settings/temp_file.h"

namespace vw::settings {

namespace fs = std::filesystem;

namespace {

std::string Describe(const fs::path& path, const std::string& what) {
    return path.string() + ": " + what;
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
    // Opening never waits, so a name swapped for a pipe since the look above cannot hang us.
    platform::FileHandle file;
    std::string failure;
    if (!file.Open(path, platform::FileAccess::kRead, platform::FileLinks::kFollow, &failure)) {
        *reason = failure.find("not a regular file") != std::string::npos
                      ? "it is not a regular file"
                      : std::string("it cannot be opened: ").append(failure);
        return ProfileFileRead::kFailed;
    }
    std::uintmax_t size = 0;
    if (!file.Size(&size, &failure)) {
        *reason = std::string("it cannot be read: ").append(failure);
        return ProfileFileRead::kFailed;
    }
    if (size > maxSize) {
        *reason = TooLarge(maxSize);
        return ProfileFileRead::kFailed;
    }
    // The size may change while it is read: read in chunks and stop past the limit.
    char chunk[16384];
    for (;;) {
        const std::int64_t n = file.Read(chunk, sizeof chunk, &failure);
        if (n == 0)
            return ProfileFileRead::kOk;
        if (n < 0) {
            *reason = std::string("it cannot be read: ").append(failure);
            break;
        }
        if (text->append(chunk, static_cast<size_t>(n)).size() > maxSize) {
            *reason = TooLarge(maxSize);
            break;
        }
    }
    text->clear();
    return ProfileFileRead::kFailed;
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
        platform::FileHandle probe;
        std::string reason;
        if (!probe.Open(target, platform::FileAccess::kWrite, platform::FileLinks::kFollow,
                        &reason)) {
            error = Describe(target, reason);
            return false;
        }
    }

    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    // Temporary files of saves that were killed before their rename would stay forever.
    RemoveAbandonedTempFiles(target);

    TempFile temp(target, error);
    if (!temp.Ok())
        return false;
    std::string reason;
    const auto fail = [&](const fs::path& what) {
        error = Describe(what, reason);
        fs::remove(temp.Path(), ec);
        return false;
    };
    if (!temp.File().Write(text, &reason))
        return fail(temp.Path());
    if (existed)  // best effort, as the old file's owner may differ
        temp.File().SetPermissions(old.permissions());
    // The new text and the temporary file's name reach the disk before the rename, so a
    // crash leaves either the old file or the complete new one.
    if (!temp.File().Sync(&reason))
        return fail(temp.Path());
    if (!platform::SyncFolderToDisk(dir, &reason))
        return fail(dir);
    // The temporary file stays locked until it has its final name.
    if (!platform::RenameOver(temp.Path(), target, &reason))
        return fail(target);
    if (!platform::SyncFolderToDisk(dir, &reason)) {
        error = Describe(target, "written, but the change may not survive a crash: " + reason);
        return false;
    }
    return true;
}

}  // namespace

}  // namespace vw::settings
