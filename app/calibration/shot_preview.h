// The shot shown in the calibration window, scaled down to fit, with the game area outlined
// once it is known. A left click answers the shot pixel under the pointer.
#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <functional>
#include <optional>

#include "app/calibration/preview_scale.h"
#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::app {

class ShotPreview : public wxPanel {
  public:
    // The box the shot is fitted into.
    ShotPreview(wxWindow* parent, wxSize box);

    // Shows a shot (an empty one shows the placeholder text); forgets the outline.
    void SetShot(const Bitmap& shot, const wxString& placeholder);
    // Outlines the game area, given by its top-left corner in the shot's pixels; nothing
    // clears it.
    void Outline(std::optional<Point> gameCorner);
    void OnShotClick(std::function<void(Point shotPixel)> handler) { click_ = std::move(handler); }

    const PreviewScale& Scale() const { return scale_; }

  private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    wxSize box_;
    PreviewScale scale_;
    wxBitmap shown_;
    wxString placeholder_;
    std::optional<Point> corner_;
    std::function<void(Point)> click_;
};

}  // namespace vw::app
