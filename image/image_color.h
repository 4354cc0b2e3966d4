// The colour of one pixel or colour-table entry as stored in a device-independent image:
// four bytes blue, green, red, reserved.
#pragma once

#include <cstdint>

#include "core/geometry.h"

namespace vw::image {

struct ImageColor {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t reserved = 0;

    // The four bytes as one value, blue in the low byte, for whole-entry comparisons.
    constexpr uint32_t Packed() const {
        return static_cast<uint32_t>(blue) | (static_cast<uint32_t>(green) << 8) |
               (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(reserved) << 24);
    }
    friend constexpr bool operator==(const ImageColor&, const ImageColor&) = default;
};

// A platform colour 0x00BBGGRR as a colour-table entry: red and blue change places and
// the reserved byte is 0.
constexpr ImageColor ToImageColor(Colour c) {
    return ImageColor{BlueOf(c), GreenOf(c), RedOf(c), 0};
}

// The entry's colour as a platform colour 0x00BBGGRR; the reserved byte is dropped.
constexpr Colour ToColour(ImageColor c) {
    return MakeColour(c.red, c.green, c.blue);
}

}  // namespace vw::image
