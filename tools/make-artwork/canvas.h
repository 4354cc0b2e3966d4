// Drawing helpers for the artwork: colour mixing, gradients, bevels and outlines on a Bitmap.
#pragma once

#include "core/bitmap.h"

namespace vw::artwork {

// The colour t of the way from a to b (t from 0 to 1), each channel rounded.
Colour Mix(Colour a, Colour b, double t);
// Fills the inclusive rectangle with a gradient from `top` on its first row to `bottom` on
// its last.
void VerticalGradient(Bitmap& target, const Rect& r, Colour top, Colour bottom);
// A one-pixel outline just inside the inclusive rectangle.
void Outline(Bitmap& target, const Rect& r, Colour colour);
// `width` rings inside the inclusive rectangle, `light` on the top and left edges and `dark`
// on the bottom and right ones: raised when light is lighter, sunken the other way round.
void Bevel(Bitmap& target, const Rect& r, Colour light, Colour dark, int width);
// Shrinks an inclusive rectangle by d on every side.
constexpr Rect Inset(const Rect& r, int d) {
    return Rect{r.left + d, r.top + d, r.right - d, r.bottom - d};
}

}  // namespace vw::artwork
