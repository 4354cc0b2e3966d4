// The anchor templates that locate the game and tell its screens apart, the sub-areas of the
// window searched in rotation, and the colour checks that confirm the play-again screen.
#pragma once

#include <array>
#include <cstdint>

#include "core/geometry.h"
#include "desktop/image_matcher.h"
#include "engine/signature.h"

namespace vw::desktop {

struct AnchorSpec {
    // Template ids tried in turn; the first one found stands for this entry.
    std::array<int32_t, 3> templates{};
    int32_t templateCount = 0;
    int32_t tolerance = 0;
    engine::ScreenType screenType = engine::ScreenType::None;
    // The found template must also pass the play-again colour checks.
    bool playAgainChecks = false;
};

// In the order they are tried.
inline constexpr std::array<AnchorSpec, 11> kAnchors = {{
    {.templates = {998, 997, 996},
     .templateCount = 3,
     .tolerance = 35,
     .screenType = engine::ScreenType::PlayAgain,
     .playAgainChecks = true},
    {.templates = {994},
     .templateCount = 1,
     .tolerance = 25,
     .screenType = engine::ScreenType::Welcome,
     .playAgainChecks = false},
    {.templates = {220},
     .templateCount = 1,
     .tolerance = 25,
     .screenType = engine::ScreenType::PickBonus,
     .playAgainChecks = false},
    {.templates = {217},
     .templateCount = 1,
     .tolerance = 35,
     .screenType = engine::ScreenType::OutOfCoins,
     .playAgainChecks = false},
    {.templates = {209},
     .templateCount = 1,
     .tolerance = 25,
     .screenType = engine::ScreenType::FourWayChoice,
     .playAgainChecks = false},
    {.templates = {184},
     .templateCount = 1,
     .tolerance = 80,
     .screenType = engine::ScreenType::SpotPick,
     .playAgainChecks = false},
    {.templates = {182},
     .templateCount = 1,
     .tolerance = 45,
     .screenType = engine::ScreenType::SpotPickWide,
     .playAgainChecks = false},
    {.templates = {157},
     .templateCount = 1,
     .tolerance = 35,
     .screenType = engine::ScreenType::Hand,
     .playAgainChecks = false},
    {.templates = {210},
     .templateCount = 1,
     .tolerance = 25,
     .screenType = engine::ScreenType::Hand,
     .playAgainChecks = false},
    {.templates = {171, 205},
     .templateCount = 2,
     .tolerance = 25,
     .screenType = engine::ScreenType::Popup,
     .playAgainChecks = false},
    {.templates = {173, 174},
     .templateCount = 2,
     .tolerance = 25,
     .screenType = engine::ScreenType::Rank,
     .playAgainChecks = false},
}};

// Phases 1 to 6 rotate over the window's four quarters and its two centre strips; phase 7 is
// the 51-by-51 square around the last anchor. `width` and `height` come from the window
// rectangle (right - left, bottom - top). Inclusive window coordinates.
inline constexpr int32_t kTrackingPhase = 7;
Rect SearchArea(int32_t phase, int32_t width, int32_t height, Point anchor);

// With `a` the centre of a found 998, 997 or 996: a dark band to its right (at least 50
// pixels within 5 of (33, 33, 33), or else of black) and an orange mark below or above it
// (at least 10 pixels within 35 of red 255, green 150, blue 0). Both must be there.
bool PassesPlayAgainChecks(ImageMatcher& matcher, WindowId window, Point a);
// The pixels those checks read, relative to `a` (inclusive): the band, and the two places of
// the orange mark.
inline constexpr Rect kPlayAgainBand{35, -8, 140, 10};
inline constexpr Rect kPlayAgainMarkBelow{20, 12, 30, 28};
inline constexpr Rect kPlayAgainMarkAbove{20, -23, 30, -7};
inline constexpr Rect kPlayAgainCheckReach{20, -23, 140, 28};

// How far from the last anchor the tracking square reaches (phase 7).
inline constexpr int32_t kTrackingMargin = 25;

// The part of the window a tracked step captures around the last anchor: the reader's reach
// (relative to the origin), the anchor's play-again checks and the anchor itself, widened by
// the tracking square's margin, since the origin moves at most that far between steps.
Rect TrackedCaptureArea(Point anchor, const Rect& reach);

}  // namespace vw::desktop
