#include "ticker/ticker_strip.h"

#include <wx/app.h>
#include <wx/dc.h>
#include <wx/dcclient.h>

#include <utility>

namespace vw::ticker {
namespace {

// Ticker text is single-byte; each byte becomes one character so that character counts of
// the drawn text and of the stored text agree.
wxString ToWx(const std::string& text) {
    return wxString::From8BitData(text.data(), text.size());
}

}  // namespace

wxColour ToWxColour(Colour colour) {
    return wxColour(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

TickerStrip::TickerStrip(wxWindow* parent, const wxRect& rect, TickerSelection selection,
                         TickerStripStyle style, NowSource now)
    : selection_(std::move(selection)),
      style_(style),
      now_(std::move(now)),
      scrollTimer_(this, kScrollTimerId),
      refreshTimer_(this, kRefreshTimerId) {
    // Hidden before creation, so that the window never appears until there is text.
    Hide();
    created_ = parent != nullptr && Create(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(),
                                           wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    if (!created_) {
        return;
    }
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(ToWxColour(style_.backgroundColour));
    SetForegroundColour(ToWxColour(style_.textColour));
    Bind(wxEVT_PAINT, &TickerStrip::OnPaint, this);
    Bind(wxEVT_TIMER, &TickerStrip::OnTimer, this);
}

TickerStrip::~TickerStrip() {
    StopTimers();
}

bool TickerStrip::ShowFirstText() {
    if (selection_.CurrentText().empty()) {
        return false;
    }
    Show();
    Refresh(true);
    Update();
    return true;
}

bool TickerStrip::StartTimers() {
    if (!scrollTimer_.Start(kScrollIntervalMs, wxTIMER_CONTINUOUS) ||
        !refreshTimer_.Start(kRefreshIntervalMs, wxTIMER_CONTINUOUS)) {
        StopTimers();
        return false;
    }
    return true;
}

void TickerStrip::StopTimers() {
    scrollTimer_.Stop();
    refreshTimer_.Stop();
}

void TickerStrip::ScrollTick() {
    if (!destroying_) {
        Refresh(true);
    }
}

void TickerStrip::RefreshTick() {
    if (destroying_) {
        return;
    }
    if (!selection_.Refresh(now_())) {
        // Nothing is active any more: the strip goes for the rest of the run.
        // The window goes once this timer event is over, never from inside it.
        destroying_ = true;
        StopTimers();
        Hide();
        if (wxTheApp != nullptr) {
            wxTheApp->ScheduleForDestruction(this);
        } else {
            Destroy();
        }
    }
}

void TickerStrip::OnTimer(wxTimerEvent& event) {
    if (event.GetId() == kScrollTimerId) {
        ScrollTick();
    } else if (event.GetId() == kRefreshTimerId) {
        RefreshTick();
    }
}

void TickerStrip::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintFrame(dc, GetClientSize());
}

void TickerStrip::PaintFrame(wxDC& dc, const wxSize& size) {
    dc.SetBackground(wxBrush(ToWxColour(style_.backgroundColour)));
    dc.Clear();

    const std::string& text = selection_.CurrentText();
    dc.SetFont(GetFont());
    const wxString wide = ToWx(text);
    size_t fitCount = 0;
    wxArrayInt extents;
    if (!wide.empty() && dc.GetPartialTextExtents(wide, extents)) {
        while (fitCount < extents.size() && extents[fitCount] <= size.GetWidth()) {
            ++fitCount;
        }
    }
    lastFrame_ = scroll_.NextFrame(text, fitCount);

    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(ToWxColour(style_.textColour));
    const wxRect client(wxPoint(0, 0), size);
    wxDCClipper clip(dc, client);
    // One line at the left edge, vertically centred, cut at the strip's edges.
    const wxString frame = ToWx(lastFrame_);
    const wxCoord textHeight = dc.GetCharHeight();
    dc.DrawText(frame, 0, (size.GetHeight() - textHeight) / 2);
}

}  // namespace vw::ticker
