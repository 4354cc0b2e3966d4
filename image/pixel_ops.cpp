/*
 * Scans and marks 24-bit pictures pixel by pixel. Counting, finding and thresholding share
 * PixelWithin as their match test and treat a negative tolerance as matching nothing. Results come
 * back as return values and through optional pointers, where null means that the caller wants only
 * the answer.
 */
#include "image/pixel_ops.h"

#include <algorithm>

#include "image/bmp_writer.h"

namespace vw::image {

BitmapExtent BitmapSize(const Bitmap& b) {
    if (b.Empty())
        return {};
    return {b.Width(), b.Height()};
}

void MarkFound(Bitmap& b, const Rect& r) {
    for (int32_t x = r.left; x <= r.right; ++x) {
        b.Put(x, r.top, kMarkColour);
        b.Put(x, r.bottom, kMarkColour);
    }
    for (int32_t y = r.top; y <= r.bottom; ++y) {
        b.Put(r.left, y, kMarkColour);
        b.Put(r.right, y, kMarkColour);
    }
}

int64_t CountColourIn(const PixelView& view, Colour colour, int32_t tolerance) {
    if (view.Empty() || tolerance < 0)
        return 0;
    int64_t n = 0;
    for (int32_t y = 0; y < view.height; ++y) {
        const uint8_t* p = view.Row(y);
        for (int32_t x = 0; x < view.width; ++x, p += 3) {
            if (PixelWithin(p, colour, tolerance))
                ++n;
        }
    }
    return n;
}

bool FindColourPixel(const Bitmap& b, Colour colour, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                     int32_t mode, int32_t direction, bool inclusive, int32_t tolerance,
                     Point* found) {
    const Point none = kNoPoint;
    if (found != nullptr)
        *found = none;
    const int32_t w = b.Width();
    const int32_t h = b.Height();
    // Limits outside the bitmap are pulled back into it, also those below zero.
    x0 = std::clamp(x0, 0, std::max(w, 0));
    y0 = std::clamp(y0, 0, std::max(h, 0));
    if (inclusive) {
        // Turns an inclusive limit into an exclusive one. INT32_MAX stays as it is, since adding
        // one would overflow, and the clamp below brings it to the bitmap's size anyway.
        x1 = x1 < INT32_MAX ? x1 + 1 : x1;
        y1 = y1 < INT32_MAX ? y1 + 1 : y1;
    }
    x1 = std::clamp(x1, 0, std::max(w, 0));
    y1 = std::clamp(y1, 0, std::max(h, 0));
    // A start at or past the far edge ends here, which includes a width or height of 0. Limits at
    // or below the start pass, but make the loops run zero times.
    if (x0 >= w || y0 >= h || tolerance < 0)
        return false;

    const auto hit = [&](int32_t x, int32_t y) {
        if (!PixelWithin(b.Row(y) + static_cast<size_t>(x) * 3, colour, tolerance))
            return false;
        if (found != nullptr)
            *found = Point{x, y};
        return true;
    };
    if (mode == 0 && (direction == 0 || direction == 1)) {
        const bool fromLeft = direction == 0;
        for (int32_t i = 0; i < x1 - x0; ++i) {
            // With x0 = 2 and x1 = 5 the columns run 2, 3, 4 from the left and 4, 3, 2 from the
            // right.
            const int32_t x = fromLeft ? x0 + i : x1 - 1 - i;
            for (int32_t y = y0; y < y1; ++y)
                if (hit(x, y))
                    return true;
        }
        return false;
    }
    if (mode == 1 && (direction == 0 || direction == 1)) {
        const bool fromTop = direction == 0;
        for (int32_t i = 0; i < y1 - y0; ++i) {
            const int32_t y = fromTop ? y0 + i : y1 - 1 - i;
            for (int32_t x = x0; x < x1; ++x)
                if (hit(x, y))
                    return true;
        }
        return false;
    }
    return false;
}

bool ThresholdTwoColours(const Bitmap& in, Colour foreground, Colour background, int32_t tolerance,
                         Bitmap* out) {
    // Built apart from the input and handed over only at the end, so out may point at the input
    // bitmap itself. It has full size even when nothing matches.
    Bitmap result(in.Width(), in.Height(), background);
    bool any = false;
    for (int32_t y = 0; y < in.Height(); ++y) {
        const uint8_t* p = in.Row(y);
        for (int32_t x = 0; x < in.Width(); ++x, p += 3) {
            if (tolerance >= 0 && PixelWithin(p, foreground, tolerance)) {
                result.Set(x, y, foreground);
                any = true;
            }
        }
    }
    if (out != nullptr)
        *out = std::move(result);
    return any;
}

bool SaveBitmapFile(const Bitmap& b, const std::filesystem::path& path) {
    return WriteBmpFile(b, path);
}

}  // namespace vw::image
