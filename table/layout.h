// Where everything of the game stands. Positions are relative to the game origin of the
// screen shown (the centre of its anchor), with rectangles inclusive on both corners; the
// reader looks for each element in a rectangle around these places.
#pragma once

#include <vector>

#include "core/geometry.h"
#include "table/screen.h"

namespace vw::table::layout {

// The game's own area, drawn inside the page.
inline constexpr int32_t kFrameWidth = 800;
inline constexpr int32_t kFrameHeight = 600;
// Where the origin of each screen lies inside the game area.
Point OriginInFrame(Screen s);
Colour Background(Screen s);

// --- welcome (1) ---
inline constexpr Rect kStartButton{150, 150, 275, 177};

// --- hand (7) ---
// Card i's column: the reader's card boxes hang off it; cards 2 to 4 stand one pixel further.
int32_t CardColumn(int32_t i);
Rect CardRect(int32_t i);
inline constexpr Rect kCoinField{-292, 1, -148, 48};
inline constexpr Rect kBetField{-143, 457, -56, 482};
inline constexpr Rect kRaiseButton{-52, 447, -32, 466};
inline constexpr Rect kLowerButton{-54, 477, -33, 497};
inline constexpr Rect kDealButton{-4, 442, 96, 500};
inline constexpr Rect kHoldPlate{313, 455, 384, 507};
inline constexpr Rect kLowStakesSign{270, 310, 402, 371};
// The free-coins button covers the whole place the reader clicks for it, so it is drawn on
// top of the lower-bet button's bottom and the deal button's left edge while it shows.
inline constexpr Rect kRefillButton{-52, 483, -1, 538};

// --- out of coins (3) ---
inline constexpr Rect kBuyButton{140, 290, 253, 314};
inline constexpr Rect kFreeButton{230, 345, 398, 374};

// --- bonus screens ---
inline constexpr Point kPickMarker{-122, 97};  // marker 24 on the pick screen (2)
inline constexpr Rect kContinueButton{-40, 514, 35, 566};
std::vector<Point> SpotCentres(Screen s);
// The clickable area around a spot.
Rect SpotRect(Screen s, Point centre);

// --- pop-up (9), play again (8), rank (10) ---
inline constexpr Rect kPopupPanel{-200, -60, 200, 130};
inline constexpr Rect kCloseButton{-11, 69, 107, 111};
inline constexpr Rect kPlayAgainButton{30, -12, 152, 15};
inline constexpr Rect kRankButton{-5, -9, 78, 11};
inline constexpr Rect kRankPicture{-184, -267, -123, -252};
inline constexpr Rect kRankPictureLeft{-308, -267, -247, -252};

}  // namespace vw::table::layout
