// The artwork compiled into the program, as pictures.
#pragma once

#include "core/bitmap.h"
#include "ui/bitmap_lookup.h"

namespace vw::ui {

// The compiled-in bitmap of the id; empty when there is none or it cannot be read.
Bitmap ResourceBitmap(int id);
// A lookup over the compiled-in bitmaps, for the widgets.
BitmapLookup ResourceBitmaps();

}  // namespace vw::ui
