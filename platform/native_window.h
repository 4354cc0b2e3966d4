// The program's own top-level windows as the desktop knows them. The application holds its
// windows through the toolkit; these turn the toolkit's handle of one (a GtkWidget* under GTK,
// what wxWidgets' GetHandle gives) into what the window system sees, so that the application
// never talks to the window system itself.
#pragma once

#include <string>

#include "core/geometry.h"

namespace vw::platform {

// The toolkit's handle of one of our own top-level windows.
using ToolkitWindow = void*;

// The id the desktop lists the window by (on X11 the client window the window manager
// manages); the window is realised first when it is not yet. kNoWindow when the window is not
// on an X display.
WindowId NativeWindowId(ToolkitWindow window);

// Sets the class name the desktop reports for the window (on X11 both parts of WM_CLASS). Call
// it before the window is shown, so that the window manager sees it from the start. False when
// the window is not on an X display.
bool SetNativeWindowClass(ToolkitWindow window, const std::string& className);

}  // namespace vw::platform
