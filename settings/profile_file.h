// Reading and replacing the profile file on disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vw::settings {

// A settings file larger than this is not a settings file: reading it fails.
inline constexpr std::uintmax_t kMaxProfileFileSize = 1024 * 1024;

struct ProfileFileRead {
    enum Status { kOk, kMissing, kFailed } status = kMissing;
    std::string text;   // the file's bytes when kOk
    std::string error;  // why it failed when kFailed
};

// Reads the whole file, refusing anything that is not a regular file or is larger than maxSize.
ProfileFileRead ReadProfileFile(const std::filesystem::path& path,
                                std::uintmax_t maxSize = kMaxProfileFileSize);

// Why the path cannot serve as the settings file, as a clause without the path ("it is a
// folder, not a file"); empty when it can. An existing file must be a regular file that can be
// read and is no larger than kMaxProfileFileSize; a name not taken yet must lie in an existing
// folder, where the first save creates the file.
std::string ProfileFileProblem(const std::filesystem::path& path);

// Replaces the file's content with text so that the file is never seen half-written: the text
// goes to a new hidden file beside it (see settings/temp_file.h), which is synced to the disk
// and then renamed over the old one; the folder is synced before and after the rename, so the
// replacement survives a crash. Temporary files of earlier saves that never finished are
// removed first. A symbolic link is followed, so the file it points to is replaced and the
// link stays. A missing directory is created. An existing file that cannot be opened for
// writing (read-only) is left alone and the write fails. On failure false is returned, error
// says why, and nothing on disk changes, except when only the final sync of the folder failed:
// the new text is then in place but may not survive a crash.
bool ReplaceFileContents(const std::filesystem::path& path, std::string_view text,
                         std::string& error);

}  // namespace vw::settings
