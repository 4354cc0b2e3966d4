// The real desktop of a Windows session (or of Wine's virtual desktop).
//
// Top-level windows are EnumWindows' list, front to back, without the windows of this very
// process (and its console window), so that the program never takes one of its own windows
// for the game. Rectangles are GetWindowRect's, frame included. Capture goes through BitBlt
// into a kept DIB section; input through SendInput. The process is made DPI-aware when the
// desktop is opened, so every figure is in physical pixels. Used from one thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace vw::platform::win32 {

class Win32Desktop : public Desktop {
  public:
    using MessageBoxHandler =
        std::function<void(const std::string& text, const std::string& caption)>;

    // Nullptr, with one line in *error, when the session has no desktop to work on (a
    // service without a window station, say).
    static std::unique_ptr<Win32Desktop> Open(std::string* error);
    ~Win32Desktop() override;
    Win32Desktop(const Win32Desktop&) = delete;
    Win32Desktop& operator=(const Win32Desktop&) = delete;

    // Who shows message boxes; without a handler MessageBoxW does.
    void SetMessageBoxHandler(MessageBoxHandler handler);
    // Captures read this window's device context, at the same coordinates, instead of the
    // screen's (kNoWindow: the screen again). For tests that need the system to refuse a
    // capture: a window that has gone gives no device context.
    void CaptureFromWindow(WindowId w);

    std::vector<WindowId> TopLevelWindows() override;
    bool IsWindow(WindowId w) override;
    bool IsVisible(WindowId w) override;
    bool IsMinimised(WindowId w) override;
    std::string Title(WindowId w) override;
    std::string ClassName(WindowId w) override;
    bool WindowRect(WindowId w, Rect* out) override;
    WindowId Parent(WindowId w) override;
    std::vector<WindowId> Children(WindowId w) override;
    WindowId RootWindow() override;
    WindowId WindowAtPoint(Point screen) override;
    WindowId ForegroundWindow() override;
    // SetForegroundWindow and BringWindowToTop (the first alone activates without raising
    // under Wine), restoring a minimised window first; waits, bounded, until it is in front.
    bool BringToFront(WindowId w) override;
    WindowId FindTopLevel(const std::string& className, const std::string& title) override;
    // Parts outside the virtual screen (every monitor) are black. False, with an empty frame,
    // when GDI gives no pixels.
    bool CaptureScreenInto(const Rect& region, Bitmap* frame) override;
    // A move goes to the very pixel AbsoluteToPixel names on the virtual screen
    // (MOUSEEVENTF_VIRTUALDESK); a button record is sent together with a move to the point of
    // the last move, in one SendInput call, so that a late move can never let a press land
    // elsewhere.
    void SendMouse(const MouseInput& input) override;
    void SendKey(const KeyInput& input) override;
    Point CursorPos() override;
    bool IsKeyDown(uint16_t virtualKey) override;
    bool ButtonsSwapped() override;
    Size PrimaryScreenSize() override;
    // SM_XVIRTUALSCREEN, SM_YVIRTUALSCREEN, SM_CXVIRTUALSCREEN and SM_CYVIRTUALSCREEN.
    Rect VirtualScreen() override;
    Dpi DotsPerInch() override;
    void MessageBox(const std::string& text, const std::string& caption) override;

  private:
    struct State;
    explicit Win32Desktop(std::unique_ptr<State> state);
    std::unique_ptr<State> s_;
};

}  // namespace vw::platform::win32
