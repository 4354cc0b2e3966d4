#include "image/bmp_reader.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <string_view>
#include <vector>

#include "image/dib_header.h"

namespace vw::image {
namespace {

BmpReadResult Fail(std::string text) {
    return BmpReadResult{Bitmap(), "BMP: " + std::move(text)};
}

std::string Num(uint64_t v) {
    return std::to_string(v);
}

// Index of pixel x in a row of a paletted picture.
uint8_t IndexAt(const uint8_t* row, uint32_t x, int depth) {
    switch (depth) {
        case 8:
            return row[x];
        case 4:
            return (x % 2 == 0) ? static_cast<uint8_t>(row[x / 2] >> 4)
                                : static_cast<uint8_t>(row[x / 2] & 0x0F);
        default:
            return static_cast<uint8_t>((row[x / 8] >> (7 - x % 8)) & 1);
    }
}

}  // namespace

BmpReadResult ReadBmp(std::span<const uint8_t> bytes) {
    const uint64_t length = bytes.size();
    const uint8_t* data = bytes.data();
    if (length < kBmpFileHeaderSize + 4) {
        return Fail("file too short for a BMP header (" + Num(length) + " bytes)");
    }
    if (data[0] != 'B' || data[1] != 'M') {
        return Fail("not a BMP file (no \"BM\" signature)");
    }
    const uint32_t fileSize = LoadLe32(data + 2);
    if (fileSize != length) {
        return Fail("file size field says " + Num(fileSize) + " bytes but the file has " +
                    Num(length));
    }
    const uint64_t pixelOffset = LoadLe32(data + 10);

    const uint32_t headerSize = LoadLe32(data + kBmpFileHeaderSize);
    if (headerSize == 12) {
        return Fail("OS/2 core headers are not supported");
    }
    if (headerSize < kDibInfoHeaderSize) {
        return Fail("information header size " + Num(headerSize) + " is too small");
    }
    if (kBmpFileHeaderSize + uint64_t{headerSize} > length) {
        return Fail("information header of " + Num(headerSize) + " bytes runs past the end");
    }
    const DibInfoHeader h = LoadInfoHeader(data + kBmpFileHeaderSize);

    if (h.width <= 0) {
        return Fail("width " + std::to_string(h.width) + " is not positive");
    }
    if (h.height == 0 || h.height == std::numeric_limits<int32_t>::min()) {
        return Fail("height " + std::to_string(h.height) + " is not valid");
    }
    const bool topDown = h.height < 0;
    const int32_t height = topDown ? -h.height : h.height;
    const int32_t width = h.width;
    if (width > kMaxBmpSide || height > kMaxBmpSide ||
        uint64_t{static_cast<uint32_t>(width)} * static_cast<uint32_t>(height) > kMaxBmpPixels) {
        return Fail("dimensions " + Num(static_cast<uint32_t>(width)) + " x " +
                    Num(static_cast<uint32_t>(height)) + " are too large");
    }
    if (h.planes != 1) {
        return Fail("plane count " + Num(h.planes) + " is not 1");
    }
    const int depth = h.bitDepth;
    if (depth != 1 && depth != 4 && depth != 8 && depth != 24) {
        return Fail("bit depth " + Num(h.bitDepth) + " is not supported (1, 4, 8 or 24)");
    }
    if (h.compression != 0) {
        return Fail("compression " + Num(h.compression) + " is not supported (uncompressed only)");
    }

    // Colour table: up to 2^depth entries for paletted pictures (0 means all of them); a
    // 24-bit picture may carry an optional table of up to 256 entries, which is skipped.
    const uint32_t maxColours = depth == 24 ? 256u : (1u << depth);
    if (h.coloursUsed > maxColours) {
        return Fail("colour count " + Num(h.coloursUsed) + " exceeds " + Num(maxColours) +
                    " for bit depth " + Num(h.bitDepth));
    }
    const uint32_t paletteCount = (depth != 24 && h.coloursUsed == 0) ? maxColours : h.coloursUsed;
    const uint64_t paletteStart = kBmpFileHeaderSize + uint64_t{headerSize};
    const uint64_t paletteEnd = paletteStart + uint64_t{kDibPaletteEntrySize} * paletteCount;
    if (pixelOffset < paletteEnd) {
        return Fail("pixel offset " + Num(pixelOffset) +
                    " lies inside the headers or colour table"
                    " (which end at " +
                    Num(paletteEnd) + ")");
    }

    const uint64_t stride =
        (uint64_t{static_cast<uint32_t>(depth)} * static_cast<uint32_t>(width) + 31) / 32 * 4;
    const uint64_t dataSize = stride * static_cast<uint32_t>(height);
    if (h.imageSize != 0 && h.imageSize != dataSize) {
        return Fail("image size field says " + Num(h.imageSize) + " bytes but " + Num(width) +
                    " x " + Num(static_cast<uint32_t>(height)) + " at " + Num(h.bitDepth) +
                    " bits needs " + Num(dataSize));
    }
    if (pixelOffset > length || dataSize > length - pixelOffset) {
        return Fail("pixel rows run past the end of the file (" + Num(pixelOffset) + " + " +
                    Num(dataSize) + " > " + Num(length) + ")");
    }

    const uint8_t* palette = data + paletteStart;
    const uint8_t* rows = data + pixelOffset;
    Bitmap out(width, height);
    for (int32_t r = 0; r < height; ++r) {
        const uint8_t* src = rows + static_cast<uint64_t>(r) * stride;
        const int32_t y = topDown ? r : height - 1 - r;
        uint8_t* dst = out.Row(y);
        if (depth == 24) {
            std::copy(src, src + static_cast<size_t>(width) * 3, dst);
            continue;
        }
        for (uint32_t x = 0; x < static_cast<uint32_t>(width); ++x) {
            const uint8_t index = IndexAt(src, x, depth);
            if (index >= paletteCount) {
                return Fail("pixel (" + Num(x) + ", " + Num(static_cast<uint32_t>(y)) +
                            ") has colour index " + Num(index) + " but the colour table has " +
                            Num(paletteCount) + " entries");
            }
            const uint8_t* e = palette + kDibPaletteEntrySize * index;
            dst[3 * x] = e[0];
            dst[3 * x + 1] = e[1];
            dst[3 * x + 2] = e[2];
        }
    }
    return BmpReadResult{std::move(out), {}};
}

BmpReadResult ReadBmpFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return BmpReadResult{Bitmap(), "BMP: cannot open " + path.string()};
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) {
        return BmpReadResult{Bitmap(), "BMP: cannot read " + path.string()};
    }
    if (static_cast<uint64_t>(size) > kMaxBmpFileBytes) {
        return BmpReadResult{Bitmap(), "BMP: " + path.string() + " is too large (" +
                                           Num(static_cast<uint64_t>(size)) + " bytes)"};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0, std::ios::beg);
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        return BmpReadResult{Bitmap(), "BMP: cannot read " + path.string()};
    }
    BmpReadResult result = ReadBmp(bytes);
    if (!result.Ok()) {
        result.error = result.error.substr(0, 5) + path.string() + ": " + result.error.substr(5);
    }
    return result;
}

}  // namespace vw::image
