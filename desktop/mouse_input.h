// Clicking into the game the way a person would: the real pointer moves to a random point of
// the target, the button is held for a short random time, and the pointer goes back.
#pragma once

#include <cstdint>

#include "core/geometry.h"
#include "desktop/game_scale.h"
#include "desktop/random_source.h"
#include "platform/clock.h"
#include "platform/desktop.h"

namespace vw::desktop {

enum class MouseButton : uint8_t { Left = 0, Right = 1, Middle = 2 };

struct ClickOptions {
    MouseButton button = MouseButton::Left;
    bool restoreCursor = true;
    bool doubleClick = false;
    uint32_t afterMs = 50;   // wait before the pointer goes back
    uint32_t beforeMs = 50;  // wait between moving and pressing
};

// Clicks a random point of an inclusive window rectangle: x from left to right - 1, y from
// top to bottom - 1 (a rectangle of zero width or height is clicked on its left or top edge).
// With swapped mouse buttons left and right are exchanged. False, without touching the
// mouse, when the window no longer exists.
bool ClickInRect(platform::Desktop& desktop, platform::Clock& clock, RandomSource& random,
                 WindowId window, const Rect& rect, const ClickOptions& options);
// The same for a rectangle in game pixels on a scaled display: the point is drawn from the
// window pixels that lie wholly inside the rectangle's game pixels (left to right - 1, top to
// bottom - 1), so the click lands on the target wherever the browser takes it to be.
bool ClickInRect(platform::Desktop& desktop, platform::Clock& clock, RandomSource& random,
                 WindowId window, const GameScale& scale, const Rect& rect,
                 const ClickOptions& options);

// Moves the pointer to a screen pixel, on any monitor, with one absolute move record.
void MoveMouseAbsolute(platform::Desktop& desktop, int32_t x, int32_t y);

// Whether the user holds the primary button (the right one when the buttons are swapped).
bool IsPrimaryButtonDown(platform::Desktop& desktop);

// Whether a window point lies inside the window: 0 <= x <= width and 0 <= y <= height.
bool PointInWindow(platform::Desktop& desktop, WindowId window, int32_t x, int32_t y);
// The same for a point in game pixels on a scaled display (the window pixel holding it).
bool PointInWindow(platform::Desktop& desktop, WindowId window, const GameScale& scale, int32_t x,
                   int32_t y);

}  // namespace vw::desktop
