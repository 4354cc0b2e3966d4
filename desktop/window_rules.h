// Which desktop windows may show the game, which are browsers, and small window walks.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "platform/desktop.h"

namespace vw::desktop {

// Longest title and class name looked at; longer ones are cut to these many characters.
inline constexpr size_t kTitleChars = 249;
inline constexpr size_t kClassChars = 99;
inline constexpr size_t kDescendantTitleChars = 16767;

// Class-name parts of windows that never show the game (shell, task bar, tool windows,
// dialogs and known helper programs), in the order they are tested.
inline constexpr std::array<std::string_view, 40> kIgnoredClassParts = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "YahooBuddyMain",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

// Class-name parts of browsers that get the zoom reset: those of Windows and those of X11.
// "ApplicationFrameWindow" counts only with a descendant titled "Microsoft Edge".
inline constexpr std::array<std::string_view, 9> kBrowserClassParts = {
    "IEFrame", "Chrome_WidgetWin_1", "MozillaWindowClass", "Chromium", "chromium", "Google-chrome",
    "firefox", "Navigator",          "Microsoft-edge",
};
inline constexpr std::string_view kEdgeFrameClass = "ApplicationFrameWindow";

// A window's title and class name as the tests read them: cut to their longest length.
std::string WindowTitle(platform::Desktop& desktop, WindowId w);
std::string WindowClass(platform::Desktop& desktop, WindowId w);

// Why a top-level window cannot show the game, by the first rule it fails; None for a
// candidate.
enum class WindowRefusal {
    None,
    Hidden,
    Minimised,
    NoTitle,
    IgnoredClass,  // its class name contains a part of kIgnoredClassParts
    StoreTitle,    // "Microsoft Store" in the title
    Gone,          // it went away while it was looked at
    TooSmall,      // not larger than 450 by 400 pixels
};
// The rules of IsCandidateWindow in their order; `ignoredPart`, when given, receives the part
// of the class name that refused it.
WindowRefusal CandidateRefusal(platform::Desktop& desktop, WindowId w,
                               std::string_view* ignoredPart = nullptr);

// A top-level window that may show the game: visible and not minimised, with a title, a
// class name free of every ignored part, no "Microsoft Store" in the title, and larger
// than 450 by 400 pixels.
bool IsCandidateWindow(platform::Desktop& desktop, WindowId w);

// Appends the candidate windows, front to back, and answers how many there are.
size_t EnumCandidateWindows(platform::Desktop& desktop, std::vector<WindowId>& list);

// The first descendant (depth first, in the system's order) whose title is not empty,
// contains every `required` text and none of the `excluded` ones; kNoWindow when none does.
WindowId FindDescendantByTitle(platform::Desktop& desktop, WindowId w,
                               const std::vector<std::string>& required,
                               const std::vector<std::string>& excluded, bool caseSensitive);

// Follows the parents upward and answers the last window below the desktop's root window.
WindowId TopLevelAncestor(platform::Desktop& desktop, WindowId w);

// A window point as a screen point; (x, y) unchanged when the window is gone.
Point WindowToScreen(platform::Desktop& desktop, WindowId w, int32_t x, int32_t y);

// Whether the window is a browser that gets the zoom reset.
bool IsBrowserWindow(platform::Desktop& desktop, WindowId w);

}  // namespace vw::desktop
