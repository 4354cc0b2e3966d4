/*
 * Paints gradients, outlines and bevels into the caller's bitmap as strips one pixel thick.
 * Rectangles include all four edges, so a strip has equal top and bottom or equal left and right.
 * VerticalGradient asks Mix for each row's colour, while the other two use their colours as given.
 */
#include "tools/make-artwork/canvas.h"

#include <cmath>

namespace vw::artwork {

Colour Mix(Colour a, Colour b, double t) {
    const auto channel = [t](uint8_t from, uint8_t to) {
        // The difference is a signed int, so fading down works too: 200 to 100 at t = 0.25 gives
        // 175.
        return static_cast<uint8_t>(std::lround(from + (to - from) * t));
    };
    return MakeColour(channel(RedOf(a), RedOf(b)), channel(GreenOf(a), GreenOf(b)),
                      channel(BlueOf(a), BlueOf(b)));
}

void VerticalGradient(Bitmap& target, const Rect& r, Colour top, Colour bottom) {
    const int32_t rows = r.bottom - r.top;
    for (int32_t y = r.top; y <= r.bottom; ++y) {
        // Five rows make four steps, so t runs 0, 0.25, 0.5, 0.75, 1; a single row would divide by
        // zero and takes the top colour instead.
        const double t = rows > 0 ? static_cast<double>(y - r.top) / rows : 0.0;
        target.FillRect(Rect{r.left, y, r.right, y}, Mix(top, bottom, t));
    }
}

void Outline(Bitmap& target, const Rect& r, Colour colour) {
    target.FillRect(Rect{r.left, r.top, r.right, r.top}, colour);
    target.FillRect(Rect{r.left, r.bottom, r.right, r.bottom}, colour);
    target.FillRect(Rect{r.left, r.top, r.left, r.bottom}, colour);
    target.FillRect(Rect{r.right, r.top, r.right, r.bottom}, colour);
}

void Bevel(Bitmap& target, const Rect& r, Colour light, Colour dark, int width) {
    for (int i = 0; i < width; ++i) {
        const Rect ring = Inset(r, i);
        target.FillRect(Rect{ring.left, ring.bottom, ring.right, ring.bottom}, dark);
        target.FillRect(Rect{ring.right, ring.top, ring.right, ring.bottom}, dark);
        // Stops one pixel short so that the top-right corner stays dark; the left edge does the
        // same for the bottom-left one.
        target.FillRect(Rect{ring.left, ring.top, ring.right - 1, ring.top}, light);
        target.FillRect(Rect{ring.left, ring.top, ring.left, ring.bottom - 1}, light);
    }
}

}  // namespace vw::artwork
