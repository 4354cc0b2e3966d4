// Making what was written last: the contents of a file, or the entries of a folder (names
// created, renamed or removed), flushed to the disk before the caller goes on, so that a
// crash or power loss cannot leave a renamed folder with files that were never stored.
#pragma once

#include <filesystem>
#include <string>

namespace vw::platform {

// Flushes the regular file or folder at `path` to the disk. A symbolic link is not followed.
// False with the reason when it cannot be opened or flushed; a file system that cannot flush
// folders counts as done.
bool SyncToDisk(const std::filesystem::path& path, std::string* error);

}  // namespace vw::platform
