// The news ticker of the main window: fetches the ticker file on a worker thread and, when
// it has entries, puts the strip over the main window's placeholder control.
#pragma once

#include <wx/event.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "ticker/ticker_download.h"
#include "ticker/ticker_entry.h"
#include "ticker/ticker_feed.h"
#include "ticker/ticker_strip.h"

namespace vw::ticker {

// Calendar seconds of the system clock.
int64_t SystemNow();

class StatusBarTicker : public wxEvtHandler {
  public:
    StatusBarTicker() = default;
    // Stops a download still running; a strip already shown stays with its parent.
    ~StatusBarTicker() override = default;
    StatusBarTicker(const StatusBarTicker&) = delete;
    StatusBarTicker& operator=(const StatusBarTicker&) = delete;

    // Stores where the strip goes (the parent's child controlId), where the file comes
    // from, the tags to show and the colours, and empties the last error. The download
    // options and the clock are there for tests.
    void Init(wxWindow* parentWindow, int controlId, std::string url, std::vector<std::string> tags,
              Colour textColour, Colour backgroundColour, DownloadOptions download = {},
              NowSource now = SystemNow);

    // Starts the worker. The user-interface thread never waits for it: the entries come
    // back through this object's event queue and the strip is made there. False when the
    // ticker was not initialised or already started.
    bool Start();

    // The text of the last failure, empty while there is none.
    std::string LastError() const { return feed_.LastError(); }
    // The transport's own words for a failed download, for diagnosis.
    std::string LastDetail() const { return feed_.LastDetail(); }

    // Waits for the worker to end, at most timeout (the strip is then made once this
    // object's queued events are processed).
    bool WaitForFeed(std::chrono::milliseconds timeout) { return feed_.WaitUntilDone(timeout); }
    // The strip while it exists; null before it is made and after it has gone.
    TickerStrip* Strip() const { return strip_.get(); }

    // Makes the strip for the entries over the placeholder; run on the user-interface
    // thread. Failures leave their text in LastError.
    void ShowEntries(std::vector<TickerEntry> entries);

  private:
    wxWeakRef<wxWindow> parent_;
    int controlId_ = 0;
    std::string url_;
    std::vector<std::string> tags_;
    TickerStripStyle style_;
    DownloadOptions download_;
    NowSource now_;
    bool initialised_ = false;
    wxWeakRef<TickerStrip> strip_;
    // Last member: destroyed first, so the worker has ended before anything it reaches goes.
    TickerFeed feed_;
};

}  // namespace vw::ticker
