// The owning pixel value passed between platform operations where a platform bitmap
// handle would stand: width, height and 24-bit pixels, rows top-down, bytes B, G, R.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/geometry.h"

namespace vw {

class Bitmap {
  public:
    Bitmap() = default;
    // A bitmap of the given size filled with one colour. Negative sizes give an empty bitmap.
    Bitmap(int32_t width, int32_t height, Colour fill = 0);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    // Gives the bitmap a new size and keeps its storage whenever that is large enough, so a
    // frame filled again and again allocates only when it grows. The pixels are unspecified
    // afterwards: the caller writes every one. Negative or zero sizes give an empty bitmap
    // that keeps its storage.
    void Reshape(int32_t width, int32_t height);

    bool Contains(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }
    // Pixel access; coordinates must be inside (checked by the caller).
    Colour At(int32_t x, int32_t y) const {
        const uint8_t* p = &pixels_[Offset(x, y)];
        return MakeColour(p[2], p[1], p[0]);
    }
    void Set(int32_t x, int32_t y, Colour c) {
        uint8_t* p = &pixels_[Offset(x, y)];
        p[0] = BlueOf(c);
        p[1] = GreenOf(c);
        p[2] = RedOf(c);
    }
    // Pixel access that ignores coordinates outside the bitmap (reads give 0).
    Colour Get(int32_t x, int32_t y) const { return Contains(x, y) ? At(x, y) : 0; }
    void Put(int32_t x, int32_t y, Colour c) {
        if (Contains(x, y))
            Set(x, y, c);
    }

    // Raw rows: 3 * Width() bytes each, no padding, top row first.
    const uint8_t* Row(int32_t y) const { return &pixels_[Offset(0, y)]; }
    uint8_t* Row(int32_t y) { return &pixels_[Offset(0, y)]; }
    const std::vector<uint8_t>& Bytes() const { return pixels_; }
    std::vector<uint8_t>& Bytes() { return pixels_; }

    void Fill(Colour c);
    void FillRect(const Rect& inclusive, Colour c);
    // Copies src into this bitmap with its top-left corner at (x, y), clipped.
    void Blit(const Bitmap& src, int32_t x, int32_t y);
    // The part of this bitmap inside the inclusive rectangle, clipped to the bitmap;
    // parts outside are filled with `outside`.
    Bitmap Crop(const Rect& inclusive, Colour outside = 0) const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

  private:
    size_t Offset(int32_t x, int32_t y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3;
    }

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace vw
