// Our own GTK windows on an X display: their X ids and class hints.
#include "platform/native_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <vector>

namespace vw::platform {
namespace {

// The realised GDK window of the top-level window, when it lives on an X display.
GdkWindow* X11GdkWindow(ToolkitWindow window) {
    auto* widget = static_cast<GtkWidget*>(window);
    if (widget == nullptr) {
        return nullptr;
    }
    if (!gtk_widget_get_realized(widget)) {
        gtk_widget_realize(widget);
    }
    GdkWindow* gdkWindow = gtk_widget_get_window(widget);
    if (gdkWindow == nullptr || !GDK_IS_X11_WINDOW(gdkWindow)) {
        return nullptr;
    }
    return gdkWindow;
}

}  // namespace

WindowId NativeWindowId(ToolkitWindow window) {
    GdkWindow* gdkWindow = X11GdkWindow(window);
    return gdkWindow != nullptr ? static_cast<WindowId>(gdk_x11_window_get_xid(gdkWindow))
                                : kNoWindow;
}

bool SetNativeWindowClass(ToolkitWindow window, const std::string& className) {
    GdkWindow* gdkWindow = X11GdkWindow(window);
    if (gdkWindow == nullptr) {
        return false;
    }
    std::vector<char> name(className.begin(), className.end());
    name.push_back('\0');
    XClassHint hint;
    hint.res_name = name.data();
    hint.res_class = name.data();
    Display* display = GDK_WINDOW_XDISPLAY(gdkWindow);
    XSetClassHint(display, GDK_WINDOW_XID(gdkWindow), &hint);
    XFlush(display);
    return true;
}

}  // namespace vw::platform
