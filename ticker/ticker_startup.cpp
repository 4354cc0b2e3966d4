/*
 * Hands the ticker its placeholder, tags and colours through Init and then starts it; a held Ctrl
 * key skips both steps.
 */
#include "ticker/ticker_startup.h"

#include "ticker/ticker_defaults.h"

namespace vw::ticker {

bool StartTickerAtLaunch(StatusBarTicker& ticker, wxWindow* mainWindow, const std::string& url,
                         bool ctrlHeld) {
    if (ctrlHeld) {
        return false;
    }
    ticker.Init(mainWindow, kTickerPlaceholderId, url, DefaultTickerTags(), kTickerTextColour,
                kTickerBackgroundColour);
    return ticker.Start();
}

}  // namespace vw::ticker
