// Which window the calibration window captures, and the capture itself, through the
// platform's desktop.
#pragma once

#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "platform/desktop.h"

namespace vw::app {

// The window the game is captured from: the one the game screen watches (`screenChoice`),
// unless that is none or one of the program's own windows (`own`), which it may be while the
// calibration window is in front and the game has not been recognised; then the front-most
// candidate window that is not the program's own. kNoWindow when there is none.
WindowId ChooseGameWindow(platform::Desktop& desktop, WindowId screenChoice,
                          const std::vector<WindowId>& own);

// What the screen shows of the window, its frame included; empty when the window has gone.
Bitmap CaptureWindow(platform::Desktop& desktop, WindowId window);

}  // namespace vw::app
