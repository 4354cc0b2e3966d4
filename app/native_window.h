// The one place where the application reaches below wxWidgets to the window system (GTK on
// X11): the X window of a top-level window, as the platform's X11 desktop reports it, and the
// X class name of a top-level window.
#pragma once

#include <wx/toplevel.h>

#include <string>

#include "core/geometry.h"

namespace vw::app {

// The X window id of the top-level window's client window (the window the window manager
// lists among its clients); the window is realised first when it is not yet. kNoWindow when
// the window is not on an X display.
WindowId NativeWindowId(wxTopLevelWindow& window);

// Sets both parts of the window's X class hint (WM_CLASS) to `className`. Call it before the
// window is shown, so that the window manager sees it from the start. False when the window
// is not on an X display.
bool SetNativeWindowClass(wxTopLevelWindow& window, const std::string& className);

}  // namespace vw::app
