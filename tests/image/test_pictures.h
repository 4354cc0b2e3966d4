// Small pictures for the tests of the pixel algorithms and of the layers that search with
// them: patterned templates, pages to hide them in, and the plain first-fit search the fast
// one must agree with.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::testing {

inline constexpr Colour kWhite = MakeColour(255, 255, 255);

// A deterministic pseudo-random generator for building pictures.
class PictureRng {
  public:
    explicit PictureRng(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int32_t Below(int32_t n) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(n)); }
    Colour AnyColour() { return Next() & 0xFFFFFF; }

  private:
    uint32_t state_;
};

// A template: random colours inside, and optionally a one-pixel white border (a template cut
// with a margin, whose first rows match a white page).
inline Bitmap Pattern(int32_t w, int32_t h, uint32_t seed, bool whiteBorder = false) {
    PictureRng rng(seed);
    Bitmap b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            b.Set(x, y, rng.AnyColour());
    if (whiteBorder) {
        for (int32_t x = 0; x < w; ++x) {
            b.Set(x, 0, kWhite);
            b.Set(x, h - 1, kWhite);
        }
        for (int32_t y = 0; y < h; ++y) {
            b.Set(0, y, kWhite);
            b.Set(w - 1, y, kWhite);
        }
    }
    return b;
}

// The same picture with every channel of every pixel moved by `delta` (clamped).
inline Bitmap Shifted(const Bitmap& b, int32_t delta) {
    Bitmap out = b;
    for (auto& v : out.Bytes())
        v = static_cast<uint8_t>(std::clamp(v + delta, 0, 255));
    return out;
}

inline bool Near(Colour a, Colour b, int32_t tol) {
    return std::abs(RedOf(a) - RedOf(b)) <= tol && std::abs(GreenOf(a) - GreenOf(b)) <= tol &&
           std::abs(BlueOf(a) - BlueOf(b)) <= tol;
}

// The plain first-fit search: rows from the top, each row from the left, the first position
// where every template pixel is within the tolerance; its top-left corner.
inline std::optional<Point> ReferenceFirstFit(const Bitmap& hay, const Bitmap& t, int32_t tol) {
    if (t.Width() > hay.Width() || t.Height() > hay.Height() || t.Empty())
        return std::nullopt;
    for (int32_t y0 = 0; y0 + t.Height() <= hay.Height(); ++y0) {
        for (int32_t x0 = 0; x0 + t.Width() <= hay.Width(); ++x0) {
            bool all = true;
            for (int32_t y = 0; y < t.Height() && all; ++y)
                for (int32_t x = 0; x < t.Width() && all; ++x)
                    all = Near(hay.At(x0 + x, y0 + y), t.At(x, y), tol);
            if (all)
                return Point{x0, y0};
        }
    }
    return std::nullopt;
}

}  // namespace vw::testing
