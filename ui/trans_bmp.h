// CTransBmp: a bitmap that draws with pure white (0xFFFFFF) as the transparent colour. Where
// the picture is white the destination stays as it was; everywhere else the picture's pixel
// replaces it. The mask is made anew for every draw, so a picture can change between paints.
#pragma once

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>

#include "core/bitmap.h"

namespace vw::ui {

class CTransBmp {
  public:
    CTransBmp() = default;
    explicit CTransBmp(const Bitmap& picture);
    explicit CTransBmp(const wxBitmap& picture) : bitmap_(picture) {}

    bool Empty() const { return !bitmap_.IsOk(); }
    wxSize GetSize() const { return Empty() ? wxSize(0, 0) : bitmap_.GetSize(); }
    const wxBitmap& WxBitmap() const { return bitmap_; }

    // A mask of the picture's size: opaque where the picture is not pure white. Null when the
    // picture is empty; the caller owns the mask.
    wxMask* CreateMask() const;

    // Draws the picture at its natural size with its top-left corner at (x, y).
    void DrawTransparent(wxDC& dc, int x, int y) const;
    // The same, scaled to width x height: colours through a smooth filter, transparency from
    // the white pixels of the picture, so no blended edge pixel turns transparent or opaque by
    // accident.
    void DrawTransparentStretched(wxDC& dc, int x, int y, int width, int height) const;

  private:
    wxBitmap bitmap_;
};

}  // namespace vw::ui
