// Browsers that run as Wayland clients: in a Wayland session a browser that draws through
// Wayland has no X11 window, so the X display Velloway watches never shows it. Such a browser
// is told by a process of its kind running while no top-level X11 window of its kind exists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/session.h"

namespace vw::desktop {

struct BrowserKind {
    std::string_view name;                    // "Chromium"
    std::array<std::string_view, 4> process;  // process names (as Linux cuts them); "" unused
    std::array<std::string_view, 3> window;   // X11 class name parts of its windows
    std::string_view underXWayland;           // how to start it as an X11 client
};

inline constexpr std::array<BrowserKind, 4> kBrowserKinds = {{
    {"Chromium",
     {"chromium", "chromium-browse", "", ""},
     {"Chromium", "chromium", ""},
     "start it with the option --ozone-platform=x11 (chromium --ozone-platform=x11)"},
    {"Google Chrome",
     {"chrome", "google-chrome", "", ""},
     {"Google-chrome", "", ""},
     "start it with the option --ozone-platform=x11 (google-chrome --ozone-platform=x11)"},
    {"Firefox",
     {"firefox", "firefox-esr", "firefox-bin", ""},
     {"firefox", "Firefox", "Navigator"},
     "start it with MOZ_ENABLE_WAYLAND=0 in its environment (MOZ_ENABLE_WAYLAND=0 firefox)"},
    {"Microsoft Edge",
     {"msedge", "microsoft-edge", "", ""},
     {"Microsoft-edge", "", ""},
     "start it with the option --ozone-platform=x11 (microsoft-edge --ozone-platform=x11)"},
}};

struct WaylandBrowser {
    const BrowserKind* kind = nullptr;
    std::vector<int64_t> processIds;
};

// The kinds of browser with a process running and no top-level X11 window among
// `windowClasses`, in kBrowserKinds' order; none outside a Wayland session, where a browser
// without a window is simply one that shows none yet.
std::vector<WaylandBrowser> BrowsersWithoutX11Window(const platform::SessionFacts& session,
                                                     const std::vector<std::string>& windowClasses);

}  // namespace vw::desktop
