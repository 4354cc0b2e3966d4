// A plain first-fit template search for the tests: rows from the top, each row from the
// left, the first position where every template pixel is within the tolerance wins, and
// the answer is that position plus half the template's size.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::table::testing {

inline bool Near(Colour a, Colour b, int32_t tol) {
    return std::abs(RedOf(a) - RedOf(b)) <= tol && std::abs(GreenOf(a) - GreenOf(b)) <= tol &&
           std::abs(BlueOf(a) - BlueOf(b)) <= tol;
}

inline bool MatchesAt(const Bitmap& img, const Bitmap& t, int32_t x0, int32_t y0, int32_t tol) {
    const size_t rowBytes = static_cast<size_t>(t.Width()) * 3;
    for (int32_t y = 0; y < t.Height(); ++y) {
        const uint8_t* a = img.Row(y0 + y) + static_cast<size_t>(x0) * 3;
        const uint8_t* b = t.Row(y);
        for (size_t i = 0; i < rowBytes; ++i)
            if (std::abs(a[i] - b[i]) > tol)
                return false;
    }
    return true;
}

// Searches inside the inclusive region (clipped to the image); the answer is in image
// coordinates. `count`, when given, receives the number of all matching positions.
inline std::optional<Point> FindTemplate(const Bitmap& img, Rect region, const Bitmap& t,
                                         int32_t tol, int32_t* count = nullptr) {
    region.left = std::max(region.left, 0);
    region.top = std::max(region.top, 0);
    region.right = std::min(region.right, img.Width() - 1);
    region.bottom = std::min(region.bottom, img.Height() - 1);
    std::optional<Point> first;
    if (count)
        *count = 0;
    for (int32_t y = region.top; y + t.Height() - 1 <= region.bottom; ++y)
        for (int32_t x = region.left; x + t.Width() - 1 <= region.right; ++x)
            if (MatchesAt(img, t, x, y, tol)) {
                if (!first)
                    first = Point{x + t.Width() / 2, y + t.Height() / 2};
                if (!count)
                    return first;
                ++*count;
            }
    return first;
}

inline Rect Whole(const Bitmap& b) {
    return {0, 0, b.Width() - 1, b.Height() - 1};
}

inline int32_t CountColour(const Bitmap& img, Rect r, Colour c, int32_t tol) {
    int32_t n = 0;
    for (int32_t y = r.top; y <= r.bottom; ++y)
        for (int32_t x = r.left; x <= r.right; ++x)
            if (img.Contains(x, y) && Near(img.At(x, y), c, tol))
                ++n;
    return n;
}

inline Rect Offset(Rect r, Point o) {
    return {r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
}

}  // namespace vw::table::testing
