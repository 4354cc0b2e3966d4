// Starting the ticker when the main window opens.
#pragma once

#include <wx/window.h>

#include <string>

#include "ticker/status_bar_ticker.h"

namespace vw::ticker {

// Initialises the ticker for mainWindow's placeholder (control 1010) with the program's
// tags and colours and starts it, unless the Ctrl key is held at start-up (the user's way
// to open the program without the ticker). Answers whether it was started.
bool StartTickerAtLaunch(StatusBarTicker& ticker, wxWindow* mainWindow, const std::string& url,
                         bool ctrlHeld);

}  // namespace vw::ticker
