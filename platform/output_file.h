// Files the tools write: only regular files or new paths, never a device, FIFO, directory or
// symbolic link that happens to sit at the path given.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace vw::platform {

// An output stream over one file opened for writing. Open creates a missing file (mode 0666
// less the umask) or empties an existing regular file; anything else at the path is refused
// before it is opened for writing, and what was opened is checked once more, so a path that
// turned into something else in between is neither written nor truncated.
class OutputFile : public std::ostream {
  public:
    OutputFile();
    ~OutputFile() override;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False with the reason in *error (e.g. "it is a FIFO, not a regular file").
    bool Open(const std::filesystem::path& path, std::string* error);
    // Like Open, but only a path where nothing exists yet is taken.
    bool CreateNew(const std::filesystem::path& path, std::string* error);
    bool IsOpen() const;
    // Writes what is buffered and closes; false with the reason in *error when any write or
    // the close failed.
    bool Close(std::string* error);

  private:
    class Buffer;
    bool OpenWith(const std::filesystem::path& path, bool mustBeNew, std::string* error);
    std::unique_ptr<Buffer> buffer_;
};

// Writes the bytes to `path` through an OutputFile.
bool WriteWholeFile(const std::filesystem::path& path, const std::string& bytes,
                    std::string* error);

// Replaces the file at `path` with the bytes as one step: they are written to a new file
// beside it, which is then renamed over it, so a failed write leaves an existing file as it
// was. A path that holds anything but a regular file is refused.
bool ReplaceWholeFile(const std::filesystem::path& path, const std::string& bytes,
                      std::string* error);

}  // namespace vw::platform
