// CBitmapBtn: the push button of the skinned main window. It draws itself entirely from one
// of four bitmaps (normal, lit, pressed, disabled), chosen by ButtonState's precedence
// (pressed > lit > disabled > normal), lights up while the pointer is over it and shows the
// pointing-hand cursor. A click reaches the parent as an ordinary wxEVT_BUTTON command with
// the button's id.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/dc.h>

#include <array>

#include "ui/bitmap_lookup.h"
#include "ui/button_state.h"
#include "ui/skin_ids.h"

namespace vw::ui {

class CBitmapBtn : public wxControl {
  public:
    CBitmapBtn(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
               const wxSize& size, BitmapLookup bitmaps);

    // Replaces the four bitmaps with those of the given ids (a missing one draws nothing),
    // ends the lit look and the pointer tracking, and repaints.
    void LoadBitmaps(int normal, int lit, int pressed, int disabled);
    void LoadBitmaps(const ButtonBitmapSet& set);
    const ButtonBitmapSet& Bitmaps() const { return set_; }

    // Disabling cancels a press and the pointer tracking but keeps a lit look.
    bool Enable(bool enable = true) override;

    ButtonLook Look() const { return state_.Look(IsEnabled()); }
    const ButtonState& State() const { return state_; }
    // Draws the current look at (0, 0), as a paint of the window does.
    void PaintTo(wxDC& dc) const;

    // Presses the button as a click does: its command goes to the parent. Nothing happens while
    // it is disabled; answers whether it was pressed.
    bool Click();

    // Not reached by the Tab key.
    bool AcceptsFocusFromKeyboard() const override { return false; }

  protected:
    wxSize DoGetBestSize() const override { return wxSize(kButtonWidth, kButtonHeight); }

  private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void Changed(bool changed);
    void SendCommand();

    BitmapLookup lookup_;
    ButtonBitmapSet set_;
    std::array<wxBitmap, 4> looks_;  // indexed by ButtonLook
    ButtonState state_;
};

}  // namespace vw::ui
