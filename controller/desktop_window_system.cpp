/*
 * Answers each cursor, button and window question afresh from the desktop; only a reference to it
 * is held, so the desktop must outlive this object.
 */
#include "controller/desktop_window_system.h"

#include <algorithm>

#include "desktop/mouse_input.h"

namespace vw::controller {

DesktopWindowSystem::DesktopWindowSystem(platform::Desktop& desktop,
                                         std::function<bool(Point screen)> onAutoPlayButton)
    : desktop_(desktop), onAutoPlayButton_(std::move(onAutoPlayButton)) {}

Point DesktopWindowSystem::CursorPos() {
    return desktop_.CursorPos();
}

void DesktopWindowSystem::MoveCursor(Point screen) {
    const Rect all = desktop_.VirtualScreen();
    // An empty rectangle would give std::clamp an upper bound below its lower one, which is
    // undefined.
    if (all.right <= all.left || all.bottom <= all.top) {
        return;
    }
    // Right and bottom are exclusive: with left 0 and right 1920, x = 5000 becomes 1919.
    desktop::MoveMouseAbsolute(desktop_, std::clamp(screen.x, all.left, all.right - 1),
                               std::clamp(screen.y, all.top, all.bottom - 1));
}

bool DesktopWindowSystem::IsPrimaryButtonDown() {
    return desktop::IsPrimaryButtonDown(desktop_);
}

bool DesktopWindowSystem::IsCursorOnAutoPlayButton() {
    // Calling an empty std::function throws, so it is tested first.
    return onAutoPlayButton_ && onAutoPlayButton_(desktop_.CursorPos());
}

bool DesktopWindowSystem::IsBugReportWindowOpen() {
    return desktop_.FindTopLevel(kBugReportClass, kBugReportTitle) != kNoWindow;
}

}  // namespace vw::controller
