/*
 * Cuts a smaller view out of a larger one by moving the start pointer and keeping the stride, so
 * no pixels are copied.
 */
#include "image/pixel_view.h"

#include <algorithm>

namespace vw::image {

PixelView PixelView::Clip(const Rect& r, Point* origin) const {
    const int32_t x0 = std::max(r.left, 0);
    const int32_t y0 = std::max(r.top, 0);
    const int32_t x1 = std::min(r.right, width - 1);
    const int32_t y1 = std::min(r.bottom, height - 1);
    // Set even when the clipped part turns out empty.
    if (origin != nullptr)
        *origin = Point{x0, y0};
    if (Empty() || x0 > x1 || y0 > y1)
        return {};
    return PixelView{Pixel(x0, y0), x1 - x0 + 1, y1 - y0 + 1, stride};
}

}  // namespace vw::image
