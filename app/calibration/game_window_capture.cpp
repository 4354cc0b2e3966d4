/*
 * Picks a window and copies its pixels off the screen. ChooseGameWindow answers kNoWindow when
 * nothing fits, and CaptureWindow turns that into an empty bitmap, so the two can be chained
 * without a check between them.
 */
#include "app/calibration/game_window_capture.h"

#include <algorithm>

#include "desktop/window_rules.h"

namespace vw::app {

WindowId ChooseGameWindow(platform::Desktop& desktop, WindowId screenChoice,
                          const std::vector<WindowId>& own) {
    const auto isOwn = [&own](WindowId w) {
        return std::find(own.begin(), own.end(), w) != own.end();
    };
    // The watched window may have closed since it was chosen, so its handle is tested before use.
    if (screenChoice != kNoWindow && !isOwn(screenChoice) && desktop.IsWindow(screenChoice))
        return screenChoice;
    std::vector<WindowId> candidates;
    desktop::EnumCandidateWindows(desktop, candidates);
    // The first acceptable candidate wins, so the result rests on the order of the enumeration.
    for (const WindowId w : candidates) {
        if (!isOwn(w) && w != desktop.RootWindow())
            return w;
    }
    return kNoWindow;
}

Bitmap CaptureWindow(platform::Desktop& desktop, WindowId window) {
    Rect r;
    if (window == kNoWindow || !desktop.WindowRect(window, &r) || r.right <= r.left ||
        r.bottom <= r.top)
        return {};
    // Window rectangles end one past their last pixel; captures take inclusive corners.
    return desktop.CaptureScreen(Rect{r.left, r.top, r.right - 1, r.bottom - 1});
}

}  // namespace vw::app
