/*
 * Paints the hint display from back to front: black, the skin, at most one captured picture, then
 * the markers. SetSignature and ShowMoves only feed state_ and request a repaint. The paint later
 * asks state_ what to show and fetches the captured picture at that moment, so no captured picture
 * is kept here between paints.
 */
#include "ui/zorby_display.h"

#include <wx/dcbuffer.h>

#include "ui/skin_ids.h"
#include "ui/wx_convert.h"

namespace vw::ui {
using engine::GameModel;
using engine::MoveList;

ZorbyDisplay::ZorbyDisplay(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           const BitmapLookup& bitmaps, const GameModel& model,
                           const settings::Settings& settings, const ScreenPictures& pictures)
    : model_(model), settings_(settings), pictures_(pictures) {
    // The base is default-constructed so that this style is already in place when Create makes the
    // native window.
    SetBackgroundStyle(wxBG_STYLE_PAINT);  // the paint covers every pixel
    wxWindow::Create(parent, id, pos, size, wxBORDER_NONE);
    // Without a lookup both bitmaps stay empty: the background remains black and the markers draw
    // nothing.
    if (bitmaps) {
        background_ = ToWxBitmap(bitmaps(kSkinBitmapId));
        markerIcon_ = CTransBmp(bitmaps(kMarkerBitmapId));
    }
    Bind(wxEVT_PAINT, &ZorbyDisplay::OnPaint, this);
}

void ZorbyDisplay::SetSignature(const std::string& text) {
    state_.SetSignature(text);
    Refresh();
}

void ZorbyDisplay::ShowMoves(const MoveList& moves) {
    state_.ShowMoves(moves, pictures_.HintRect(), model_.decisionTarget.Load());
    Refresh();
}

void ZorbyDisplay::PaintTo(wxDC& dc) {
    // The skin where the display sits on it; anything past the skin's edge stays black.
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(0, 0, size.GetWidth(), size.GetHeight());
    if (background_.IsOk()) {
        // The negative offset lines the copy up with the skin behind the window: display pixel (0,
        // 0) shows skin pixel (8, 11).
        dc.DrawBitmap(background_, -kHintDisplayLeft, -kHintDisplayTop, false);
    }

    const Rect hintRect = pictures_.HintRect();
    const HintPaint paint = state_.Paint(hintRect, settings_.AlwaysHint);
    // A probe number of 0 or more takes precedence over the hand picture. If the chosen picture is
    // null only that draw is skipped, and the markers still appear.
    if (paint.probe >= 0) {
        const Bitmap* picture = pictures_.ProbeImage(paint.probe);
        if (picture != nullptr) {
            CTransBmp(*picture).DrawTransparent(dc, paint.probeAt.x, paint.probeAt.y);
        }
    } else if (paint.hand) {
        const Bitmap* picture = pictures_.HintImage();
        if (picture != nullptr) {
            CTransBmp(*picture).DrawTransparentStretched(dc, kHandPictureAt.x, kHandPictureAt.y,
                                                         paint.handWidth, paint.handHeight);
        }
    }
    // Drawn last so that the markers lie on top of the captured picture.
    for (const Point& at : paint.markerIcons) {
        markerIcon_.DrawTransparent(dc, at.x, at.y);
    }
}

void ZorbyDisplay::OnPaint(wxPaintEvent&) {
    wxBufferedPaintDC dc(this);
    PaintTo(dc);
}

}  // namespace vw::ui
