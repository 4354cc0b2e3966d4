// How the main window adapts to the screen's dots per inch. The skin is a fixed picture, so
// the window is not scaled with the screen: above 96 dots per inch it only gets the extra
// height the larger menu bar and title need, in fixed steps.
#pragma once

#include <optional>

#include "core/geometry.h"
#include "platform/desktop.h"

namespace vw::app {

// The hint display's place and size once the window has been adapted.
inline constexpr Rect kAdaptedHintDisplay{8, 11, 8 + 220, 11 + 180};

// The window size (frame included) for a screen of `dpi` dots per inch and a skin of
// skinWidth x skinHeight pixels. The resolution is the average of the horizontal and vertical
// figures, in whole numbers: nothing at 96 or less (the window keeps the size the skin gives
// it), otherwise 1.03 times the skin's width and 1.18, 1.21 (above 120) or 1.39 (above 144)
// times its height, truncated.
std::optional<platform::Size> AdaptedWindowSize(platform::Dpi dpi, int skinWidth, int skinHeight);

// Decides when the adapted size is asked for again. The size includes the window manager's
// frame, which may change after the window is shown (a first estimate, then the real one), and
// the toolkit then keeps the client area instead of the whole size. Asking again after every
// change of size would never end under a window manager that refuses the size and answers each
// request with its own, so each frame gets a few requests only.
class AdaptedSizeKeeper {
  public:
    // Enough for a frame that settles in a step or two, and a refusal ends the asking quickly.
    static constexpr int kRequestsPerFrame = 3;

    // Whether to ask for `wanted` now, for a window of size `window` whose frame (the whole
    // window less its client area) is `frame`: yes while they differ, at most
    // kRequestsPerFrame times for one frame and one wanted size. A new frame or a new wanted
    // size (collapse, expand) starts the count again.
    bool ShouldAsk(platform::Size wanted, platform::Size window, platform::Size frame);

  private:
    platform::Size wanted_;
    platform::Size frame_;
    int requests_ = 0;
};

}  // namespace vw::app
