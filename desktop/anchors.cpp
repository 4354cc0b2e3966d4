#include "desktop/anchors.h"

namespace vw::desktop {

Rect SearchArea(int32_t phase, int32_t width, int32_t height, Point anchor) {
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
            return {anchor.x - 25, anchor.y - 25, anchor.x + 25, anchor.y + 25};
    }
}

bool PassesPlayAgainChecks(ImageMatcher& matcher, WindowId window, Point a) {
    const Rect band{a.x + 35, a.y - 8, a.x + 140, a.y + 10};
    const bool dark = matcher.CountColour(window, MakeColour(33, 33, 33), band, 5) >= 50 ||
                      matcher.CountColour(window, MakeColour(0, 0, 0), band, 5) >= 50;
    if (!dark)
        return false;
    const Colour orange = MakeColour(255, 150, 0);
    return matcher.CountColour(window, orange, {a.x + 20, a.y + 12, a.x + 30, a.y + 28}, 35) >=
               10 ||
           matcher.CountColour(window, orange, {a.x + 20, a.y - 23, a.x + 30, a.y - 7}, 35) >= 10;
}

}  // namespace vw::desktop
