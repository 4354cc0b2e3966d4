/*
 * Drives an EWMH desktop over one Xlib connection: it lists and inspects windows, captures the
 * screen, and fakes mouse and keyboard input through XTEST. Open connects, interns the atoms and
 * checks the window manager and XTEST before it hands out an object, so the methods can rely on
 * them. Window queries run under an ErrorTrap, because another program's window can vanish between
 * two requests. Captures try ShmCapture first and fall back to XGetImage, with CopyImageInto
 * filling the frame either way. Sent input and activation requests are followed by bounded polling
 * until their effect shows.
 */
#include "platform/x11/x11_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/display_name.h"
#include "platform/x11/error_trap.h"
#include "platform/x11/image_convert.h"
#include "platform/x11/keys.h"
#include "platform/x11/properties.h"
#include "platform/x11/screen_dpi.h"
#include "platform/x11/shm_capture.h"

// Xlib's RootWindow macro would swallow the interface's operation of the same name.
#undef RootWindow

namespace vw::platform::x11 {

namespace {

constexpr long kMaxWindows = 1 << 16;   // items read from a window list
constexpr long kMaxTitleBytes = 16384;  // bytes read from a title
constexpr long kIconicState = 3;        // WM_STATE value of a minimised window
constexpr long kSourcePager = 2;        // _NET_ACTIVE_WINDOW source indication
constexpr auto kActivationTimeout = std::chrono::milliseconds(1000);
constexpr auto kInputSettleTimeout = std::chrono::milliseconds(100);

// X window ids are 29 bits; anything larger cannot name a window.
bool IsXid(WindowId w) {
    return w != 0 && w <= 0x1FFFFFFFu;
}

}  // namespace

// The connection, the interned atoms and the query helpers that the public methods share. Clients,
// IsClient, Minimised and Active set no trap of their own, so their callers hold one. Rectangle
// traps its first two requests but not the read of the frame extents, so it needs a caller's trap
// as well.
struct X11Desktop::State {
    Display* display = nullptr;
    Window root = 0;
    int screen = 0;
    std::unique_ptr<ShmCapture> shm;
    bool forceGetImage = false;
    bool lastCaptureShared = false;
    Window captureSource = 0;  // the root window when 0
    MessageBoxHandler messageBox;

    Atom clientListStacking = 0, clientList = 0, wmName = 0, utf8String = 0, frameExtents = 0,
         wmStateNet = 0, wmStateHidden = 0, wmState = 0, activeWindow = 0, supportingCheck = 0;

    ~State() {
        // ShmCapture detaches its segment through the display, so it must go before the connection
        // closes. Left to normal member destruction it would run after this body, on a closed
        // display.
        shm.reset();
        if (display != nullptr)
            XCloseDisplay(display);
    }

    Window Xid(WindowId w) const { return static_cast<Window>(w); }

    std::vector<unsigned long> Clients() {
        std::vector<unsigned long> list =
            ReadItems(display, root, clientListStacking, XA_WINDOW, kMaxWindows);
        // Some window managers publish just the plain list. EWMH orders that one by age, oldest
        // first, not by stacking.
        if (list.empty())
            list = ReadItems(display, root, clientList, XA_WINDOW, kMaxWindows);
        return list;  // bottom to top
    }

    bool IsClient(Window w) {
        const std::vector<unsigned long> clients = Clients();
        return std::find(clients.begin(), clients.end(), w) != clients.end();
    }

    bool Attributes(Window w, XWindowAttributes* attributes) {
        ErrorTrap trap(display);
        // The call waits for the server's reply, so an error about a vanished window has arrived
        // by the time the trap is asked.
        return XGetWindowAttributes(display, w, attributes) != 0 && !trap.Failed();
    }

