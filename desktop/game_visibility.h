// Where the whole game area lies around the origin the locator finds, and how much of it the
// user cannot see: the parts outside the game window or outside the screen. The anchor alone
// may show while the rest of the game is cut off (a browser window smaller than the game, or
// one reaching below the screen); then nothing the reader reads there can be trusted and
// nothing must be clicked.
#pragma once

#include <cstdint>

#include "core/geometry.h"
#include "desktop/game_scale.h"
#include "engine/signature.h"
#include "platform/desktop.h"
#include "screen/game_geometry.h"

namespace vw::desktop {

// The game area and where it lies around an origin: the game's geometry holds them.
using screen::geometry::GameAreaAround;
using screen::geometry::kGameAreaHeight;
using screen::geometry::kGameAreaWidth;
using screen::geometry::OriginInGameArea;

// How many window pixels of the game area lie beyond each edge of what is visible.
struct GameCut {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    friend bool operator==(const GameCut&, const GameCut&) = default;
};

// The part of the game area (inclusive, in game pixels on the scale's grid) that lies outside the
// window's rectangle (screen pixels, right and bottom one past the last) or outside the
// screen of the given size, per side, in screen pixels.
GameCut CutOfGameArea(const Rect& gameArea, const GameScale& scale, const Rect& windowRect,
                      platform::Size screen);

// The cut of the game area of a located screen in the window as the desktop shows it now;
// nothing is cut when the window is gone or the screen is none.
GameCut CutOfLocatedGame(platform::Desktop& desktop, WindowId window, engine::ScreenType screen,
                         Point origin, const GameScale& scale);

}  // namespace vw::desktop
