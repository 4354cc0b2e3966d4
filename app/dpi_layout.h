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

}  // namespace vw::app