    bool Minimised(Window w) {
        const std::vector<unsigned long> net = ReadItems(display, w, wmStateNet, XA_ATOM, 64);
        if (std::find(net.begin(), net.end(), wmStateHidden) != net.end())
            return true;
        // Without the EWMH hidden state, the older ICCCM property decides. Its type is the
        // WM_STATE atom itself, and its first item is the state.
        const std::vector<unsigned long> icccm = ReadItems(display, w, wmState, wmState, 2);
        return !icccm.empty() && static_cast<long>(icccm[0]) == kIconicState;
    }

    // The window's rectangle in root coordinates, border included, and the frame of the
    // window manager around it for a client.
    bool Rectangle(Window w, Rect* out) {
        XWindowAttributes a;
        if (!Attributes(w, &a))
            return false;
        int x = 0, y = 0;
        Window child = 0;
        {
            ErrorTrap trap(display);
            // This maps the window's own origin, which lies inside its border, to root
            // coordinates. The position in the attributes would not do, as it is relative to the
            // parent, often a window manager frame.
            if (!XTranslateCoordinates(display, w, root, 0, 0, &x, &y, &child) || trap.Failed())
                return false;
        }
        // Right and bottom are exclusive: an origin at x = 100 with width 300 and border 2 gives
        // left 98 and right 402.
        Rect r{x - a.border_width, y - a.border_width, x + a.width + a.border_width,
               y + a.height + a.border_width};
        const std::vector<unsigned long> frame =
            ReadItems(display, w, frameExtents, XA_CARDINAL, 4);
        if (frame.size() == 4) {  // left, right, top, bottom
            const auto extent = [](unsigned long v) {
                // The property holds whatever another program wrote, so each extent is capped at
                // 65536. That keeps the cast in range: 0xFFFFFFFF becomes 65536 rather than -1.
                return static_cast<int32_t>(std::min<unsigned long>(v, 1u << 16));
            };
            r.left -= extent(frame[0]);
            r.right += extent(frame[1]);
            r.top -= extent(frame[2]);
            r.bottom += extent(frame[3]);
        }
        *out = r;
        return true;
    }

    Window Active() {
        const std::vector<unsigned long> active =
            ReadItems(display, root, activeWindow, XA_WINDOW, 1);
        // A missing property and a stored None both come out as 0, meaning that no window is
        // active.
        return active.empty() ? 0 : static_cast<Window>(active[0]);
    }

    Size RootSize() {
        Window rootReturn = 0;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        // The server is asked because DisplayWidth and DisplayHeight return figures Xlib stored
        // earlier, which can be out of date after a change of resolution. They serve just as the
        // fallback.
        if (!XGetGeometry(display, root, &rootReturn, &x, &y, &width, &height, &border, &depth))
            return Size{DisplayWidth(display, screen), DisplayHeight(display, screen)};
        return Size{static_cast<int32_t>(width), static_cast<int32_t>(height)};
    }

    unsigned long PointerMask() {
        Window rootReturn = 0, child = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned mask = 0;
        XQueryPointer(display, root, &rootReturn, &child, &rx, &ry, &wx, &wy, &mask);
        return mask;
    }

    Point Pointer() {
        Window rootReturn = 0, child = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned mask = 0;
        // The call returns False when the pointer is on another screen, and the position is then
        // given as (0, 0).
        if (!XQueryPointer(display, root, &rootReturn, &child, &rx, &ry, &wx, &wy, &mask))
            return Point{0, 0};
        return Point{rx, ry};
    }

    // XSync waits until the server has processed the requests, where XFlush would merely send
    // them. Settle then covers the delay before the input takes effect.
    void Flush() { XSync(display, False); }

