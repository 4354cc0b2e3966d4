// Where the screen reader reads, relative to the game origin (corners inclusive): the card
// boxes, the bet and coin fields, the regions of the candidate points, the hint regions and
// the rank picture, with the templates, colours and tolerances each read uses.
#pragma once

#include <array>
#include <cstdint>

#include "core/geometry.h"

namespace vw::screen::layout {

inline constexpr int32_t kCardCount = 5;

// The three boxes of one card.
struct CardBoxes {
    Rect rank;
    Rect suit;
    Rect held;
};

// Card i (0 = leftmost) hangs off its column X - 333 + 150 i; the third to fifth cards stand
// one pixel further right.
constexpr CardBoxes CardBoxesOf(int32_t i) {
    const int32_t cx = -333 + 150 * i;
    const int32_t s = i >= 2 ? 1 : 0;
    return {Rect{cx - 34 + s, 97, cx + s, 129}, Rect{cx - 34 + s, 129, cx + s, 171},
            Rect{cx - 33 + s, 187, cx - 3 + s, 246}};
}
// A card is clicked this far inside its rank box's top-left corner.
inline constexpr int32_t kCardClickInset = 5;

// The hold mark.
inline constexpr int32_t kHeldMarkTemplate = 228;
inline constexpr int32_t kHeldMarkTolerance = 50;

// The counter fields.
inline constexpr Rect kBetBox{-139, 461, -60, 478};
inline constexpr Rect kCoinBox{-288, 5, -152, 44};

// The candidate-point collectors: every occurrence of the templates in the region.
struct CollectorSpec {
    Rect region;
    std::array<int32_t, 3> templates{};
    int32_t templateCount = 0;
    int32_t tolerance = 0;
};
inline constexpr CollectorSpec kScreen2Collector{{-37, 59, 298, 200}, {221, 224, 225}, 3, 25};
inline constexpr CollectorSpec kScreen5Collector{{16, -84, 417, 57}, {185, 204}, 2, 45};
inline constexpr CollectorSpec kScreen6Collector{{45, -47, 352, 207}, {183}, 1, 65};
// A collector stops after this many points, whatever the pixels hold.
inline constexpr size_t kMaxCollectedPoints = 256;

// The four doors of the four-way choice, clicked at the centres of these squares.
inline constexpr std::array<Rect, 4> kChoiceSquares = {{
    {85, 193, 91, 199},
    {245, 103, 251, 109},
    {424, 94, 430, 100},
    {573, 196, 579, 202},
}};

// The main region of a screen, captured for the hint display.
inline constexpr Rect kHandHintRegion{-375, 88, 388, 506};
inline constexpr Rect kScreen4HintRegion{25, 30, 628, 280};

// The rank picture of screen 10: on the right when its dark band shows, else on the left.
inline constexpr Rect kRankBandCheck{-184, -266, -119, -252};
inline constexpr Colour kRankBandColour = MakeColour(33, 33, 33);
inline constexpr int32_t kRankBandTolerance = 25;
inline constexpr int64_t kRankBandMinPixels = 25;
inline constexpr Rect kRankPictureRight{-184, -267, -123, -252};
inline constexpr Rect kRankPictureLeft{-308, -267, -247, -252};

// The centre of an inclusive rectangle, rounded down.
constexpr Point CentreOf(const Rect& r) {
    return Point{r.left + (r.right - r.left + 1) / 2, r.top + (r.bottom - r.top + 1) / 2};
}

}  // namespace vw::screen::layout
