// The hidden temporary files a replacement of the settings file writes beside it, named
// ".<file name>.<16 lowercase hex digits>.tmp". A writer holds an exclusive lock on its temporary
// file (flock, or LockFileEx on Windows: platform::FileHandle::Lock) until it has been renamed
// over the target, so a temporary file that can be locked by someone else belongs to a save
// that never finished (the program was killed).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/file_handle.h"

namespace vw::settings {

// Whether `name` (a bare file name) is a temporary file name of ours for the target file name.
bool IsTempFileName(std::string_view name, std::string_view targetName);

// Removes the temporary files of ours for `target` left behind in its folder by saves that did
// not finish: only names of exactly our pattern, only regular files (no links, folders or
// devices), only those no running save holds locked. Anything else is left alone; failures
// are ignored, as the next save tries again.
void RemoveAbandonedTempFiles(const std::filesystem::path& target);

// A new temporary file beside a target, created exclusively (an existing name is never reused
// or followed) and locked for as long as the object lives; the file itself stays on disk.
class TempFile {
  public:
    // Creates the file; on failure Ok() is false and `error` says why.
    TempFile(const std::filesystem::path& target, std::string& error);
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool Ok() const { return file_.IsOpen(); }
    platform::FileHandle& File() { return file_; }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
    platform::FileHandle file_;
};

}  // namespace vw::settings
