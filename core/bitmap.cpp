/*
 * Keeps 24-bit pixels in one tightly packed vector and does its bulk work by copying bytes. Fills
 * paint a small seed through the colour helpers and replicate it. Copies clip first and then move
 * whole row spans, and Crop is a Blit onto a fresh bitmap with the origin shifted.
 */
#include "core/bitmap.h"

#include <algorithm>

namespace vw {

Bitmap::Bitmap(int32_t width, int32_t height, Colour fill) {
    if (width <= 0 || height <= 0)
        return;
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    // resize has already zeroed the bytes, so colour 0 needs no second pass.
    if (fill != 0)
        Fill(fill);
}

void Bitmap::Reshape(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) {
        width_ = 0;
        height_ = 0;
        pixels_.clear();
        return;
    }
    width_ = width;
    height_ = height;
    // resize never gives capacity back, and only grows the storage when it is too small.
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
}

void Bitmap::Fill(Colour c) {
    if (pixels_.empty())
        return;
    pixels_[0] = BlueOf(c);
    pixels_[1] = GreenOf(c);
    pixels_[2] = RedOf(c);
    // Doubling copies: the filled prefix is copied onto the rest in growing blocks.
    size_t filled = 3;
    while (filled < pixels_.size()) {
        // The last block is cut to what is left: 5 pixels are 15 bytes, filled as 3, 6, 12, then
        // 15.
        const size_t n = std::min(filled, pixels_.size() - filled);
        std::copy_n(pixels_.begin(), n, pixels_.begin() + static_cast<std::ptrdiff_t>(filled));
        filled += n;
    }
}

void Bitmap::FillRect(const Rect& r, Colour c) {
    const int32_t x0 = std::max(r.left, 0), x1 = std::min(r.right, width_ - 1);
    const int32_t y0 = std::max(r.top, 0), y1 = std::min(r.bottom, height_ - 1);
    if (x0 > x1 || y0 > y1)
        return;
    const size_t rowBytes = static_cast<size_t>(x1 - x0 + 1) * 3;
    for (int32_t x = x0; x <= x1; ++x)
        Set(x, y0, c);
    for (int32_t y = y0 + 1; y <= y1; ++y)
        std::copy_n(Row(y0) + static_cast<size_t>(x0) * 3, rowBytes,
                    Row(y) + static_cast<size_t>(x0) * 3);
}

void Bitmap::Blit(const Bitmap& src, int32_t x, int32_t y) {
    // A negative target skips source pixels: x = -5 starts at source column 5, which lands in
    // column 0.
    const int32_t sx0 = std::max(0, -x), sy0 = std::max(0, -y);
    const int32_t sx1 = std::min(src.width_, width_ - x), sy1 = std::min(src.height_, height_ - y);
    // Only the columns need this check, since an empty row range ends the loop below by itself.
    if (sx0 >= sx1)
        return;
    for (int32_t sy = sy0; sy < sy1; ++sy) {
        std::copy_n(src.Row(sy) + static_cast<size_t>(sx0) * 3, static_cast<size_t>(sx1 - sx0) * 3,
                    Row(sy + y) + static_cast<size_t>(sx0 + x) * 3);
    }
}

Bitmap Bitmap::Crop(const Rect& r, Colour outside) const {
    Bitmap out(r.InclusiveWidth(), r.InclusiveHeight(), outside);
    if (out.Empty())
        return out;
    out.Blit(*this, -r.left, -r.top);
    return out;
}

}  // namespace vw
