// The window-system questions answered through the platform desktop. Only the AutoPlay
// button is the main window's to answer: it hands in a test for a screen point.
#pragma once

#include <functional>

#include "controller/window_system.h"
#include "platform/desktop.h"

namespace vw::controller {

// The support library's bug-report window, by class and title.
inline constexpr const char* kBugReportClass = "libBRDlg";
inline constexpr const char* kBugReportTitle = "Send Bug Report";

class DesktopWindowSystem : public WindowSystem {
  public:
    // `onAutoPlayButton` tells whether a screen point shows the AutoPlay button; without one
    // the cursor is never on it.
    explicit DesktopWindowSystem(platform::Desktop& desktop,
                                 std::function<bool(Point screen)> onAutoPlayButton = {});

    Point CursorPos() override;
    // Moves the cursor with an absolute mouse move, kept on the primary screen.
    void MoveCursor(Point screen) override;
    bool IsPrimaryButtonDown() override;
    bool IsCursorOnAutoPlayButton() override;
    bool IsBugReportWindowOpen() override;

  private:
    platform::Desktop& desktop_;
    std::function<bool(Point)> onAutoPlayButton_;
};

}  // namespace vw::controller
