// A main window stand-in for the strip tests: a frame with a panel that carries the hidden
// placeholder control, and a helper that runs the event loop until something happens.
#pragma once

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <chrono>
#include <functional>
#include <thread>

#include "ticker/ticker_defaults.h"

namespace vw::ticker::testing {

// Processes events until done() holds or the timeout passes; answers done(). The default
// timeout is only reached by a failure: display tests run side by side on a busy machine.
inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done() && std::chrono::steady_clock::now() < end) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

// Processes events for a while.
inline void Pump(std::chrono::milliseconds duration) {
    PumpUntil([] { return false; }, duration);
}

struct MainWindowStandIn {
    static constexpr int kWidth = 227;
    static constexpr int kHeight = 328;
    const wxRect placeholderRect{kWidth - 75, kHeight - 17, 71, 14};

    MainWindowStandIn() {
        frame = new wxFrame(nullptr, wxID_ANY, "ticker test", wxPoint(50, 50), wxDefaultSize,
                            wxDEFAULT_FRAME_STYLE & ~wxRESIZE_BORDER);
        frame->SetClientSize(kWidth, kHeight);
        panel = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(kWidth, kHeight));
        panel->SetBackgroundColour(*wxBLACK);
        placeholder = new wxStaticText(panel, kTickerPlaceholderId, "",
                                       placeholderRect.GetPosition(), placeholderRect.GetSize());
        placeholder->Hide();
        frame->Show();
        PumpUntil([this] { return frame->IsShownOnScreen(); }, std::chrono::seconds(30));
    }
    ~MainWindowStandIn() {
        frame->Destroy();
        Pump(std::chrono::milliseconds(20));
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    wxStaticText* placeholder = nullptr;
};

}  // namespace vw::ticker::testing
