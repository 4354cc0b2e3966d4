// A read-only window onto 24-bit pixel rows (bytes blue, green, red; top row first), so that
// searches can look at part of a bitmap without copying it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::image {

struct PixelView {
    const uint8_t* data = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    size_t stride = 0;  // bytes from one row to the next

    bool Empty() const { return data == nullptr || width <= 0 || height <= 0; }
    const uint8_t* Row(int32_t y) const { return data + static_cast<size_t>(y) * stride; }
    const uint8_t* Pixel(int32_t x, int32_t y) const { return Row(y) + static_cast<size_t>(x) * 3; }

    static PixelView Of(const Bitmap& b) {
        if (b.Empty())
            return {};
        return PixelView{b.Row(0), b.Width(), b.Height(), static_cast<size_t>(b.Width()) * 3};
    }
    // The part of this view inside the inclusive rectangle, clipped to the view; `origin`
    // receives where the part's top-left pixel lies in this view's coordinates.
    PixelView Clip(const Rect& inclusive, Point* origin) const;
};

// Whether a pixel (bytes B, G, R) lies within `tolerance` of a colour on every channel.
inline bool PixelWithin(const uint8_t* bgr, Colour c, int32_t tolerance) {
    const auto near = [tolerance](int a, int b) { return (a > b ? a - b : b - a) <= tolerance; };
    return near(bgr[0], BlueOf(c)) && near(bgr[1], GreenOf(c)) && near(bgr[2], RedOf(c));
}

}  // namespace vw::image
