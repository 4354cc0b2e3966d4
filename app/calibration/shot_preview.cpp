/*
 * Paints a scaled shot with a frame around the game area, and turns clicks on it back into shot
 * pixels. SetShot sets scale_ and shown_ together, and painting and clicks rely on the two
 * agreeing. A new shot clears the corner, so Outline has to be called after SetShot.
 */
#include "app/calibration/shot_preview.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>

#include "calibration/game_geometry.h"
#include "ui/wx_convert.h"

namespace vw::app {

ShotPreview::ShotPreview(wxWindow* parent, wxSize box)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, box, wxBORDER_SIMPLE), box_(box) {
    SetMinSize(box);
    // wxAutoBufferedPaintDC requires this style, as OnPaint draws the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(wxCursor(wxCURSOR_CROSS));
    Bind(wxEVT_PAINT, &ShotPreview::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &ShotPreview::OnLeftDown, this);
}

void ShotPreview::SetShot(const Bitmap& shot, const wxString& placeholder) {
    placeholder_ = placeholder;
    corner_.reset();
    if (shot.Empty()) {
        scale_ = PreviewScale();
        shown_ = wxNullBitmap;
    } else {
        // A 1600 x 1200 shot in a 400 x 400 box is shown at 400 x 300.
        scale_ = PreviewScale(shot.Width(), shot.Height(), box_.GetWidth(), box_.GetHeight());
        wxImage image = ui::ToWxImage(shot);
        if (scale_.ShownWidth() != shot.Width() || scale_.ShownHeight() != shot.Height())
            image.Rescale(scale_.ShownWidth(), scale_.ShownHeight(), wxIMAGE_QUALITY_BOX_AVERAGE);
        shown_ = wxBitmap(image, 24);
    }
    Refresh();
}

void ShotPreview::Outline(std::optional<Point> gameCorner) {
    corner_ = gameCorner;
    Refresh();
}

void ShotPreview::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxColour(64, 64, 64)));
    dc.Clear();
    if (!shown_.IsOk()) {
        dc.SetTextForeground(*wxWHITE);
        const wxSize size = GetClientSize();
        const wxSize text = dc.GetTextExtent(placeholder_);
        dc.DrawText(placeholder_, (size.GetWidth() - text.GetWidth()) / 2,
                    (size.GetHeight() - text.GetHeight()) / 2);
        return;
    }
    dc.DrawBitmap(shown_, 0, 0);
    if (corner_) {
        // Both corners are mapped, so the frame shrinks with the shot: at quarter scale, 800 x 600
        // becomes 200 x 150.
        const Point a = scale_.ToShown(*corner_);
        const Point b = scale_.ToShown(
            {corner_->x + calibration::kGameAreaWidth, corner_->y + calibration::kGameAreaHeight});
        dc.SetPen(wxPen(wxColour(255, 40, 40), 2));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(a.x, a.y, b.x - a.x, b.y - a.y);
    }
}

void ShotPreview::OnLeftDown(wxMouseEvent& event) {
    const wxPoint p = event.GetPosition();
    // ToShot clamps to the shot, so without this test a click on the grey margin would count as an
    // edge pixel.
    if (!shown_.IsOk() || p.x < 0 || p.y < 0 || p.x >= scale_.ShownWidth() ||
        p.y >= scale_.ShownHeight())
        return;
    if (click_)
        click_(scale_.ToShot({p.x, p.y}));
}

}  // namespace vw::app
