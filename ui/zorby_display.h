// ZorbyDisplay: the hint display at the top of the main window. It shows what the assistant
// sees and what it would do next: the captured picture of the screen button the next move
// clicks, or on the hand screen a reduced copy of the game's main region, and a red marker on
// the spot to be clicked. It paints over a copy of the skin, so it looks like part of it, and
// composes each paint off screen so that it never flickers. The rules of what it shows live in
// HintState; this class draws them.
#pragma once

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/window.h>

#include <string>

#include "engine/game_model.h"
#include "settings/settings.h"
#include "ui/bitmap_lookup.h"
#include "ui/hint_state.h"
#include "ui/screen_pictures.h"
#include "ui/trans_bmp.h"

namespace vw::ui {

class ZorbyDisplay : public wxWindow {
  public:
    // The display reads decisionTarget from the model, "always hint" from the settings and
    // the captured pictures from `pictures` whenever it updates or paints; all three must
    // outlive it.
    ZorbyDisplay(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 const BitmapLookup& bitmaps, const engine::GameModel& model,
                 const settings::Settings& settings, const ScreenPictures& pictures);

    // Keeps the signature of the current tick and repaints.
    void SetSignature(const std::string& text);
    // Places the marker for the current move list and repaints.
    void ShowMoves(const engine::MoveList& moves);

    // One full paint into dc: what a paint of the window shows, with the same effect on the
    // blink and count rules.
    void PaintTo(wxDC& dc);

    const HintState& State() const { return state_; }

  private:
    void OnPaint(wxPaintEvent& event);

    const engine::GameModel& model_;
    const settings::Settings& settings_;
    const ScreenPictures& pictures_;
    wxBitmap background_;  // the skin; the display shows the part it covers
    CTransBmp markerIcon_;
    HintState state_;
};

}  // namespace vw::ui
