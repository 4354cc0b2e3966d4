#include "core/bitmap.h"

#include <algorithm>

namespace vw {

Bitmap::Bitmap(int32_t width, int32_t height, Colour fill) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    Fill(fill);
}

void Bitmap::Fill(Colour c) {
    for (size_t i = 0; i + 2 < pixels_.size(); i += 3) {
        pixels_[i] = BlueOf(c);
        pixels_[i + 1] = GreenOf(c);
        pixels_[i + 2] = RedOf(c);
    }
}

void Bitmap::FillRect(const Rect& r, Colour c) {
    const int32_t x0 = std::max(r.left, 0), x1 = std::min(r.right, width_ - 1);
    const int32_t y0 = std::max(r.top, 0), y1 = std::min(r.bottom, height_ - 1);
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x) Set(x, y, c);
}

void Bitmap::Blit(const Bitmap& src, int32_t x, int32_t y) {
    const int32_t sx0 = std::max(0, -x), sy0 = std::max(0, -y);
    const int32_t sx1 = std::min(src.width_, width_ - x), sy1 = std::min(src.height_, height_ - y);
    if (sx0 >= sx1) return;
    for (int32_t sy = sy0; sy < sy1; ++sy) {
        std::copy_n(src.Row(sy) + static_cast<size_t>(sx0) * 3, static_cast<size_t>(sx1 - sx0) * 3,
                    Row(sy + y) + static_cast<size_t>(sx0 + x) * 3);
    }
}

Bitmap Bitmap::Crop(const Rect& r, Colour outside) const {
    Bitmap out(r.InclusiveWidth(), r.InclusiveHeight(), outside);
    if (out.Empty()) return out;
    out.Blit(*this, -r.left, -r.top);
    return out;
}

}  // namespace vw
