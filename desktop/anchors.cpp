/*
 * Works out which window rectangles to search or capture, and confirms a play-again anchor by
 * counting colours near it.
 */
#include "desktop/anchors.h"

#include <algorithm>

namespace vw::desktop {

Rect SearchArea(int32_t phase, int32_t width, int32_t height, Point anchor) {
    // For a window of 800 by 600, phase 1 ends at (400, 300) and phase 5 spans x 370 to 430. The
    // strips cover a game that straddles the quarters' borders.
    const int32_t w2 = width / 2;
    const int32_t h2 = height / 2;
    switch (phase) {
        case 1:
            return {0, 0, w2, h2};
        case 2:
            return {w2, 0, width, h2};
        case 3:
            return {0, h2, w2, height};
        case 4:
            return {w2, h2, width, height};
        case 5:
            return {w2 - 30, 0, w2 + 30, height};
        case 6:
            return {0, h2 - 30, width, h2 + 30};
        default:
            return {anchor.x - kTrackingMargin, anchor.y - kTrackingMargin,
                    anchor.x + kTrackingMargin, anchor.y + kTrackingMargin};
    }
}

Rect TrackedCaptureArea(Point anchor, const Rect& reach) {
    const Rect& c = kPlayAgainCheckReach;
    // The zeros keep the anchor itself inside. With an all-zero reach and the anchor at (300,
    // 200), the union is (0, -23, 140, 28) and the result (275, 152, 465, 253).
    const Rect around{std::min({reach.left, c.left, 0}), std::min({reach.top, c.top, 0}),
                      std::max({reach.right, c.right, 0}), std::max({reach.bottom, c.bottom, 0})};
    return Rect{anchor.x + around.left - kTrackingMargin, anchor.y + around.top - kTrackingMargin,
                anchor.x + around.right + kTrackingMargin,
                anchor.y + around.bottom + kTrackingMargin};
}

bool PassesPlayAgainChecks(ImageMatcher& matcher, WindowId window, Point a) {
    const auto at = [a](const Rect& r) {
        return Rect{a.x + r.left, a.y + r.top, a.x + r.right, a.y + r.bottom};
    };
    const Rect band = at(kPlayAgainBand);
    // The two shades are counted separately: 30 pixels of each do not add up to the 50 needed.
    const bool dark = matcher.CountColour(window, MakeColour(33, 33, 33), band, 5) >= 50 ||
                      matcher.CountColour(window, MakeColour(0, 0, 0), band, 5) >= 50;
    if (!dark)
        return false;
    // The mark may stand on either side, so one place with enough orange is sufficient.
    const Colour orange = MakeColour(255, 150, 0);
    return matcher.CountColour(window, orange, at(kPlayAgainMarkBelow), 35) >= 10 ||
           matcher.CountColour(window, orange, at(kPlayAgainMarkAbove), 35) >= 10;
}

}  // namespace vw::desktop
