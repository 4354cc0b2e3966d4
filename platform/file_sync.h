// Making what was written last: the contents of a file, or the entries of a folder (names
// created, renamed or removed), flushed to the disk before the caller goes on, so that a
// crash or power loss cannot leave a renamed folder with files that were never stored.
#pragma once

#include <filesystem>
#include <string>

namespace vw::platform {

// Flushes the regular file or folder at `path` to the disk. A symbolic link is not followed.
// False with the reason when it cannot be opened or flushed; a file system that cannot flush
// folders counts as done. On Windows a file needs write access to be flushed.
bool SyncToDisk(const std::filesystem::path& path, std::string* error);

// Flushes the entries of the folder at `folder` (names created, renamed or removed) to the
// disk; a symbolic link to a folder is followed. False with the reason when it is no folder or
// cannot be flushed; a file system that cannot flush folders counts as done, and so does
// Windows, which has no call for it (RenameOver writes its rename through instead).
bool SyncFolderToDisk(const std::filesystem::path& folder, std::string* error);

}  // namespace vw::platform
