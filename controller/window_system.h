// What the play controller asks of the window system besides the game itself.
#pragma once

#include "core/geometry.h"

namespace vw::controller {

class WindowSystem {
  public:
    virtual ~WindowSystem() = default;
    // The mouse cursor in screen pixels.
    virtual Point CursorPos() = 0;
    // Puts the cursor at a screen point.
    virtual void MoveCursor(Point screen) = 0;
    // The user holds the primary mouse button (the right one when the buttons are swapped).
    virtual bool IsPrimaryButtonDown() = 0;
    // The window under the cursor is the AutoPlay button of the main window.
    virtual bool IsCursorOnAutoPlayButton() = 0;
    // The support library's bug-report window is open.
    virtual bool IsBugReportWindowOpen() = 0;
};

}  // namespace vw::controller
