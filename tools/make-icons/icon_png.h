// The application icon as the desktop wants it: PNG pictures with transparency, at the sizes of
// the icon theme, made from the program's own 32 x 32 icon art (white is its transparent colour).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/bitmap.h"

namespace vw::icons {

// Four bytes a pixel (red, green, blue, alpha), rows top-down, no padding.
struct RgbaPicture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;
};

inline constexpr Colour kTransparent = 0xFFFFFF;
inline constexpr int32_t kMinIconSize = 8;
inline constexpr int32_t kMaxIconSize = 1024;

// The square icon art resampled to size x size: every target pixel takes the source pixels it
// covers, weighted by the area they share. Transparent pixels add coverage but no colour, so
// an edge fades out in its own colour instead of towards white. Sizes that are a multiple of
// the source's repeat its pixels exactly; the source's own size gives it back unchanged.
RgbaPicture ScaleIcon(const Bitmap& art, int32_t size);

// The picture as an 8-bit RGBA PNG (libpng), the same bytes for the same picture; empty with
// the reason in *error when libpng refuses it.
std::string EncodePng(const RgbaPicture& picture, std::string* error);

}  // namespace vw::icons
