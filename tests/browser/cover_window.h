// A plain grey top-level window on its own X connection, brought in front of everything for
// as long as it lives: "another window over the game".
#pragma once

#include <string>

#include "platform/desktop.h"

struct _XDisplay;

namespace vw::browser_testing {

class CoverWindow {
  public:
    // Opens the window at (x, y) and waits until the window manager has it in front.
    CoverWindow(platform::Desktop& desktop, const std::string& title, int x, int y, int width,
                int height);
    ~CoverWindow();
    CoverWindow(const CoverWindow&) = delete;
    CoverWindow& operator=(const CoverWindow&) = delete;

    bool Shown() const { return shown_; }
    // The mouse buttons pressed on the window so far.
    int ButtonPresses();
    WindowId Id() const { return window_; }

  private:
    _XDisplay* display_;
    WindowId window_ = kNoWindow;
    bool shown_ = false;
    int presses_ = 0;
};

}  // namespace vw::browser_testing
