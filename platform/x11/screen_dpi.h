// The screen's logical dots per inch as the desktop's toolkits see it. A desktop that scales
// its text publishes the figure as the Xft.dpi resource in the root window's resource database
// (the RESOURCE_MANAGER property, which xrdb and the desktop's settings daemons write, and
// which GTK and Qt read); the X screen's size in millimetres usually says 96 whatever the
// scaling, so it is only the fallback.
#pragma once

#include <optional>
#include <string>

#include "platform/desktop.h"

// Xlib last: its RootWindow macro would clash with the Desktop operation of that name.
#include <X11/Xlib.h>

namespace vw::platform::x11 {

// The Xft.dpi value of a resource database in its text form (any entry that matches the name
// Xft.dpi under the resource manager's rules), rounded to whole dots per inch. Nothing when
// there is no such entry or it is not a number from 1 to 10000.
std::optional<int> XftDpiFromResources(const std::string& resources);

// Xft.dpi from the RESOURCE_MANAGER property of the display's first root window, read afresh
// on every call (the user may change the scaling while the program runs), for both
// directions; else the screen's pixels per inch across and down from its size in
// millimetres, 96 where the server reports no size.
Dpi ScreenDotsPerInch(Display* display, int screen);

}  // namespace vw::platform::x11
