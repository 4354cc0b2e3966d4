// Icons from the compiled-in artwork: the application icon (128) for the window and the tray,
// and the two small icons (133, 134) of the options dialog. White is their transparent colour.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

#include "core/bitmap.h"

namespace vw::ui {

// The picture as a wxBitmap whose pure-white pixels are masked out; wxNullBitmap when empty.
wxBitmap MaskedBitmap(const Bitmap& picture);
// The compiled-in bitmap of the id as an icon; an invalid icon when there is none.
wxIcon ResourceIcon(int id);

}  // namespace vw::ui
