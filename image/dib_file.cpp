#include "image/dib_file.h"

#include <limits>

namespace vw::image {

DibIOFile::DibIOFile(const std::filesystem::path& path)
    : owned_(path, std::ios::binary | std::ios::trunc) {
    if (owned_.is_open()) {
        stream_ = &owned_;
    }
}

size_t DibIOFile::Write(const void* buffer, size_t itemSize, size_t itemCount) {
    if (stream_ == nullptr || !*stream_) {
        return 0;
    }
    if (itemSize == 0 || itemCount == 0) {
        return itemCount;
    }
    const auto* bytes = static_cast<const char*>(buffer);
    const auto maxChunk = static_cast<size_t>(std::numeric_limits<std::streamsize>::max());
    for (size_t item = 0; item < itemCount; ++item) {
        size_t left = itemSize;
        while (left > 0) {
            const size_t chunk = left < maxChunk ? left : maxChunk;
            stream_->write(bytes, static_cast<std::streamsize>(chunk));
            if (!*stream_) {
                return item;
            }
            bytes += chunk;
            left -= chunk;
        }
    }
    return itemCount;
}

}  // namespace vw::image
