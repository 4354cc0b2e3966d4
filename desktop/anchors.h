// The anchor templates that locate the game and tell its screens apart, the sub-areas of the
// window searched in rotation, and the colour checks that confirm the play-again screen.
#pragma once

#include <array>
#include <cstdint>

#include "core/geometry.h"
#include "desktop/image_matcher.h"

namespace vw::desktop {

struct AnchorSpec {
    // Template ids tried in turn; the first one found stands for this entry.
    std::array<int32_t, 3> templates{};
    int32_t templateCount = 0;
    int32_t tolerance = 0;
    int32_t screenType = 0;
    // The found template must also pass the play-again colour checks.
    bool playAgainChecks = false;
};

// In the order they are tried.
inline constexpr std::array<AnchorSpec, 11> kAnchors = {{
    {{998, 997, 996}, 3, 35, 8, true},
    {{994}, 1, 25, 1, false},
    {{220}, 1, 25, 2, false},
    {{217}, 1, 35, 3, false},
    {{209}, 1, 25, 4, false},
    {{184}, 1, 80, 5, false},
    {{182}, 1, 45, 6, false},
    {{157}, 1, 35, 7, false},
    {{210}, 1, 25, 7, false},
    {{171, 205}, 2, 25, 9, false},
    {{173, 174}, 2, 25, 10, false},
}};

// The play-again screen (type 8) and its button's edge templates.
inline constexpr int32_t kPlayAgainScreen = 8;
inline constexpr std::array<int32_t, 3> kPlayAgainTemplates = {998, 997, 996};
inline constexpr int32_t kPlayAgainTolerance = 35;

// Phases 1 to 6 rotate over the window's four quarters and its two centre strips; phase 7 is
// the 51-by-51 square around the last anchor. `width` and `height` come from the window
// rectangle (right - left, bottom - top). Inclusive window coordinates.
inline constexpr int32_t kTrackingPhase = 7;
Rect SearchArea(int32_t phase, int32_t width, int32_t height, Point anchor);

// With `a` the centre of a found 998, 997 or 996: a dark band to its right (at least 50
// pixels within 5 of (33, 33, 33), or else of black) and an orange mark below or above it
// (at least 10 pixels within 35 of red 255, green 150, blue 0). Both must be there.
bool PassesPlayAgainChecks(ImageMatcher& matcher, WindowId window, Point a);

}  // namespace vw::desktop
