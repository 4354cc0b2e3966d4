/*
 * Puts a plain window in front of the others over its own X connection and counts the button
 * presses it receives. The constructor returns once the desktop lists the window and has raised
 * it, or when the wait runs out. Presses stay queued on the connection until the count is asked
 * for. Without a display the window is never shown and the count stays 0.
 */
#include "cover_window.h"

#include <algorithm>

#include "browser_world.h"

// Xlib last: its macros (RootWindow, None, ...) would clash with the project's headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vw::browser_testing {

CoverWindow::CoverWindow(platform::Desktop& desktop, const std::string& title, int x, int y,
                         int width, int height)
    : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr)
        return;
    const int screen = DefaultScreen(display_);
    const Window w = XCreateSimpleWindow(
        display_, DefaultRootWindow(display_), x, y, static_cast<unsigned>(width),
        static_cast<unsigned>(height), 0, BlackPixel(display_, screen), 0x808080);
    window_ = w;
    XSizeHints size{};
    // Marks place and size as the user's choice, which window managers tend to respect over their
    // own placement.
    size.flags = USPosition | USSize;
    size.x = x;
    size.y = y;
    size.width = width;
    size.height = height;
    XSetWMNormalHints(display_, w, &size);
    XSelectInput(display_, w, ButtonPressMask);
    XStoreName(display_, w, title.c_str());
    char name[] = "cover", cls[] = "VellowayCover";
    XClassHint hint{name, cls};
    XSetClassHint(display_, w, &hint);
    XMapRaised(display_, w);
    // Xlib buffers requests, and the wait below does not use this connection, so the window might
    // otherwise never appear.
    XFlush(display_);
    const WindowId id = window_;
    shown_ = WaitUntil([&] {
        const auto top = desktop.TopLevelWindows();
        return std::find(top.begin(), top.end(), id) != top.end() && desktop.BringToFront(id);
    });
}

int CoverWindow::ButtonPresses() {
    if (display_ == nullptr)
        return 0;
    // Brings in events the server has already sent, so the loop can drain them without blocking.
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        presses_ += event.type == ButtonPress;
    }
    return presses_;
}

CoverWindow::~CoverWindow() {
    if (display_ == nullptr)
        return;
    XDestroyWindow(display_, static_cast<Window>(window_));
    XCloseDisplay(display_);
}

}  // namespace vw::browser_testing
