// The strip window that shows the ticker text, white on red, scrolling one character per
// paint when the text is wider than the strip. It lives on the user-interface thread.
#pragma once

#include <wx/timer.h>
#include <wx/window.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/geometry.h"
#include "ticker/strip_scroll.h"
#include "ticker/ticker_selection.h"

namespace vw::ticker {

struct TickerStripStyle {
    Colour textColour = 0xFFFFFF;
    Colour backgroundColour = 0x0000FF;
};

// Calendar seconds now; the strip asks at every composition.
using NowSource = std::function<int64_t()>;

class TickerStrip : public wxWindow {
  public:
    static constexpr int kScrollTimerId = 1;
    static constexpr int kRefreshTimerId = 2;
    static constexpr int kScrollIntervalMs = 150;
    static constexpr int kRefreshIntervalMs = 1000;

    // Creates the strip hidden, as a child of parent at rect (the parent's client
    // coordinates), with the first composition already made. Created() tells whether the
    // window exists.
    TickerStrip(wxWindow* parent, const wxRect& rect, TickerSelection selection,
                TickerStripStyle style, NowSource now);
    ~TickerStrip() override;

    bool Created() const { return created_; }

    // Shows the strip when the first composition has text; an empty one leaves it hidden
    // for good (it goes at the first refresh). Answers whether it is shown.
    bool ShowFirstText();
    // Starts the scroll timer (150 ms) and the refresh timer (1 s); false when either
    // cannot run.
    bool StartTimers();

    // What the timers do, callable directly. A scroll tick repaints the strip; a refresh
    // composes anew and destroys the strip when nothing is active any more.
    void ScrollTick();
    void RefreshTick();

    // Paints one frame on dc (clearing size to the background and moving the scroll one
    // character on when the text does not fit); the strip's paint handler uses it.
    void PaintFrame(wxDC& dc, const wxSize& size);

    const std::string& CurrentText() const { return selection_.CurrentText(); }
    // The text the last paint drew.
    const std::string& LastFrame() const { return lastFrame_; }

  private:
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);
    void StopTimers();

    TickerSelection selection_;
    TickerStripStyle style_;
    NowSource now_;
    StripScroll scroll_;
    std::string lastFrame_;
    wxTimer scrollTimer_;
    wxTimer refreshTimer_;
    bool created_ = false;
    bool destroying_ = false;
};

// A colour 0x00BBGGRR as wx sees it.
wxColour ToWxColour(Colour colour);

}  // namespace vw::ticker
