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

// Replaces the file's content with text so that the file is never seen half-written: the text
// goes to a new file beside it, which is then renamed over the old one. A symbolic link is
// followed, so the file it points to is replaced and the link stays. A missing directory is
// created. An existing file that cannot be opened for writing (read-only) is left alone and
// the write fails. On failure nothing on disk changes, false is returned and error says why.
bool ReplaceFileContents(const std::filesystem::path& path, std::string_view text,
                         std::string& error);

}  // namespace vw::settings
