/*
 * Copies the pixels of an XImage into a bitmap at a given offset, after working out which part of
 * the image lands inside it. A 32-bit image with the common masks is copied byte by byte; other
 * layouts go pixel by pixel through XGetPixel, and Channel widens their colour fields to 8 bits.
 */
#include "platform/x11/image_convert.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <bit>

namespace vw::platform::x11 {

namespace {

// Scales the bits of `mask` in `pixel` to 0..255.
uint8_t Channel(unsigned long pixel, unsigned long mask) {
    // An empty mask has no lowest set bit to shift by and would make the division below divide by
    // zero.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long max = mask >> shift;
    // Adding half of max rounds to nearest: with mask 0xF800, max is 31, and a value of 16 gives
    // (4080 + 15) / 31 = 132.
    return static_cast<uint8_t>((value * 255 + max / 2) / max);
}

bool IsDirectBgrx(const XImage& image) {
    const bool littleEndianImage = image.byte_order == LSBFirst;
    return image.bits_per_pixel == 32 && image.red_mask == 0xFF0000 && image.green_mask == 0xFF00 &&
           image.blue_mask == 0xFF &&
           littleEndianImage == (std::endian::native == std::endian::little);
}

}  // namespace

void CopyImageInto(const XImage& image, Bitmap& out, int32_t x, int32_t y) {
    // The bounds are in image coordinates: a 50-pixel-wide image at x = -10 in a 100-pixel-wide
    // bitmap copies columns 10 to 49 into 0 to 39.
    const int32_t sx0 = std::max(0, -x), sy0 = std::max(0, -y);
    const int32_t sx1 = std::min(image.width, out.Width() - x);
    const int32_t sy1 = std::min(image.height, out.Height() - y);
    if (sx0 >= sx1 || sy0 >= sy1)
        return;

    if (IsDirectBgrx(image)) {
        // The usual 24-bit TrueColor layout: bytes B, G, R, unused.
        for (int32_t sy = sy0; sy < sy1; ++sy) {
            const auto* src = reinterpret_cast<const uint8_t*>(image.data) +
                              static_cast<size_t>(sy) * static_cast<size_t>(image.bytes_per_line) +
                              static_cast<size_t>(sx0) * 4;
            uint8_t* dst = out.Row(sy + y) + static_cast<size_t>(sx0 + x) * 3;
            for (int32_t sx = sx0; sx < sx1; ++sx, src += 4, dst += 3) {
                dst[0] = src[0];
                dst[1] = src[1];
                dst[2] = src[2];
            }
        }
        return;
    }
    // Any other layout through Xlib's own pixel reader.
    auto& readable = const_cast<XImage&>(image);
    for (int32_t sy = sy0; sy < sy1; ++sy) {
        for (int32_t sx = sx0; sx < sx1; ++sx) {
            const unsigned long p = XGetPixel(&readable, sx, sy);
            out.Set(sx + x, sy + y,
                    MakeColour(Channel(p, image.red_mask), Channel(p, image.green_mask),
                               Channel(p, image.blue_mask)));
        }
    }
}

}  // namespace vw::platform::x11
