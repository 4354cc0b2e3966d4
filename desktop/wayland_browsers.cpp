/*
 * Finds browsers that have a running process but no matching X11 window in a Wayland session. For
 * each entry of kBrowserKinds the window classes are checked first, and only a kind that matches
 * none of them has its process ids gathered.
 */
#include "desktop/wayland_browsers.h"

#include <algorithm>

namespace vw::desktop {

namespace {

// The whole name must match, and unused slots are skipped so that a process with an empty name
// matches no kind.
bool IsProcessOf(const BrowserKind& kind, const std::string& name) {
    return std::any_of(kind.process.begin(), kind.process.end(),
                       [&](std::string_view p) { return !p.empty() && p == name; });
}

bool IsWindowOf(const BrowserKind& kind, const std::string& className) {
    return std::any_of(kind.window.begin(), kind.window.end(), [&](std::string_view part) {
        // An empty part is found in every string, so without the first test an unused slot would
        // match any window.
        return !part.empty() && className.find(part) != std::string::npos;
    });
}

}  // namespace

std::vector<WaylandBrowser> BrowsersWithoutX11Window(
    const platform::SessionFacts& session, const std::vector<std::string>& windowClasses) {
    std::vector<WaylandBrowser> out;
    if (!session.wayland)
        return out;
    for (const BrowserKind& kind : kBrowserKinds) {
        if (std::any_of(windowClasses.begin(), windowClasses.end(),
                        [&](const std::string& c) { return IsWindowOf(kind, c); }))
            continue;
        WaylandBrowser found{&kind, {}};
        for (const platform::ProcessInfo& p : session.processes) {
            if (IsProcessOf(kind, p.name))
                found.processIds.push_back(p.id);
        }
        if (!found.processIds.empty())
            out.push_back(std::move(found));
    }
    return out;
}

}  // namespace vw::desktop
