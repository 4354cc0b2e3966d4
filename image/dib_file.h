// Byte sinks the BMP encoder writes to.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace vw::image {

// An abstract byte sink. Write returns the number of whole items written, so a result
// below itemCount means the write failed.
class DibFile {
  public:
    virtual ~DibFile() = default;
    virtual size_t Write(const void* buffer, size_t itemSize, size_t itemCount) = 0;
};

// A sink over an output stream. Given a stream, it writes to it and leaves it open for its
// owner; given a path, it opens the file itself (binary, truncating) and closes it when
// destroyed.
class DibIOFile : public DibFile {
  public:
    explicit DibIOFile(std::ostream& stream) : stream_(&stream) {}
    explicit DibIOFile(const std::filesystem::path& path);

    // False when the sink opened its own file and could not.
    bool IsOpen() const { return stream_ != nullptr; }
    size_t Write(const void* buffer, size_t itemSize, size_t itemCount) override;

  private:
    std::ofstream owned_;
    std::ostream* stream_ = nullptr;
};

}  // namespace vw::image
