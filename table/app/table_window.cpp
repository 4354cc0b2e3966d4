/*
 * Shows a PracticeTable in a window and feeds it input and time. Handlers pass each event to the
 * table and then ask the canvas for a repaint; OnPaint has the table render a picture of the
 * canvas size and copies it to the screen. The table's time is the milliseconds since the window
 * was built, brought up to date by the timer and before each button release.
 */
#include "table_window.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/time.h>

namespace vw::table {
namespace {
constexpr uint16_t kVkControl = 0x11, kVk0 = 0x30, kVkOemPlus = 0xBB, kVkOemMinus = 0xBD;
}

TableWindow::TableWindow(PracticeTable& table)
    : wxFrame(nullptr, wxID_ANY, kTableWindowTitle, wxDefaultPosition, wxSize(1100, 820)),
      table_(table),
      canvas_(new wxWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS)),
      timer_(this),
      started_(wxGetLocalTimeMillis()) {
    // wxAutoBufferedPaintDC requires this style; it also stops the system from erasing the canvas
    // before a paint, which would flicker.
    canvas_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    canvas_->Bind(wxEVT_PAINT, &TableWindow::OnPaint, this);
    canvas_->Bind(wxEVT_LEFT_DOWN, &TableWindow::OnLeftDown, this);
    canvas_->Bind(wxEVT_LEFT_UP, &TableWindow::OnLeftUp, this);
    canvas_->Bind(wxEVT_MOTION, &TableWindow::OnMotion, this);
    canvas_->Bind(wxEVT_LEAVE_WINDOW, &TableWindow::OnLeave, this);
    canvas_->Bind(wxEVT_KEY_DOWN, &TableWindow::OnKeyDown, this);
    // The frame owns the timer, so ticks arrive here and not at the canvas.
    Bind(wxEVT_TIMER, &TableWindow::OnTick, this);
    // The clock ticks four times a card while cards turn one by one, else four times a second.
    const int32_t dealMs = table_.GetGame().Options().dealMs;
    // A dealMs of 400 ticks every 100 ms; 10 gives 2, raised to 5; 2000 gives 500, cut to 250.
    timer_.Start(dealMs > 0 ? std::clamp(dealMs / 4, 5, 250) : 250);
    canvas_->SetFocus();
}

void TableWindow::OnPaint(wxPaintEvent&) {
    // Created before the size check because a paint event must be answered with a paint DC even
    // when nothing is drawn.
    wxAutoBufferedPaintDC dc(canvas_);
    const wxSize size = canvas_->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    const Bitmap pixels = table_.Render(size.x, size.y);
    wxImage image(size.x, size.y, false);
    unsigned char* rgb = image.GetData();
    const std::vector<uint8_t>& bgr = pixels.Bytes();
    // Swaps blue and red, as wxImage stores red first. Copying in one run relies on both pictures
    // having the same size and no padding between rows.
    for (size_t i = 0; i + 2 < bgr.size(); i += 3) {
        rgb[i] = bgr[i + 2];
        rgb[i + 1] = bgr[i + 1];
        rgb[i + 2] = bgr[i];
    }
    dc.DrawBitmap(wxBitmap(image), 0, 0);
}

void TableWindow::Clock() {
    table_.SetTime(static_cast<TickCount>((wxGetLocalTimeMillis() - started_).GetValue()));
}

void TableWindow::OnMotion(wxMouseEvent& event) {
    table_.PointerAt({event.GetX(), event.GetY()});
    if (table_.GetGame().Options().hover)
        canvas_->Refresh(false);
    event.Skip();
}

void TableWindow::OnLeave(wxMouseEvent& event) {
    table_.PointerLeft();
    if (table_.GetGame().Options().hover)
        canvas_->Refresh(false);
    event.Skip();
}

void TableWindow::OnLeftDown(wxMouseEvent& event) {
    canvas_->SetFocus();
    table_.LeftDown({event.GetX(), event.GetY()});
    canvas_->Refresh(false);
}

void TableWindow::OnLeftUp(wxMouseEvent& event) {
    // Lets the table judge the release by the present time, not by that of the last tick.
    Clock();
    table_.LeftUp({event.GetX(), event.GetY()});
    canvas_->Refresh(false);
}

void TableWindow::OnKeyDown(wxKeyEvent& event) {
    if (!event.ControlDown()) {
        event.Skip();
        return;
    }
    uint16_t vk = 0;
    switch (event.GetKeyCode()) {
        case '0':
        case WXK_NUMPAD0:
            vk = kVk0;
            break;
        case '+':
        // Plus shares a key with '=' on many keyboards, so Ctrl with that key zooms in without
        // Shift.
        case '=':
        case WXK_NUMPAD_ADD:
            vk = kVkOemPlus;
            break;
        case '-':
        case WXK_NUMPAD_SUBTRACT:
            vk = kVkOemMinus;
            break;
        default:
            event.Skip();
            return;
    }
    // The key is nested inside Ctrl: both go down, then come up in reverse order, so neither stays
    // held in the table.
    table_.Key(kVkControl, false);
    table_.Key(vk, false);
    table_.Key(vk, true);
    table_.Key(kVkControl, true);
    canvas_->Refresh(false);
}

void TableWindow::OnTick(wxTimerEvent&) {
    Clock();
    canvas_->Refresh(false);
}

}  // namespace vw::table
