// The menus of the main window: the menu bar (Options, Rooms, Help) and the tray icon's menu.
#pragma once

#include <wx/menu.h>

namespace vw::app {

// A new menu bar; the caller gives it to the frame, which owns it then.
wxMenuBar* CreateMainMenuBar();
// A new tray menu (Restore, Options, Exit); the caller owns it.
wxMenu* CreateTrayMenu();

}  // namespace vw::app
