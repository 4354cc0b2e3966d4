// The frame extents a window manager publishes on a client window (_NET_FRAME_EXTENTS): read
// them, or replace them as the window manager does when the frame it gives a window changes.
// Kept apart from the wxWidgets tests so that Xlib's macros stay out of them.
#pragma once

#include <array>
#include <optional>

#include "core/geometry.h"

namespace vw::app::testing {

// Left, right, top, bottom.
using FrameExtents = std::array<long, 4>;

std::optional<FrameExtents> ReadFrameExtents(WindowId window);
bool PublishFrameExtents(WindowId window, const FrameExtents& extents);

}  // namespace vw::app::testing
