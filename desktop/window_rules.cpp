/*
 * Decides which windows may be watched and answers questions about the window tree.
 * CandidateRefusal runs its tests in a fixed order and returns the first that fails, and the
 * candidate test and the enumeration are built on it. Titles and class names are cut to a fixed
 * length before matching, so text past the cut has no effect. The title search walks down the
 * tree, while TopLevelAncestor walks up it.
 */
#include "desktop/window_rules.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace vw::desktop {

namespace {

bool Contains(std::string_view text, std::string_view part, bool caseSensitive) {
    if (caseSensitive)
        return text.find(part) != std::string_view::npos;
    const auto lower = [](char c) {
        // std::tolower is defined only for EOF and unsigned char values, so a negative char has to
        // be converted first.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    const auto it = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                [&](char a, char b) { return lower(a) == lower(b); });
    // With both texts empty the search returns end, so an empty part is tested separately. It then
    // counts as contained, just as find treats it in the case-sensitive branch.
    return it != text.end() || part.empty();
}

std::string Cut(std::string text, size_t chars) {
    // resize would pad a shorter text with null characters, so only longer ones are cut.
    if (text.size() > chars)
        text.resize(chars);
    return text;
}

}  // namespace

std::string WindowTitle(platform::Desktop& desktop, WindowId w) {
    return Cut(desktop.Title(w), kTitleChars);
}

std::string WindowClass(platform::Desktop& desktop, WindowId w) {
    return Cut(desktop.ClassName(w), kClassChars);
}

WindowRefusal CandidateRefusal(platform::Desktop& desktop, WindowId w,
                               std::string_view* ignoredPart) {
    if (!desktop.IsVisible(w))
        return WindowRefusal::Hidden;
    if (desktop.IsMinimised(w))
        return WindowRefusal::Minimised;
    const std::string title = WindowTitle(desktop, w);
    if (title.empty())
        return WindowRefusal::NoTitle;
    const std::string cls = WindowClass(desktop, w);
    for (std::string_view part : kIgnoredClassParts) {
        // *ignoredPart is written only with the IgnoredClass answer; for other answers it keeps
        // the caller's value.
        if (Contains(cls, part, true)) {
            if (ignoredPart != nullptr)
                *ignoredPart = part;
            return WindowRefusal::IgnoredClass;
        }
    }
    if (Contains(title, "Microsoft Store", true))
        return WindowRefusal::StoreTitle;
    Rect r;
    if (!desktop.WindowRect(w, &r))
        return WindowRefusal::Gone;
    // Both limits are exclusive: 451 by 401 passes, 450 by 401 does not. The 64-bit subtraction
    // cannot overflow, however far apart the edges are.
    if (static_cast<int64_t>(r.right) - r.left > 450 &&
        static_cast<int64_t>(r.bottom) - r.top > 400)
        return WindowRefusal::None;
    return WindowRefusal::TooSmall;
}

bool IsCandidateWindow(platform::Desktop& desktop, WindowId w) {
    return CandidateRefusal(desktop, w) == WindowRefusal::None;
}

// Appends to the list without clearing it and returns only the number added by this call. The
// order of TopLevelWindows is kept, and FindGameWindow depends on it when it takes the first
// candidate.
size_t EnumCandidateWindows(platform::Desktop& desktop, std::vector<WindowId>& list) {
    size_t n = 0;
    for (WindowId w : desktop.TopLevelWindows()) {
        if (IsCandidateWindow(desktop, w)) {
            list.push_back(w);
            ++n;
        }
    }
    return n;
}

WindowId FindDescendantByTitle(platform::Desktop& desktop, WindowId w,
                               const std::vector<std::string>& required,
                               const std::vector<std::string>& excluded, bool caseSensitive) {
    // Depth first: a child that fits is answered before its own descendants, and a child's whole
    // branch is searched before its next sibling. It is a std::function so that the lambda can
    // call itself by name.
    const std::function<WindowId(WindowId)> walk = [&](WindowId parent) -> WindowId {
        for (WindowId child : desktop.Children(parent)) {
            const std::string title = Cut(desktop.Title(child), kDescendantTitleChars);
            // The title test is needed because all_of is true for an empty required list, which
            // would let an untitled window fit.
            const bool fits =
                !title.empty() &&
                std::all_of(
                    required.begin(), required.end(),
                    [&](const std::string& s) { return Contains(title, s, caseSensitive); }) &&
                std::none_of(excluded.begin(), excluded.end(), [&](const std::string& s) {
                    return Contains(title, s, caseSensitive);
                });
            if (fits)
                return child;
            if (const WindowId below = walk(child); below != kNoWindow)
                return below;
        }
        return kNoWindow;
    };
    if (w == kNoWindow)
        return kNoWindow;
    return walk(w);
}

WindowId TopLevelAncestor(platform::Desktop& desktop, WindowId w) {
    if (w == kNoWindow)
        return kNoWindow;
    const WindowId root = desktop.RootWindow();
    // The root is above the top-level windows and so has no top-level ancestor.
    if (w == root)
        return kNoWindow;
    // A parent chain is finite; the bound only guards against a broken one.
    for (int depth = 0; depth < 4096; ++depth) {
        const WindowId parent = desktop.Parent(w);
        // The climb stops below the root: with root, A, B and C nested in that order, C answers A,
        // and A answers itself.
        if (parent == kNoWindow || parent == root)
            return w;
        w = parent;
    }
    return w;
}

Point WindowToScreen(platform::Desktop& desktop, WindowId w, int32_t x, int32_t y) {
    Rect r;
    // Without a rectangle the point comes back unchanged, the same answer as for a window at the
    // screen's origin.
    if (!desktop.WindowRect(w, &r))
        return Point{x, y};
    return Point{r.left + x, r.top + y};
}

bool IsBrowserWindow(platform::Desktop& desktop, WindowId w) {
    const std::string cls = WindowClass(desktop, w);
    for (std::string_view part : kBrowserClassParts) {
        if (Contains(cls, part, true))
            return true;
    }
    // This class alone is not enough: the window counts as a browser only when a descendant's
    // title contains the Edge name, in any letter case.
    if (Contains(cls, kEdgeFrameClass, true))
        return FindDescendantByTitle(desktop, w, {"Microsoft Edge"}, {}, false) != kNoWindow;
    return false;
}

}  // namespace vw::desktop
