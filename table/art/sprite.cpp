/*
 * Blends finished pictures onto a bitmap whose pixels are three bytes in the order blue, green,
 * red. Both drawing functions first clip the picture to the target and then walk the remaining
 * rows, skipping uncovered pixels. They differ in the source: a sprite brings premultiplied
 * colour, a mask only coverage for one ink.
 */
#include "table/art/sprite.h"

#include <algorithm>

namespace vw::table::art {
namespace {

// a * b / 255, rounded, for bytes.
uint8_t Scale(uint32_t a, uint32_t b) {
    // Gives the rounded quotient without a division: 255 * 128 becomes t = 32768, then (32768 +
    // 128) >> 8 = 128.
    const uint32_t t = a * b + 128;
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

// The rows and columns of a w x h picture at (x, y) that fall inside the target.
struct Clip {
    int32_t x0, y0, x1, y1;  // picture coordinates, x1 and y1 one past the end
};

// At x = -3 a picture 10 wide on a target 5 wide keeps columns 3 to 7. With no overlap the end is
// not above the start, so nothing is drawn.
Clip ClipTo(const Bitmap& target, int32_t x, int32_t y, int32_t w, int32_t h) {
    return {std::max(0, -x), std::max(0, -y), std::min(w, target.Width() - x),
            std::min(h, target.Height() - y)};
}

}  // namespace

void DrawSprite(Bitmap& target, int32_t x, int32_t y, const Sprite& s) {
    const Clip c = ClipTo(target, x, y, s.width, s.height);
    for (int32_t sy = c.y0; sy < c.y1; ++sy) {
        uint8_t* dst = target.Row(y + sy) + static_cast<size_t>(x + c.x0) * 3;
        const uint32_t* src = &s.pixels[static_cast<size_t>(sy) * static_cast<size_t>(s.width)];
        for (int32_t sx = c.x0; sx < c.x1; ++sx, dst += 3) {
            const uint32_t p = src[sx];
            const uint32_t a = p >> 24;
            if (a == 0)
                continue;
            if (a == 255) {  // opaque: the sprite's colour as it is
                dst[0] = static_cast<uint8_t>(p & 0xFF);
                dst[1] = static_cast<uint8_t>((p >> 8) & 0xFF);
                dst[2] = static_cast<uint8_t>((p >> 16) & 0xFF);
                continue;
            }
            const uint32_t keep = 255 - a;
            // The sprite's channel already contains its coverage, so only the target is scaled. As
            // that channel is at most a, the sum stays within 255.
            dst[0] = static_cast<uint8_t>((p & 0xFF) + Scale(dst[0], keep));
            dst[1] = static_cast<uint8_t>(((p >> 8) & 0xFF) + Scale(dst[1], keep));
            dst[2] = static_cast<uint8_t>(((p >> 16) & 0xFF) + Scale(dst[2], keep));
        }
    }
}

void DrawMask(Bitmap& target, int32_t x, int32_t y, const Mask& m, Colour colour) {
    const Clip c = ClipTo(target, x, y, m.width, m.height);
    const uint32_t ink[3] = {BlueOf(colour), GreenOf(colour), RedOf(colour)};
    for (int32_t my = c.y0; my < c.y1; ++my) {
        uint8_t* dst = target.Row(y + my) + static_cast<size_t>(x + c.x0) * 3;
        const uint8_t* src = &m.coverage[static_cast<size_t>(my) * static_cast<size_t>(m.width)];
        for (int32_t mx = c.x0; mx < c.x1; ++mx, dst += 3) {
            const uint32_t a = src[mx];
            if (a == 0)
                continue;
            // The ink is not premultiplied, so both sides are weighted here.
            for (int k = 0; k < 3; ++k)
                dst[k] = static_cast<uint8_t>(Scale(ink[k], a) + Scale(dst[k], 255 - a));
        }
    }
}

}  // namespace vw::table::art
