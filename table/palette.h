// The colours of the table's artwork. The few that the reader checks for are exact: card
// text, the bet and coin digits, the play-again band and its orange mark.
#pragma once

#include "core/geometry.h"

namespace vw::table::palette {

inline constexpr Colour kWhite = MakeColour(255, 255, 255);
inline constexpr Colour kBlack = MakeColour(0, 0, 0);
inline constexpr Colour kCardRed = MakeColour(254, 0, 0);
inline constexpr Colour kCoinYellow = MakeColour(255, 237, 32);
inline constexpr Colour kDarkBand = MakeColour(33, 33, 33);
inline constexpr Colour kMarkOrange = MakeColour(255, 150, 0);
inline constexpr Colour kBarYellow = MakeColour(255, 220, 0);
inline constexpr Colour kBarOrange = MakeColour(255, 150, 0);
inline constexpr Colour kButtonYellow = MakeColour(255, 205, 20);
inline constexpr Colour kButtonFrame = MakeColour(90, 50, 0);
inline constexpr Colour kArrowOrange = MakeColour(255, 140, 0);
inline constexpr Colour kGold = MakeColour(212, 175, 55);
inline constexpr Colour kFrame = MakeColour(40, 40, 40);

}  // namespace vw::table::palette
