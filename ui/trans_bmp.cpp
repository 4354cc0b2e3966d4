/*
 * Draws a picture without its pure white pixels by hanging a fresh mask on a temporary bitmap. The
 * stretched draw hands over to the plain one when the size already matches; otherwise it scales
 * colours and transparency separately and joins them at the end. An empty picture draws nothing.
 */
#include "ui/trans_bmp.h"

#include <wx/image.h>

#include "ui/wx_convert.h"

namespace vw::ui {

CTransBmp::CTransBmp(const vw::Bitmap& picture) : bitmap_(ToWxBitmap(picture)) {}

wxMask* CTransBmp::CreateMask() const {
    if (Empty()) {
        return nullptr;
    }
    return new wxMask(bitmap_, *wxWHITE);
}

void CTransBmp::DrawTransparent(wxDC& dc, int x, int y) const {
    if (Empty()) {
        return;
    }
    wxBitmap masked(bitmap_);
    // SetMask takes ownership of the mask, so nothing here deletes it.
    masked.SetMask(CreateMask());
    dc.DrawBitmap(masked, x, y, true);
}

void CTransBmp::DrawTransparentStretched(wxDC& dc, int x, int y, int width, int height) const {
    if (Empty() || width <= 0 || height <= 0) {
        return;
    }
    if (wxSize(width, height) == bitmap_.GetSize()) {
        DrawTransparent(dc, x, y);
        return;
    }
    const wxImage source = bitmap_.ConvertToImage();
    const int sourceWidth = source.GetWidth();
    const int sourceHeight = source.GetHeight();

    // Which destination pixels are transparent: those whose nearest source pixel is white.
    // Black marks them in the mask picture.
    wxImage mask(width, height, false);
    for (int dy = 0; dy < height; ++dy) {
        // Integer division picks the source pixel: stretching 4 columns to 6 reads columns 0, 0,
        // 1, 2, 2, 3. The index stays below the source size because dy is below height.
        const int sy = static_cast<int>(static_cast<int64_t>(dy) * sourceHeight / height);
        for (int dx = 0; dx < width; ++dx) {
            const int sx = static_cast<int>(static_cast<int64_t>(dx) * sourceWidth / width);
            const bool white = source.GetRed(sx, sy) == 255 && source.GetGreen(sx, sy) == 255 &&
                               source.GetBlue(sx, sy) == 255;
            const unsigned char v = white ? 0 : 255;
            mask.SetRGB(dx, dy, v, v, v);
        }
    }

    wxBitmap scaled(source.Scale(width, height, wxIMAGE_QUALITY_HIGH), 24);
    // The mask picture holds pure black and pure white only, so keying on black catches exactly
    // the pixels marked above.
    scaled.SetMask(new wxMask(wxBitmap(mask, 24), *wxBLACK));
    dc.DrawBitmap(scaled, x, y, true);
}

}  // namespace vw::ui
