/*
 * Picks the window to watch and tracks what changes about it between steps. FindGameWindow keeps a
 * locked window while it is usable, and otherwise judges one candidate, locking it when it is on
 * top at the game's origin. AdoptWindow compares the chosen window and its rectangle with those of
 * its previous call and runs the delay before the zoom reset.
 */
#include "desktop/window_chooser.h"

#include <algorithm>
#include <vector>

#include "desktop/window_rules.h"
#include "platform/input.h"

namespace vw::desktop {

WindowChooser::WindowChooser(platform::Desktop& desktop, platform::Clock& clock)
    : desktop_(desktop), clock_(clock) {}

WindowId WindowChooser::FindGameWindow(Point origin) {
    const WindowId root = desktop_.RootWindow();
    if (preferredWindow_ != kNoWindow && desktop_.IsWindow(preferredWindow_) &&
        desktop_.IsVisible(preferredWindow_) && !desktop_.IsMinimised(preferredWindow_) &&
        preferredWindow_ != root)
        return preferredWindow_;

    const bool originKnown = origin.x != 0 || origin.y != 0;
    std::vector<WindowId> candidates;
    EnumCandidateWindows(desktop_, candidates);
    for (WindowId w : candidates) {
        if (w == root || (mainWindowHandle_ != kNoWindow && w == mainWindowHandle_) ||
            std::find(otherOwnWindows_.begin(), otherOwnWindows_.end(), w) !=
                otherOwnWindows_.end())
            continue;
        // Each path from here returns, so only the first candidate not skipped is judged. If a
        // lock on another window is still set, this step is passed over and the lock is released
        // below, so a new window can be locked on the next call at the earliest.
        if (originKnown && preferredWindow_ == kNoWindow) {
            const Point p = WindowToScreen(desktop_, w, origin.x, origin.y);
            // The window at the point may be a child, so its top-level ancestor is compared.
            if (TopLevelAncestor(desktop_, desktop_.WindowAtPoint(p)) == w)
                preferredWindow_ = w;
        }
        if (originKnown && preferredWindow_ != w) {
            preferredWindow_ = kNoWindow;
            return kNoWindow;
        }
        return w;
    }
    return kNoWindow;
}

bool WindowChooser::AdoptWindow(WindowId gameWindow, const Rect& windowRect) {
    bool dropAnchor = false;
    const TickCount now = clock_.Ticks();
    // Only the size counts: a window that merely moved keeps its anchor.
    if (windowRect.right - windowRect.left != previousRect_.right - previousRect_.left ||
        windowRect.bottom - windowRect.top != previousRect_.bottom - previousRect_.top)
        dropAnchor = true;
    previousRect_ = windowRect;
    if (!adoptedOnce_) {
        adoptedOnce_ = true;
        adoptTick_ = now;
    }
    if (gameWindow != lastGameWindow_) {
        dropAnchor = true;
        // Losing the window drops the anchor but neither arms a reset nor restarts the delay.
        if (gameWindow != kNoWindow) {
            activatePending_ = true;
            adoptTick_ = now;
        }
    }
    // A window adopted at tick 1000 can get its reset from tick 4000. If it is not in front then,
    // the reset stays armed until a later call finds it there.
    if (sendsKeys_ && activatePending_ && desktop_.ForegroundWindow() == gameWindow &&
        static_cast<TickCount>(now - adoptTick_) >= kZoomResetDelayMs) {
        // Cleared before the browser test, so a window that is not a browser is asked only once
        // per adoption.
        activatePending_ = false;
        if (IsBrowserWindow(desktop_, gameWindow))
            SendZoomReset();
    }
    lastGameWindow_ = gameWindow;
    return dropAnchor;
}

void WindowChooser::SendZoomReset() {
    // Control goes down first and up last, so the 0 arrives as Control+0 and neither key stays
    // held.
    desktop_.SendKey({platform::kVkControl, false});
    desktop_.SendKey({platform::kVk0, false});
    desktop_.SendKey({platform::kVk0, true});
    desktop_.SendKey({platform::kVkControl, true});
}

}  // namespace vw::desktop
