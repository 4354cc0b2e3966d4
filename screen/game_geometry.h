// The game's geometry, in game pixels at 100 %: the game area, where each screen's origin lies
// in it, and where every element the reader searches for stands relative to the origin of the
// screen that shows it. This is the one place these numbers are written: the reader, the
// visibility check and calibration all ask here. (The practice table keeps its own drawing
// numbers apart, so that a wrong number on either side shows as a difference.)
#pragma once

#include <cstdint>
#include <vector>

#include "core/geometry.h"
#include "engine/signature.h"

namespace vw::screen::geometry {

// The game area.
inline constexpr int32_t kGameAreaWidth = 800;
inline constexpr int32_t kGameAreaHeight = 600;

// Where the origin of a screen lies inside the game area, from its top-left corner; (0, 0)
// for no screen.
Point OriginInGameArea(engine::ScreenType screen);

// The game area around an origin of that screen, in the origin's coordinates, inclusive.
Rect GameAreaAround(engine::ScreenType screen, Point origin);

// One template the reader searches for, and where the element it stands for shows.
struct ElementPlace {
    int32_t id = 0;
    int32_t width = 0;
    int32_t height = 0;
    engine::ScreenType screen = engine::ScreenType::None;
    Rect crop;  // relative to the screen's origin, inclusive; width x height. The hold mark's
                // is card 0's.
    // Templates that stand for the same element in different looks share a group (the first
    // id of the group) and are numbered 0, 1, 2 in the order the reader tries them.
    int32_t group = 0;
    int32_t alternative = 0;
};

// Every template the reader uses: the anchors in the order the locator tries them, then the
// probes' buttons, signs and markers, then the pick items, spot markers and the hold mark.
const std::vector<ElementPlace>& ElementPlaces();
// The place of a template id, or null.
const ElementPlace* FindElement(int32_t id);

}  // namespace vw::screen::geometry
