/*
 * Feeds mouse, focus and enable changes into ButtonState and repaints the button from the bitmap
 * its look selects. The handlers update `state_` and ask for a repaint; PaintTo reads the look
 * afresh when that paint comes. A completed press and Click both end in SendCommand.
 */
#include "ui/bitmap_btn.h"

#include <wx/app.h>
#include <wx/dcclient.h>

#include <utility>

#include "ui/wx_convert.h"

namespace vw::ui {

CBitmapBtn::CBitmapBtn(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                       const wxSize& size, BitmapLookup bitmaps)
    : lookup_(std::move(bitmaps)) {
    // The base was default-constructed, so this style is in place before Create makes the window.
    SetBackgroundStyle(wxBG_STYLE_PAINT);  // the bitmap covers the whole button
    wxControl::Create(parent, id, pos, size, wxBORDER_NONE);
    SetLabel(label);
    SetCursor(wxCursor(wxCURSOR_HAND));

    Bind(wxEVT_PAINT, &CBitmapBtn::OnPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &CBitmapBtn::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &CBitmapBtn::OnMouse, this);
    Bind(wxEVT_MOTION, &CBitmapBtn::OnMouse, this);
    Bind(wxEVT_LEFT_DOWN, &CBitmapBtn::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &CBitmapBtn::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CBitmapBtn::OnMouse, this);
    Bind(wxEVT_KILL_FOCUS, &CBitmapBtn::OnKillFocus, this);
}

void CBitmapBtn::LoadBitmaps(int normal, int lit, int pressed, int disabled) {
    set_ = ButtonBitmapSet{normal, lit, pressed, disabled};
    const auto load = [this](int bitmapId) {
        // An empty lookup would throw if called, so it yields null bitmaps, which PaintTo skips.
        return lookup_ ? ToWxBitmap(lookup_(bitmapId)) : wxNullBitmap;
    };
    looks_[static_cast<size_t>(ButtonLook::kNormal)] = load(normal);
    looks_[static_cast<size_t>(ButtonLook::kLit)] = load(lit);
    looks_[static_cast<size_t>(ButtonLook::kPressed)] = load(pressed);
    looks_[static_cast<size_t>(ButtonLook::kDisabled)] = load(disabled);
    state_.BitmapsLoaded();
    Refresh();
}

void CBitmapBtn::LoadBitmaps(const ButtonBitmapSet& set) {
    LoadBitmaps(set.normal, set.lit, set.pressed, set.disabled);
}

bool CBitmapBtn::Enable(bool enable) {
    if (!enable) {
        state_.Disabled();
    }
    const bool changed = wxControl::Enable(enable);
    Refresh();
    return changed;
}

void CBitmapBtn::PaintTo(wxDC& dc) const {
    const wxBitmap& bitmap = looks_[static_cast<size_t>(Look())];
    if (bitmap.IsOk()) {
        dc.DrawBitmap(bitmap, 0, 0, false);
    }
}

void CBitmapBtn::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintTo(dc);
}

void CBitmapBtn::Changed(bool changed) {
    if (changed) {
        Refresh();
    }
}

void CBitmapBtn::OnMouse(wxMouseEvent& event) {
    event.Skip();
    if (!IsEnabled()) {
        return;
    }
    const wxEventType type = event.GetEventType();
    // A leave event can carry a position still within the button, so its type decides.
    const bool inside = type != wxEVT_LEAVE_WINDOW && GetClientRect().Contains(event.GetPosition());
    // The second press of a fast pair arrives as a double click; handled as a press, it lets the
    // second release count as a click too.
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) {
        // Like a push button, a press takes the keyboard focus.
        if (AcceptsFocus()) {
            SetFocus();
        }
        Changed(state_.LeftDown());
        return;
    }
    if (type == wxEVT_LEFT_UP) {
        // The state is settled before the command goes out, since its handler runs at once and may
        // disable this button or load other bitmaps.
        const bool click = state_.LeftUp(inside);
        Refresh();
        if (click) {
            SendCommand();
        }
        return;
    }
    const bool appActive = wxTheApp != nullptr && wxTheApp->IsActive();
    Changed(state_.PointerMoved(inside, event.LeftIsDown(), appActive));
}

bool CBitmapBtn::Click() {
    if (!IsEnabled()) {
        return false;
    }
    // `state_` is left alone, so no pressed look appears.
    SendCommand();
    return true;
}

void CBitmapBtn::SendCommand() {
    wxCommandEvent command(wxEVT_BUTTON, GetId());
    command.SetEventObject(this);
    ProcessWindowEvent(command);
}

void CBitmapBtn::OnKillFocus(wxFocusEvent& event) {
    event.Skip();
    // Tracking is not ended here; while it is on, moving within the button does not light it again
    // before the pointer leaves.
    state_.FocusLost();
    Refresh();
}

}  // namespace vw::ui
