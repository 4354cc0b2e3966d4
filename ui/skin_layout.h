// Geometry of the skinned window that does not depend on the toolkit: where the six status
// texts go for a given client size, and the pixel height of a font given in points.
#pragma once

#include <array>
#include <cstdint>

#include "core/geometry.h"

namespace vw::ui {

inline constexpr unsigned kStatusSlotCount = 6;

// The status-text rectangles for a client area of width x height pixels. Each rectangle keeps
// the window convention: right and bottom are one past the last pixel the text may cover.
// Slots 0 and 1 lie on the bottom strip, slots 2 to 5 on the statistics panel.
std::array<Rect, kStatusSlotCount> StatusTextRects(int32_t width, int32_t height);

// The status-text rectangles of a client area of clientWidth x clientHeight pixels on which the
// skin, skinWidth x skinHeight pixels, is painted with its top row at skinTop (0 while expanded,
// minus the collapse height while collapsed). The slots follow the part of the client area the
// skin covers: when the window manager's frame leaves the client area larger than the skin (the
// window's size set for a resolution includes the frame), the texts stay on the skin's bottom
// strip and statistics panel instead of moving off them with the client area's edges.
std::array<Rect, kStatusSlotCount> SkinStatusTextRects(int32_t clientWidth, int32_t clientHeight,
                                                       int32_t skinWidth, int32_t skinHeight,
                                                       int32_t skinTop);

// a * b / c rounded to the nearest integer (halves away from zero); 0 when c is 0.
int32_t MulDivRound(int32_t a, int32_t b, int32_t c);

// Pixel height of the characters of a font of pointSize points on a 96 dots-per-inch screen.
inline int32_t FontPixelHeight(int32_t pointSize) {
    return MulDivRound(pointSize, 96, 72);
}

}  // namespace vw::ui
