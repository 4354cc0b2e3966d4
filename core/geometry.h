// Value types shared by every layer: points, rectangles, colours, window ids and ticks.
#pragma once

#include <cstdint>

namespace vw {

// A pair of signed window coordinates. None is (-1, -1); any point with a negative
// coordinate counts as none where a target is expected.
struct Point {
    int32_t x = -1;
    int32_t y = -1;

    constexpr bool IsNone() const { return x < 0 || y < 0; }
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

inline constexpr Point kNoPoint{-1, -1};

// The distance between two points.
float PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// A rectangle (left, top, right, bottom). Rectangles of the game model are inclusive on
// both corners, so the width is right - left + 1. Window rectangles reported by the
// platform keep the system's convention (right and bottom one past the last pixel).
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr int32_t InclusiveWidth() const { return right - left + 1; }
    constexpr int32_t InclusiveHeight() const { return bottom - top + 1; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A colour 0x00BBGGRR: red in the low byte.
using Colour = uint32_t;

constexpr Colour MakeColour(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}
constexpr uint8_t RedOf(Colour c) {
    return static_cast<uint8_t>(c & 0xFF);
}
constexpr uint8_t GreenOf(Colour c) {
    return static_cast<uint8_t>((c >> 8) & 0xFF);
}
constexpr uint8_t BlueOf(Colour c) {
    return static_cast<uint8_t>((c >> 16) & 0xFF);
}

// A top-level or child window of the desktop; 0 is no window.
using WindowId = uint64_t;
inline constexpr WindowId kNoWindow = 0;

// The platform's 32-bit millisecond counter. Intervals are unsigned differences (now - then),
// so wrapping is harmless.
using TickCount = uint32_t;

}  // namespace vw
