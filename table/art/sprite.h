// Pictures with smooth edges, kept as plain pixels so that painting a frame only blends them
// onto the game area: a Sprite holds premultiplied colour and coverage (as cairo's ARGB32
// surfaces do), a Mask only coverage, coloured when it is drawn (text glyphs).
#pragma once

#include <cstdint>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::table::art {

struct Sprite {
    int32_t width = 0;
    int32_t height = 0;
    // One 0xAARRGGBB value a pixel, colour premultiplied by coverage, rows top-down.
    std::vector<uint32_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
};

struct Mask {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> coverage;  // 0 = none, 255 = full, rows top-down
};

// Blends the sprite over the target with its top-left corner at (x, y), clipped.
void DrawSprite(Bitmap& target, int32_t x, int32_t y, const Sprite& sprite);
// Blends `colour` over the target where the mask covers it, top-left corner at (x, y), clipped.
void DrawMask(Bitmap& target, int32_t x, int32_t y, const Mask& mask, Colour colour);

}  // namespace vw::table::art
