// The real desktop on an X display with an EWMH window manager.
//
// Top-level windows are the window manager's clients (`_NET_CLIENT_LIST_STACKING`); their
// rectangles include the manager's frame. Capture reads the root window through MIT-SHM,
// falling back to XGetImage; input goes through XTEST. The backend keeps its own connection
// to the display and is used from one thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace vw::platform::x11 {

class X11Desktop : public Desktop {
  public:
    using MessageBoxHandler =
        std::function<void(const std::string& text, const std::string& caption)>;

    // Opens the display (empty name: $DISPLAY) and checks for what the backend needs: an
    // EWMH window manager and the XTEST extension. On failure returns nullptr and sets
    // *error to one line that says what is missing.
    static std::unique_ptr<X11Desktop> Open(const std::string& displayName, std::string* error);
    ~X11Desktop() override;
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    // Captures through XGetImage even when shared memory works (for comparisons and the
    // benchmark).
    void ForceGetImage(bool force);
    // Whether the last capture went through shared memory.
    bool LastCaptureUsedSharedMemory() const;
    // Captures read this window, at the same coordinates, instead of the root window
    // (kNoWindow: the root window again). For tests that need the server to refuse a capture:
    // a window that has gone cannot be read.
    void CaptureFromWindow(WindowId w);
    // Who shows message boxes; without a handler the message goes to standard error.
    void SetMessageBoxHandler(MessageBoxHandler handler);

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
    bool BringToFront(WindowId w) override;
    WindowId FindTopLevel(const std::string& className, const std::string& title) override;
    // False, with an empty frame, when the server refuses both the shared-memory read and
    // XGetImage.
    bool CaptureScreenInto(const Rect& region, Bitmap* frame) override;
    void SendMouse(const MouseInput& input) override;
    void SendKey(const KeyInput& input) override;
    Point CursorPos() override;
    bool IsKeyDown(uint16_t virtualKey) override;
    bool ButtonsSwapped() override;
    // The root window's size: it spans every monitor.
    Size PrimaryScreenSize() override;
    Rect VirtualScreen() override;
    // Xft.dpi when the desktop publishes it, else the screen's size (screen_dpi.h).
    Dpi DotsPerInch() override;
    void MessageBox(const std::string& text, const std::string& caption) override;

  private:
    struct State;
    explicit X11Desktop(std::unique_ptr<State> state);
    std::unique_ptr<State> s_;
};

}  // namespace vw::platform::x11
