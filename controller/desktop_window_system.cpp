#include "controller/desktop_window_system.h"

#include <algorithm>

namespace vw::controller {

DesktopWindowSystem::DesktopWindowSystem(platform::Desktop& desktop,
                                         std::function<bool(Point screen)> onAutoPlayButton)
    : desktop_(desktop), onAutoPlayButton_(std::move(onAutoPlayButton)) {}

Point DesktopWindowSystem::CursorPos() {
    return desktop_.CursorPos();
}

void DesktopWindowSystem::MoveCursor(Point screen) {
    const platform::Size size = desktop_.PrimaryScreenSize();
    if (size.width <= 0 || size.height <= 0) {
        return;
    }
    const int32_t x = std::clamp(screen.x, 0, size.width - 1);
    const int32_t y = std::clamp(screen.y, 0, size.height - 1);
    platform::MouseInput move;
    move.kind = platform::MouseInput::Kind::Move;
    move.dx = platform::PixelToAbsolute(x, size.width);
    move.dy = platform::PixelToAbsolute(y, size.height);
    desktop_.SendMouse(move);
}

bool DesktopWindowSystem::IsPrimaryButtonDown() {
    return desktop_.IsKeyDown(desktop_.ButtonsSwapped() ? platform::kVkRightButton
                                                        : platform::kVkLeftButton);
}

bool DesktopWindowSystem::IsCursorOnAutoPlayButton() {
    return onAutoPlayButton_ && onAutoPlayButton_(desktop_.CursorPos());
}

bool DesktopWindowSystem::IsBugReportWindowOpen() {
    return desktop_.FindTopLevel(kBugReportClass, kBugReportTitle) != kNoWindow;
}

}  // namespace vw::controller
