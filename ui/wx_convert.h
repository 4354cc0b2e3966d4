// Conversions between the project's own values and wxWidgets ones.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <string>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::ui {

// An RGB image of the bitmap; an invalid image when the bitmap is empty.
wxImage ToWxImage(const Bitmap& bitmap);
// A 24-bit wxBitmap of the bitmap; wxNullBitmap when the bitmap is empty.
wxBitmap ToWxBitmap(const Bitmap& bitmap);
// Texts are single-byte strings: UTF-8 when they are valid UTF-8, Latin-1 otherwise.
wxString ToWxString(const std::string& text);
// A rectangle whose right and bottom are one past its last pixel.
inline wxRect ToWxRect(const Rect& r) {
    return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace vw::ui
