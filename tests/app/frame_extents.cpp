/*
 * Reads or replaces a window's frame extents over a short-lived X connection that each call opens
 * for itself and closes on return, so the two functions share no state.
 */
#include "tests/app/frame_extents.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

namespace vw::app::testing {

namespace {

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

Atom ExtentsAtom(Display* d) {
    return XInternAtom(d, "_NET_FRAME_EXTENTS", False);
}

}  // namespace

std::optional<FrameExtents> ReadFrameExtents(WindowId window) {
    const DisplayPtr display(XOpenDisplay(nullptr));
    if (!display)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<FrameExtents> extents;
    // A window without the property still gives Success, but with type None and no items, so type,
    // format and count are checked too.
    if (XGetWindowProperty(display.get(), static_cast<Window>(window), ExtentsAtom(display.get()),
                           0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == 4) {
        // Xlib hands over format 32 items as longs, even where a long has 64 bits.
        const auto* values = reinterpret_cast<const long*>(data);
        extents = FrameExtents{values[0], values[1], values[2], values[3]};
    }
    // Freed outside the check, since a property of another shape also allocates data.
    if (data != nullptr)
        XFree(data);
    return extents;
}

bool PublishFrameExtents(WindowId window, const FrameExtents& extents) {
    const DisplayPtr display(XOpenDisplay(nullptr));
    if (!display)
        return false;
    XChangeProperty(display.get(), static_cast<Window>(window), ExtentsAtom(display.get()),
                    XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(extents.data()), 4);
    // Waits until the server has handled the buffered change, so a later read on another
    // connection sees it.
    XSync(display.get(), False);
    return true;
}

}  // namespace vw::app::testing
