// vw_test_window: a plain Xlib window with a known title, class and four solid quadrants, for
// the X11 desktop tests. It writes what happens to it, one line each, to the log file:
//   ready <id> <x> <y> <width> <height> <frame-left> <frame-right> <frame-top> <frame-bottom>
//   press <button> <x> <y> / release <button> <x> <y>      (window coordinates)
//   key <keysym name> <ctrl 0|1> / keyup <keysym name> <ctrl 0|1>
// Usage: vw_test_window TITLE CLASS WIDTHxHEIGHT+X+Y LOGFILE RRGGBB RRGGBB RRGGBB RRGGBB
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Turns RRGGBB into a pixel value for the default colormap. X wants 16 bits per channel, and
// multiplying by 257 repeats the byte, so 0xFF becomes 0xFFFF and 0x80 becomes 0x8080.
unsigned long Pixel(Display* d, const char* hex) {
    const unsigned long rgb = std::strtoul(hex, nullptr, 16);
    XColor c{};
    c.red = static_cast<unsigned short>(((rgb >> 16) & 0xFF) * 257);
    c.green = static_cast<unsigned short>(((rgb >> 8) & 0xFF) * 257);
    c.blue = static_cast<unsigned short>((rgb & 0xFF) * 257);
    c.flags = DoRed | DoGreen | DoBlue;
    XAllocColor(d, DefaultColormap(d, DefaultScreen(d)), &c);
    return c.pixel;
}

// Fills out with the frame widths in the order left, right, top, bottom. They stay 0 when the
// window manager has not set the property or it has another shape.
void FrameExtents(Display* d, Window w, long out[4]) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    out[0] = out[1] = out[2] = out[3] = 0;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && count == 4 && format == 32) {
        // Xlib hands back format 32 items as an array of long, even where long has 64 bits, so the
        // data must be read as long.
        for (int i = 0; i < 4; ++i)
            out[i] = reinterpret_cast<long*>(data)[i];
    }
    // Xlib allocated the data, so it is freed even when the property was not accepted above.
    if (data != nullptr)
        XFree(data);
}

}  // namespace

// Returns 2 for bad arguments, 1 when the log or display cannot be opened, and 0 once the window
// manager asks the window to close.
int main(int argc, char** argv) {
    if (argc != 9) {
        std::fprintf(stderr, "usage: %s TITLE CLASS WxH+X+Y LOG C1 C2 C3 C4\n", argv[0]);
        return 2;
    }
    const char* title = argv[1];
    int width = 0, height = 0, x = 0, y = 0;
    // All four numbers are required: 300x200+40+50 is accepted, 300x200 is not.
    if (std::sscanf(argv[3], "%dx%d+%d+%d", &width, &height, &x, &y) != 4)
        return 2;
    std::FILE* log = std::fopen(argv[4], "w");
    Display* d = XOpenDisplay(nullptr);
    if (log == nullptr || d == nullptr)
        return 1;
    const int screen = DefaultScreen(d);
    unsigned long colours[4];
    for (int i = 0; i < 4; ++i)
        colours[i] = Pixel(d, argv[5 + i]);

    const Window w =
        XCreateSimpleWindow(d, XRootWindow(d, screen), x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), 0, 0, colours[0]);
    XStoreName(d, w, title);
    // The same title again as UTF-8, for window managers that read this property in place of
    // WM_NAME.
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False),
                    XInternAtom(d, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title),
                    static_cast<int>(std::strlen(title)));
    // XClassHint takes writable char pointers, so the name needs a buffer of its own.
    std::string resName = "vw-test-window";
    XClassHint hint{resName.data(), argv[2]};
    XSetClassHint(d, w, &hint);
    XSizeHints size{};
    // Marks the place and size as the user's choice, which asks the window manager to keep them
    // instead of placing the window itself.
    size.flags = USPosition | USSize;
    size.x = x;
    size.y = y;
    size.width = width;
    size.height = height;
    XSetWMNormalHints(d, w, &size);
    XWMHints wm{};
    wm.flags = InputHint;
    wm.input = True;
    XSetWMHints(d, w, &wm);
    // With this protocol set, closing the window sends a ClientMessage instead of cutting the
    // connection, and that message is what ends the loop below.
    Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, w, &deleteWindow, 1);
    // Chosen before the window is mapped, so the first Expose, on which the ready line depends, is
    // not missed.
    XSelectInput(d, w,
                 ExposureMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask |
                     KeyReleaseMask | StructureNotifyMask);
    XMapWindow(d, w);
    GC gc = XCreateGC(d, w, 0, nullptr);

    bool ready = false;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        switch (e.type) {
            case Expose: {
                // More Expose events of the same group follow; the last one repaints the whole
                // window.
                if (e.xexpose.count != 0)
                    break;
                XWindowAttributes a;
                XGetWindowAttributes(d, w, &a);
                // The right and bottom quadrants take the remainder, so an odd width of 301 splits
                // into 150 and 151 with no gap.
                const int hw = a.width / 2, hh = a.height / 2;
                const int rects[4][4] = {{0, 0, hw, hh},
                                         {hw, 0, a.width - hw, hh},
                                         {0, hh, hw, a.height - hh},
                                         {hw, hh, a.width - hw, a.height - hh}};
                for (int i = 0; i < 4; ++i) {
                    XSetForeground(d, gc, colours[i]);
                    XFillRectangle(d, w, gc, rects[i][0], rects[i][1],
                                   static_cast<unsigned>(rects[i][2]),
                                   static_cast<unsigned>(rects[i][3]));
                }
                // Waits until the server has handled the drawing, so the colours have been drawn
                // before the ready line tells a reader to go on.
                XSync(d, False);
                if (!ready) {
                    ready = true;
                    int rx = 0, ry = 0;
                    Window child = 0;
                    // A window manager may have put the window inside a frame, which makes a.x and
                    // a.y relative to that frame. Translating the window's own origin gives its
                    // place on the root window.
                    XTranslateCoordinates(d, w, XRootWindow(d, screen), 0, 0, &rx, &ry, &child);
                    long frame[4];
                    FrameExtents(d, w, frame);
                    std::fprintf(log, "ready %lu %d %d %d %d %ld %ld %ld %ld\n", w, rx, ry, a.width,
                                 a.height, frame[0], frame[1], frame[2], frame[3]);
                }
                break;
            }
            case ButtonPress:
            case ButtonRelease:
                std::fprintf(log, "%s %u %d %d\n", e.type == ButtonPress ? "press" : "release",
                             e.xbutton.button, e.xbutton.x, e.xbutton.y);
                break;
            case KeyPress:
            case KeyRelease: {
                // Index 0 is the key without Shift, so the logged name does not depend on Shift.
                const KeySym sym = XLookupKeysym(&e.xkey, 0);
                const char* name = XKeysymToString(sym);
                // The state holds the modifiers from just before the event, so pressing Control
                // itself logs 0 and releasing it logs 1.
                std::fprintf(log, "%s %s %d\n", e.type == KeyPress ? "key" : "keyup",
                             name ? name : "?", (e.xkey.state & ControlMask) ? 1 : 0);
                break;
            }
            case ClientMessage:
                if (static_cast<Atom>(e.xclient.data.l[0]) == deleteWindow) {
                    XCloseDisplay(d);
                    std::fclose(log);
                    return 0;
                }
                break;
            default:
                break;
        }
        // Flushed after each event, so a test can read the lines while this program is still
        // running.
        std::fflush(log);
    }
}
