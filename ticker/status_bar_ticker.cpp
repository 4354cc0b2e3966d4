/*
 * Carries ticker entries from the download worker to a strip on the user-interface thread. Init
 * must come before Start; the worker's callback queues ShowEntries, which finds the placeholder,
 * builds the selection and creates the strip over it. Failures on the way are left as text in the
 * feed.
 */
#include "ticker/status_bar_ticker.h"

#include <chrono>
#include <utility>

#include "ticker/ticker_errors.h"

namespace vw::ticker {

int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void StatusBarTicker::Init(wxWindow* parentWindow, int controlId, std::string url,
                           std::vector<std::string> tags, Colour textColour,
                           Colour backgroundColour, DownloadOptions download, NowSource now) {
    parent_ = parentWindow;
    controlId_ = controlId;
    url_ = std::move(url);
    tags_ = std::move(tags);
    style_ = TickerStripStyle{textColour, backgroundColour};
    download_ = std::move(download);
    // An empty function is replaced too, so now_ can be called without a check.
    now_ = now ? std::move(now) : NowSource(SystemNow);
    initialised_ = true;
    feed_.SetLastError("");
}

bool StatusBarTicker::Start() {
    if (!initialised_) {
        return false;
    }
    // The worker only queues the entries here; the strip is made on this thread, and the
    // queued call dies with this object if it goes first.
    return feed_.Start(url_, download_, [this](std::vector<TickerEntry> entries) {
        CallAfter([this, entries]() mutable { ShowEntries(std::move(entries)); });
    });
}

void StatusBarTicker::ShowEntries(std::vector<TickerEntry> entries) {
    wxWindow* parent = parent_.get();
    wxWindow* placeholder = parent != nullptr ? parent->FindWindow(controlId_) : nullptr;
    // FindWindow also tests the window it is called on, so an id equal to the parent's own would
    // otherwise put the strip over the whole parent.
    if (placeholder == nullptr || placeholder == parent) {
        feed_.SetLastError(kErrorPlaceholder);
        return;
    }
    // A child's rectangle is already in its parent's client coordinates.
    const wxRect rect = placeholder->GetRect();
    if (rect.IsEmpty()) {
        feed_.SetLastError(kErrorPlaceholderSize);
        return;
    }
    TickerSelection selection(std::move(entries), tags_, now_());
    auto* strip = new TickerStrip(parent, rect, std::move(selection), style_, now_);
    // The object exists even when its window could not be created, so it is deleted directly here.
    if (!strip->Created()) {
        delete strip;
        feed_.SetLastError(kErrorCreateWindow);
        return;
    }
    // The reference is weak: the parent owns the strip, and strip_ turns null when the strip is
    // destroyed, as it is below if the timers fail to start.
    strip_ = strip;
    strip->ShowFirstText();
    if (!strip->StartTimers()) {
        strip->Destroy();
    }
}

}  // namespace vw::ticker
