// The 40-byte information header of a device-independent image, which is also the
// information header of an uncompressed BMP file, and the little-endian helpers that
// store and load it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vw::image {

inline constexpr size_t kDibInfoHeaderSize = 40;
inline constexpr size_t kBmpFileHeaderSize = 14;
inline constexpr size_t kDibPaletteEntrySize = 4;
// 96 dots per inch in pixels per metre: floor(96 * 10000 / 254 + 0.5).
inline constexpr int32_t kDibPixelsPerMetre = 3780;

struct DibInfoHeader {
    uint32_t headerSize = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 0;
    uint16_t bitDepth = 0;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    int32_t xPixelsPerMetre = 0;
    int32_t yPixelsPerMetre = 0;
    uint32_t coloursUsed = 0;
    uint32_t coloursImportant = 0;

    friend bool operator==(const DibInfoHeader&, const DibInfoHeader&) = default;
};

inline void StoreLe16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void StoreLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
}
inline uint16_t LoadLe16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t LoadLe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Writes the header in file layout into the 40 bytes at dst.
inline void StoreInfoHeader(const DibInfoHeader& h, uint8_t* dst) {
    StoreLe32(dst + 0, h.headerSize);
    StoreLe32(dst + 4, static_cast<uint32_t>(h.width));
    StoreLe32(dst + 8, static_cast<uint32_t>(h.height));
    StoreLe16(dst + 12, h.planes);
    StoreLe16(dst + 14, h.bitDepth);
    StoreLe32(dst + 16, h.compression);
    StoreLe32(dst + 20, h.imageSize);
    StoreLe32(dst + 24, static_cast<uint32_t>(h.xPixelsPerMetre));
    StoreLe32(dst + 28, static_cast<uint32_t>(h.yPixelsPerMetre));
    StoreLe32(dst + 32, h.coloursUsed);
    StoreLe32(dst + 36, h.coloursImportant);
}

// Reads a header in file layout from the 40 bytes at src.
inline DibInfoHeader LoadInfoHeader(const uint8_t* src) {
    DibInfoHeader h;
    h.headerSize = LoadLe32(src + 0);
    h.width = static_cast<int32_t>(LoadLe32(src + 4));
    h.height = static_cast<int32_t>(LoadLe32(src + 8));
    h.planes = LoadLe16(src + 12);
    h.bitDepth = LoadLe16(src + 14);
    h.compression = LoadLe32(src + 16);
    h.imageSize = LoadLe32(src + 20);
    h.xPixelsPerMetre = static_cast<int32_t>(LoadLe32(src + 24));
    h.yPixelsPerMetre = static_cast<int32_t>(LoadLe32(src + 28));
    h.coloursUsed = LoadLe32(src + 32);
    h.coloursImportant = LoadLe32(src + 36);
    return h;
}

}  // namespace vw::image
