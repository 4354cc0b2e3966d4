/*
 * Makes an icon from a compiled-in picture by way of a masked bitmap; an empty picture leaves the
 * icon invalid.
 */
#include "ui/resource_icons.h"

#include "ui/resource_bitmaps.h"
#include "ui/trans_bmp.h"

namespace vw::ui {

wxBitmap MaskedBitmap(const Bitmap& picture) {
    const CTransBmp transparent(picture);
    if (transparent.Empty()) {
        return wxNullBitmap;
    }
    wxBitmap masked(transparent.WxBitmap());
    // The bitmap takes ownership of the new mask.
    masked.SetMask(transparent.CreateMask());
    return masked;
}

wxIcon ResourceIcon(int id) {
    const wxBitmap masked = MaskedBitmap(ResourceBitmap(id));
    wxIcon icon;
    if (masked.IsOk()) {
        icon.CopyFromBitmap(masked);
    }
    return icon;
}

}  // namespace vw::ui