    // The server queues synthetic input and handles it a moment after the request: wait,
    // bounded, until its effect shows, so that the next query sees the state the record made.
    template <typename Done>
    void Settle(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + kInputSettleTimeout;
        // The condition is tested before the clock, so it is asked at least once and an effect
        // that already shows costs no sleep. Running out of time is not reported to the caller.
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
};

// Returns null with a reason in error, which may itself be null, when a requirement is not met.
// State owns the display from the moment it is opened, so the later early returns close the
// connection through its destructor.
std::unique_ptr<X11Desktop> X11Desktop::Open(const std::string& displayName, std::string* error) {
    const std::string name = displayName.empty() ? DisplayName() : displayName;
    if (name.empty()) {
        if (error)
            *error = "no X display: DISPLAY is not set";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->display = XOpenDisplay(name.c_str());
    if (state->display == nullptr) {
        if (error)
            *error = "cannot open the X display \"" + name + "\"";
        return nullptr;
    }
    Display* d = state->display;
    state->screen = DefaultScreen(d);
    state->root = XRootWindow(d, state->screen);

    // False means that an atom is created if the server does not know it yet, so the stored values
    // stay usable whether or not some program has used the name before.
    const auto intern = [d](const char* atom) { return XInternAtom(d, atom, False); };
    state->clientListStacking = intern("_NET_CLIENT_LIST_STACKING");
    state->clientList = intern("_NET_CLIENT_LIST");
    state->wmName = intern("_NET_WM_NAME");
    state->utf8String = intern("UTF8_STRING");
    state->frameExtents = intern("_NET_FRAME_EXTENTS");
    state->wmStateNet = intern("_NET_WM_STATE");
    state->wmStateHidden = intern("_NET_WM_STATE_HIDDEN");
    state->wmState = intern("WM_STATE");
    state->activeWindow = intern("_NET_ACTIVE_WINDOW");
    state->supportingCheck = intern("_NET_SUPPORTING_WM_CHECK");

    // An EWMH window manager names a child window of its own on the root window, and that
    // window names itself; a stale entry left by a manager that has gone does not count.
    bool ewmh = false;
    {
        ErrorTrap trap(d);
        const std::vector<unsigned long> check =
            ReadItems(d, state->root, state->supportingCheck, XA_WINDOW, 1);
        if (!check.empty() && check[0] != 0) {
            const std::vector<unsigned long> self =
                ReadItems(d, static_cast<Window>(check[0]), state->supportingCheck, XA_WINDOW, 1);
            // Both windows must give the same id: if the root names 0x400001, window 0x400001 must
            // name 0x400001 too. An id whose window has gone raises an error, which the trap
            // catches.
            ewmh = !trap.Failed() && !self.empty() && self[0] == check[0];
        }
    }
    if (!ewmh) {
        if (error)
            *error = "the window manager on \"" + name +
                     "\" does not support EWMH (_NET_SUPPORTING_WM_CHECK is missing)";
        return nullptr;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(d, &eventBase, &errorBase, &major, &minor)) {
        if (error)
            *error = "the X display \"" + name + "\" lacks the XTEST extension";
        return nullptr;
    }
    // The default visual and depth are those the shared image is created with, matching a root
    // window of the default screen.
    state->shm = std::make_unique<ShmCapture>(d, DefaultVisual(d, state->screen),
                                              DefaultDepth(d, state->screen));
    return std::unique_ptr<X11Desktop>(new X11Desktop(std::move(state)));
}

X11Desktop::X11Desktop(std::unique_ptr<State> state) : s_(std::move(state)) {}
// Defaulted here, where State is complete, because deleting it through the unique_ptr needs its
// full definition.
X11Desktop::~X11Desktop() = default;

// While this is set, CaptureScreenInto skips shared memory and reads through XGetImage.
void X11Desktop::ForceGetImage(bool force) {
    s_->forceGetImage = force;
}
// Tells about the latest CaptureScreenInto call, which clears the flag on entry and sets it after
// a successful shared read.
bool X11Desktop::LastCaptureUsedSharedMemory() const {
    return s_->lastCaptureShared;
}
void X11Desktop::SetMessageBoxHandler(MessageBoxHandler handler) {
    s_->messageBox = std::move(handler);
}

// --- windows -----------------------------------------------------------------------------

std::vector<WindowId> X11Desktop::TopLevelWindows() {
    ErrorTrap trap(s_->display);
    const std::vector<unsigned long> clients = s_->Clients();
    // The stacking list runs bottom to top, so it is reversed to put the front window first.
    // FindTopLevel depends on this to prefer the frontmost match.
    return std::vector<WindowId>(clients.rbegin(), clients.rend());
}

bool X11Desktop::IsWindow(WindowId w) {
    XWindowAttributes a;
    // The range check comes first, so an id that cannot name an X window is turned down without a
    // request to the server.
    return IsXid(w) && s_->Attributes(s_->Xid(w), &a);
}

bool X11Desktop::IsVisible(WindowId w) {
    if (!IsXid(w))
        return false;
    if (s_->Xid(w) == s_->root)
        return true;
    XWindowAttributes a;
    if (!s_->Attributes(s_->Xid(w), &a))
        return false;
    // IsViewable requires the ancestors to be mapped too, so a mapped child of an unmapped window
    // does not pass here.
    if (a.map_state == IsViewable)
        return true;
    // A minimised window still counts as a visible one, as it does on other systems.
    ErrorTrap trap(s_->display);
    return s_->Minimised(s_->Xid(w));
}

bool X11Desktop::IsMinimised(WindowId w) {
    if (!IsXid(w))
        return false;
    ErrorTrap trap(s_->display);
    return s_->Minimised(s_->Xid(w));
}

std::string X11Desktop::Title(WindowId w) {
    if (!IsXid(w))
        return {};
    ErrorTrap trap(s_->display);
    const Window x = s_->Xid(w);
    // The EWMH title is defined as UTF-8 and is preferred. The older WM_NAME may be in several
    // encodings, which its actual type tells apart below.
    if (auto net = ReadText(s_->display, x, s_->wmName, s_->utf8String, kMaxTitleBytes))
        return net->bytes;
    const std::optional<TextProperty> old =
        ReadText(s_->display, x, XA_WM_NAME, AnyPropertyType, kMaxTitleBytes);
    if (!old)
        return {};
    // ICCCM defines the STRING type as Latin-1, so its bytes from 0x80 upwards need converting.
    if (old->type == XA_STRING)
        return Latin1ToUtf8(old->bytes);
    if (old->type == s_->utf8String)
        return old->bytes;
    // Compound text and the like: let Xlib convert it.
    XTextProperty property{reinterpret_cast<unsigned char*>(const_cast<char*>(old->bytes.data())),
                           old->type, 8, old->bytes.size()};
    char** list = nullptr;
    int count = 0;
    std::string title;
    // Negative results are errors, while a positive one counts characters that could not be
    // converted. Accepting zero and above keeps a partly converted title instead of dropping it.
    if (Xutf8TextPropertyToTextList(s_->display, &property, &list, &count) >= Success &&
        list != nullptr) {
        // The property can hold several strings; the first one is taken as the title.
        if (count > 0 && list[0] != nullptr)
            title = list[0];
        XFreeStringList(list);
    } else {
        title = old->bytes;
    }
    return title;
}

std::string X11Desktop::ClassName(WindowId w) {
    if (!IsXid(w))
        return {};
    ErrorTrap trap(s_->display);
    // Both pointers start out null, so the clean-up below works whether or not the call filled
    // them in.
    XClassHint hint{nullptr, nullptr};
    std::string name;
    if (XGetClassHint(s_->display, s_->Xid(w), &hint) && !trap.Failed()) {
        if (hint.res_class != nullptr)
            name = hint.res_class;
    }
    // Xlib allocates the two strings separately, so each is freed by itself, even when the class
    // is not used.
    if (hint.res_name != nullptr)
        XFree(hint.res_name);
    if (hint.res_class != nullptr)
        XFree(hint.res_class);
    return name;
}

bool X11Desktop::WindowRect(WindowId w, Rect* out) {
    if (!IsXid(w))
        return false;
    // The root has no frame or parent to account for, so its rectangle is simply its current size
    // from (0, 0).
    if (s_->Xid(w) == s_->root) {
        const Size size = s_->RootSize();
        *out = Rect{0, 0, size.width, size.height};
        return true;
    }
    ErrorTrap trap(s_->display);
    return s_->Rectangle(s_->Xid(w), out);
}

WindowId X11Desktop::Parent(WindowId w) {
    if (!IsXid(w) || s_->Xid(w) == s_->root)
        return kNoWindow;
    ErrorTrap trap(s_->display);
    const std::vector<unsigned long> clients = s_->Clients();
    const auto isClient = [&clients](Window x) {
        return std::find(clients.begin(), clients.end(), x) != clients.end();
    };
    // A client is a top-level window here. Its real X parent may be a window manager frame, which
    // must not be reported.
    if (isClient(s_->Xid(w)))
        return kNoWindow;
    // Walk up: the direct parent counts only when the walk meets a client, so that the window
    // manager's frames and the root never appear as anyone's parent.
    Window parent = 0;
    // For a button in a panel in a client, the first step stores the panel as parent and the
    // second meets the client, so the panel is returned. For a window manager frame the walk
    // reaches the root without meeting a client, and the answer is no parent.
    for (Window x = s_->Xid(w); x != 0 && x != s_->root;) {
        Window rootReturn = 0, up = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(s_->display, x, &rootReturn, &up, &children, &count) || trap.Failed())
            return kNoWindow;
        // The child list is a by-product of asking for the parent, but Xlib allocates it, so it is
        // freed on each step.
        if (children != nullptr)
            XFree(children);
        // Only the first step sets this; later steps just look for a client further up.
        if (parent == 0)
            parent = up;
        if (isClient(up))
            return parent;
        x = up;
    }
    return kNoWindow;
}

std::vector<WindowId> X11Desktop::Children(WindowId w) {
    if (!IsXid(w))
        return {};
    // The root's real children can be window manager frames, so the client list is given instead.
    // That agrees with Parent, which reports no parent for a client.
    if (s_->Xid(w) == s_->root)
        return TopLevelWindows();
    ErrorTrap trap(s_->display);
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<WindowId> out;
    if (XQueryTree(s_->display, s_->Xid(w), &rootReturn, &parent, &children, &count) &&
        !trap.Failed()) {
        // The server lists them bottom to top; front first like the top-level list.
        for (unsigned i = count; i > 0; --i)
            out.push_back(children[i - 1]);
    }
    // The list is freed outside the success branch, so it is released even if the trap recorded an
    // error.
    if (children != nullptr)
        XFree(children);
    return out;
}

WindowId X11Desktop::RootWindow() {
    return s_->root;
}

WindowId X11Desktop::WindowAtPoint(Point p) {
    const Size size = s_->RootSize();
    // The far edges are exclusive: on a root 1920 wide, x = 1919 is inside and x = 1920 is not.
    if (p.x < 0 || p.y < 0 || p.x >= size.width || p.y >= size.height)
        return kNoWindow;
    ErrorTrap trap(s_->display);
    const std::vector<unsigned long> clients = s_->Clients();
    // The walk goes from the front backwards, so the first client whose rectangle holds the point
    // wins over those it covers.
    for (auto it = clients.rbegin(); it != clients.rend(); ++it) {
        const Window client = static_cast<Window>(*it);
        XWindowAttributes a;
        Rect r;
        // Clients that vanished since the list was read are skipped, and so are unmapped ones such
        // as minimised windows, which could otherwise hide what is really shown there.
        if (!s_->Attributes(client, &a) || a.map_state != IsViewable || !s_->Rectangle(client, &r))
            continue;
        if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom)
            continue;
        // The frame belongs to its client; inside the client, the deepest window there.
        Window at = client;
        // Each translation names the child of the current window that holds the point, and the
        // loop descends into it until there is none. With no child at the first step, the client
        // itself is the answer. The limit of 64 bounds the number of round trips.
        for (int depth = 0; depth < 64; ++depth) {
            int lx = 0, ly = 0;
            Window child = 0;
            if (!XTranslateCoordinates(s_->display, s_->root, at, p.x, p.y, &lx, &ly, &child) ||
                trap.Failed() || child == 0)
                break;
            at = child;
        }
        return at;
    }
    // No client covers the point, so it belongs to the desktop background.
    return s_->root;
}

WindowId X11Desktop::ForegroundWindow() {
    ErrorTrap trap(s_->display);
    return s_->Active();
}

bool X11Desktop::BringToFront(WindowId w) {
    if (!IsXid(w))
        return false;
    const Window x = s_->Xid(w);
    {
        ErrorTrap trap(s_->display);
        // Activation is a request to the window manager about a window it manages, so a child
        // window or an unmanaged one is refused at once rather than after the timeout.
        if (!s_->IsClient(x))
            return false;
        // A window just minimised can still be the active one until the window manager moves
        // the focus on: it is in front only when active and not minimised.
        if (s_->Active() == x && !s_->Minimised(x))
            return true;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = x;
        event.xclient.message_type = s_->activeWindow;
        event.xclient.format = 32;
        // Under EWMH a pager's request stands for a direct user action. Window managers may hold
        // back one marked as coming from an ordinary application, to prevent focus stealing.
        event.xclient.data.l[0] = kSourcePager;
        event.xclient.data.l[1] = CurrentTime;
        event.xclient.data.l[2] = 0;
        // The event goes to the root with these two masks because the window manager listens
        // there; EWMH prescribes this form. Sent to the window itself, it would not reach the
        // manager this way.
        XSendEvent(s_->display, s_->root, False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        // XSendEvent does not wait for an answer, so a sync is needed before an error can be seen.
        if (trap.SyncAndCheck())
            return false;
    }
    // The window manager acts in its own time: wait, bounded, until the window is active.
    const auto deadline = std::chrono::steady_clock::now() + kActivationTimeout;
    // Each round sets its own trap and drops it before sleeping, so a window that closes meanwhile
    // does no harm. A manager that ignores the request leads to false after one second.
    while (std::chrono::steady_clock::now() < deadline) {
        {
            ErrorTrap trap(s_->display);
            if (s_->Active() == x && !s_->Minimised(x))
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

WindowId X11Desktop::FindTopLevel(const std::string& className, const std::string& title) {
    // An empty class name or title matches any window, and the others must match exactly. The list
    // is front first, so among several matches the frontmost is returned.
    for (WindowId w : TopLevelWindows()) {
        if ((className.empty() || ClassName(w) == className) &&
            (title.empty() || Title(w) == title))
            return w;
    }
    return kNoWindow;
}

// --- capture ---------------------------------------------------------------------------------

bool X11Desktop::CaptureScreenInto(const Rect& region, Bitmap* frame) {
    // Cleared before the early returns, so a capture that fails or lies wholly off the screen does
    // not report shared memory.
    s_->lastCaptureShared = false;
    frame->Reshape(region.InclusiveWidth(), region.InclusiveHeight());
    if (frame->Empty())
        return false;
    Bitmap& out = *frame;
    // Only the part on the root window can be read; the rest is black.
    const Size size = s_->RootSize();
    // The region's right and bottom edges are inclusive, hence the - 1 here and the + 1 in the
    // sizes below. A region from -10 to 99 reads columns 0 to 99, a width of 100.
    const int32_t x0 = std::max(region.left, 0), y0 = std::max(region.top, 0);
    const int32_t x1 = std::min(region.right, size.width - 1);
    const int32_t y1 = std::min(region.bottom, size.height - 1);
    // A reused frame holds the last capture, so anything not read below is blackened first.
    if (x0 != region.left || y0 != region.top || x1 != region.right || y1 != region.bottom)
        out.Fill(0);
    // A region wholly outside the root counts as a success: the frame keeps its size and is black
    // throughout.
    if (x1 < x0 || y1 < y0)
        return true;
    const auto width = static_cast<unsigned>(x1 - x0 + 1);
    const auto height = static_cast<unsigned>(y1 - y0 + 1);
    // A window chosen with CaptureFromWindow is read with the same coordinates as the root,
    // without translation, and the clipping above still uses the root's size.
    const Window source = s_->captureSource != 0 ? s_->captureSource : s_->root;

    if (!s_->forceGetImage) {
        // Converted from the shared segment straight into the frame.
        if (const XImage* image = s_->shm->Grab(source, x0, y0, width, height)) {
            // The offset moves the clipped part to its place in the frame: a region starting at
            // -10 puts column 0 of the image at column 10. The image still belongs to ShmCapture,
            // so it is not destroyed here.
            CopyImageInto(*image, out, x0 - region.left, y0 - region.top);
            s_->lastCaptureShared = true;
            return true;
        }
    }
    // Without shared memory, or when the server refused the shared read: XGetImage. When that
    // fails too the screen cannot be read, and the frame is emptied rather than left black.
    ErrorTrap trap(s_->display);
    XImage* image = XGetImage(s_->display, source, x0, y0, width, height, AllPlanes, ZPixmap);
    const bool read = image != nullptr && !trap.Failed();
    if (read)
        CopyImageInto(*image, out, x0 - region.left, y0 - region.top);
    else
        out.Reshape(0, 0);
    // Unlike the shared image, this one is owned here and must be destroyed after a failed read
    // too.
    if (image != nullptr)
        XDestroyImage(image);
    return read;
}

void X11Desktop::CaptureFromWindow(WindowId w) {
    // An id that cannot name a window switches captures back to the root. The window is not
    // checked for existence; a bad one shows up as a failed capture.
    s_->captureSource = IsXid(w) ? s_->Xid(w) : 0;
}

// --- input -------------------------------------------------------------------------------------

void X11Desktop::SendMouse(const MouseInput& input) {
    ErrorTrap trap(s_->display);
    Display* d = s_->display;
    if (input.kind == MouseInput::Kind::Move) {
        const Size size = s_->RootSize();
        // Clamping also keeps the wait below short. The server holds the pointer inside the
        // screen, so a target past the edge would never be reached and Settle would run to its
        // timeout.
        const int x = std::clamp(AbsoluteToPixel(input.dx, size.width), 0, size.width - 1);
        const int y = std::clamp(AbsoluteToPixel(input.dy, size.height), 0, size.height - 1);
        XTestFakeMotionEvent(d, s_->screen, x, y, CurrentTime);
        s_->Flush();
        s_->Settle([&] { return s_->Pointer() == Point{x, y}; });
        return;
    }
    // Buttons are the physical ones, like the records: with swapped buttons the server maps
    // button 1 to the secondary function.
    unsigned button = 1;
    bool press = false;
    // Each Down case sets press and falls into its Up case, so both share one button number.
    switch (input.kind) {
        case MouseInput::Kind::LeftDown:
            press = true;
            [[fallthrough]];
        case MouseInput::Kind::LeftUp:
            button = 1;
            break;
        case MouseInput::Kind::MiddleDown:
            press = true;
            [[fallthrough]];
        case MouseInput::Kind::MiddleUp:
            button = 2;
            break;
        case MouseInput::Kind::RightDown:
            press = true;
            [[fallthrough]];
        case MouseInput::Kind::RightUp:
            button = 3;
            break;
        // Move has already returned above, so this label is not reached.
        case MouseInput::Kind::Move:
            break;
    }
    XTestFakeButtonEvent(d, button, press ? True : False, CurrentTime);
    s_->Flush();
    // IsKeyDown takes a virtual key and undoes the button mapping itself, so the wait looks at the
    // same physical button that was sent, even with swapped buttons.
    const uint16_t vk = button == 1   ? kVkLeftButton
                        : button == 2 ? kVkMiddleButton
                                      : kVkRightButton;
    s_->Settle([&] { return IsKeyDown(vk) == press; });
}

void X11Desktop::SendKey(const KeyInput& input) {
    const KeySym sym = KeySymForVirtualKey(input.virtualKey);
    // Mouse buttons and keys without a symbol are dropped silently, as the method has no result to
    // report them with.
    if (sym == NoSymbol)
        return;
    ErrorTrap trap(s_->display);
    const KeyCode code = XKeysymToKeycode(s_->display, sym);
    if (code == 0)
        return;  // the keyboard map has no such key
    // Just the key itself is pressed or released. No modifier is added, so a shifted character
    // needs its own Shift record first.
    XTestFakeKeyEvent(s_->display, code, input.up ? False : True, CurrentTime);
    s_->Flush();
    s_->Settle([&] {
        char keys[32] = {};
        XQueryKeymap(s_->display, keys);
        // The map holds one bit per key code, 32 bytes for 256 codes: code 38 is bit 6 of byte 4.
        // The wait ends when the bit is set after a press, or clear after a release.
        return ((keys[code / 8] & (1 << (code % 8))) != 0) == !input.up;
    });
}

Point X11Desktop::CursorPos() {
    ErrorTrap trap(s_->display);
    return s_->Pointer();
}

bool X11Desktop::IsKeyDown(uint16_t vk) {
    ErrorTrap trap(s_->display);
    if (vk == kVkLeftButton || vk == kVkRightButton || vk == kVkMiddleButton) {
        // The virtual keys name physical buttons; the pointer state holds logical ones.
        unsigned char map[256] = {};
        const int n = XGetPointerMapping(s_->display, map, sizeof map);
        const int physical = vk == kVkLeftButton ? 1 : vk == kVkMiddleButton ? 2 : 3;
        // The mapping turns a physical button into the logical one the pointer state reports. With
        // the map 3, 2, 1, the left button gives logical 3 and so tests Button3Mask. A button
        // beyond the end of the map stands for itself.
        const int logical = physical <= n ? map[physical - 1] : physical;
        // The pointer state has bits for buttons 1 to 5 only, and a mapping of 0 means the button
        // is disabled. Either way there is no bit to test.
        if (logical < 1 || logical > 5)
            return false;
        return (s_->PointerMask() & (Button1Mask << (logical - 1))) != 0;
    }
    char keys[32] = {};
    XQueryKeymap(s_->display, keys);
    // One key held is enough, so Control counts as down with the left or the right key. Code 0
    // means the keyboard has no such key and is passed over.
    for (const KeySym sym : KeySymsHeldAs(vk)) {
        const KeyCode code = XKeysymToKeycode(s_->display, sym);
        if (code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0)
            return true;
    }
    return false;
}

bool X11Desktop::ButtonsSwapped() {
    ErrorTrap trap(s_->display);
    unsigned char map[256] = {};
    const int n = XGetPointerMapping(s_->display, map, sizeof map);
    // The first entry is what the physical left button sends. If that is 3, the logical right
    // button, the two are swapped.
    return n >= 1 && map[0] == 3;
}

Size X11Desktop::PrimaryScreenSize() {
    ErrorTrap trap(s_->display);
    return s_->RootSize();
}

Rect X11Desktop::VirtualScreen() {
    // The root window spans every monitor, from (0, 0).
    const Size size = PrimaryScreenSize();
    // Right and bottom are exclusive here, as in WindowRect, unlike the inclusive edges of a
    // capture region.
    return Rect{0, 0, size.width, size.height};
}

Dpi X11Desktop::DotsPerInch() {
    return ScreenDotsPerInch(s_->display, s_->screen);
}

void X11Desktop::MessageBox(const std::string& text, const std::string& caption) {
    // Without a handler the text goes to standard error, so the message is not lost and the call
    // does not block on a dialog.
    if (s_->messageBox) {
        s_->messageBox(text, caption);
        return;
    }
    std::fprintf(stderr, "Velloway: %s: %s\n", caption.c_str(), text.c_str());
}

}  // namespace vw::platform::x11
