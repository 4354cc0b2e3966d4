// Reading BMP files into 24-bit bitmaps: uncompressed 1-, 4-, 8- and 24-bit pictures,
// stored bottom-up or top-down. Files come from outside, so every field is checked
// against the bytes present before anything is read, and anything malformed is refused
// with a text that says why.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "core/bitmap.h"

namespace vw::image {

// Largest picture the reader accepts: no side above kMaxBmpSide pixels and no more than
// kMaxBmpPixels pixels in all.
inline constexpr int32_t kMaxBmpSide = 16384;
inline constexpr uint64_t kMaxBmpPixels = uint64_t{1} << 26;
// Largest file ReadBmpFile loads.
inline constexpr uint64_t kMaxBmpFileBytes = uint64_t{256} << 20;

struct BmpReadResult {
    Bitmap bitmap;      // the picture, top row first; empty on failure
    std::string error;  // why the file was refused; empty on success

    bool Ok() const { return error.empty(); }
};

BmpReadResult ReadBmp(std::span<const uint8_t> bytes);
BmpReadResult ReadBmpFile(const std::filesystem::path& path);

}  // namespace vw::image
