// Copies the pixels of an XImage into a 24-bit bitmap.
#pragma once

#include <X11/Xlib.h>

#include "core/bitmap.h"

namespace vw::platform::x11 {

// Copies the whole image into `out` with its top-left corner at (x, y), clipped to `out`.
void CopyImageInto(const XImage& image, Bitmap& out, int32_t x, int32_t y);

}  // namespace vw::platform::x11
