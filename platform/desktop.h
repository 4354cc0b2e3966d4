// The one seam between the logic and the operating system's desktop: windows, capture,
// synthetic input and a few system questions. Backends: platform/sim (in memory, for tests
// and the headless runner), platform/x11 (the real X display) and platform/win32 (the Windows
// desktop).
#pragma once

#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "platform/input.h"

namespace vw::platform {

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// The screen's logical dots per inch, across and down: the figure the desktop scales its text
// by, which is not necessarily what the monitor measures.
struct Dpi {
    int horizontal = 96;
    int vertical = 96;
    friend bool operator==(const Dpi&, const Dpi&) = default;
};

class Desktop {
  public:
    virtual ~Desktop() = default;

    // --- windows -------------------------------------------------------------------------
    // Top-level windows, front to back.
    virtual std::vector<WindowId> TopLevelWindows() = 0;
    virtual bool IsWindow(WindowId w) = 0;
    virtual bool IsVisible(WindowId w) = 0;
    virtual bool IsMinimised(WindowId w) = 0;
    virtual std::string Title(WindowId w) = 0;
    virtual std::string ClassName(WindowId w) = 0;
    // The window's rectangle in screen pixels, frame included; right and bottom are one past
    // the last pixel. False (and *out untouched) when the window does not exist.
    virtual bool WindowRect(WindowId w, Rect* out) = 0;
    // The parent window; kNoWindow for a top-level window or none.
    virtual WindowId Parent(WindowId w) = 0;
    // The direct children, in the system's order.
    virtual std::vector<WindowId> Children(WindowId w) = 0;
    // The desktop (root) window.
    virtual WindowId RootWindow() = 0;
    // The deepest window at a screen point (the root window when no other is there).
    virtual WindowId WindowAtPoint(Point screen) = 0;
    virtual WindowId ForegroundWindow() = 0;
    // Activates a top-level window; true once it is the foreground window.
    virtual bool BringToFront(WindowId w) = 0;
    // The first top-level window, front to back, whose class name and title equal the given
    // ones; an empty string matches any. kNoWindow when there is none.
    virtual WindowId FindTopLevel(const std::string& className, const std::string& title) = 0;

    // --- capture -------------------------------------------------------------------------
    // The screen pixels inside an inclusive rectangle given in screen coordinates, at the
    // rectangle's full size; parts outside the screen (VirtualScreen) are black. The frame is
    // the caller's and is reused: its storage is kept whenever it is large enough, so capturing
    // the same or a smaller region again allocates nothing. False, and an empty frame, for an
    // empty rectangle and whenever the system does not give the pixels (a locked screen, a
    // refused request): a capture that failed is never handed out as a picture.
    virtual bool CaptureScreenInto(const Rect& region, Bitmap* frame) = 0;
    // The same capture as a new bitmap, for callers that capture once; empty when it failed.
    Bitmap CaptureScreen(const Rect& region) {
        Bitmap frame;
        CaptureScreenInto(region, &frame);
        return frame;
    }

    // --- input ---------------------------------------------------------------------------
    virtual void SendMouse(const MouseInput& input) = 0;
    virtual void SendKey(const KeyInput& input) = 0;
    virtual Point CursorPos() = 0;
    // Whether a key or mouse button (virtual key code) is down at this moment.
    virtual bool IsKeyDown(uint16_t virtualKey) = 0;
    // Whether the user swapped the primary and secondary mouse buttons.
    virtual bool ButtonsSwapped() = 0;
    virtual Size PrimaryScreenSize() = 0;
    // The whole screen the user sees, every monitor: the rectangle that bounds them, in screen
    // coordinates, right and bottom one past the last pixel. It starts at (0, 0) on X11; on
    // Windows a monitor left of or above the primary one has negative coordinates. Absolute
    // mouse moves are in units of this rectangle.
    virtual Rect VirtualScreen() = 0;
    virtual Dpi DotsPerInch() = 0;
    // A modal message box with one OK button.
    virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
};

}  // namespace vw::platform
