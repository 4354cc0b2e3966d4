/*
 * Holds the fixed geometry and background colours of the screens as plain lookups. A position from
 * CardRect, SpotCentres or SpotRect becomes a place in the 800 x 600 game area once OriginInFrame
 * of the same screen is added to it.
 */
#include "table/layout.h"

namespace vw::table::layout {

Point OriginInFrame(Screen s) {
    switch (s) {
        case Screen::Welcome:
            return {250, 200};
        case Screen::PickBonus:
            return {260, 20};
        case Screen::OutOfCoins:
            return {150, 120};
        case Screen::FourWayChoice:
            return {90, 150};
        case Screen::SpotPick:
            return {180, 250};
        case Screen::SpotPickWide:
            return {200, 200};
        case Screen::Hand:
            return {395, 45};
        case Screen::PlayAgain:
            return {300, 300};
        case Screen::Popup:
            return {350, 200};
        case Screen::Rank:
            return {360, 300};
        case Screen::None:  // never drawn
            break;
    }
    return {0, 0};
}

Colour Background(Screen s) {
    switch (s) {
        case Screen::Welcome:
            return MakeColour(20, 40, 110);
        case Screen::PickBonus:
            return MakeColour(70, 30, 110);
        case Screen::OutOfCoins:
            return MakeColour(110, 20, 20);
        case Screen::FourWayChoice:
            return MakeColour(10, 50, 90);
        case Screen::SpotPick:
            return MakeColour(20, 80, 80);
        case Screen::SpotPickWide:
            return MakeColour(60, 60, 20);
        case Screen::Hand:
            return MakeColour(0, 110, 60);
        case Screen::PlayAgain:
            return MakeColour(0, 60, 90);
        case Screen::Popup:
            return MakeColour(0, 55, 30);
        case Screen::Rank:
            return MakeColour(90, 60, 20);
        case Screen::None:  // never drawn
            break;
    }
    return 0;
}

// The columns are -333, -183, -32, 118 and 268: steps of 150, but 151 between cards 1 and 2.
int32_t CardColumn(int32_t i) {
    return -333 + 150 * i + (i >= 2 ? 1 : 0);
}

Rect CardRect(int32_t i) {
    const int32_t cx = CardColumn(i);
    // The column is not the card's middle: 40 pixels lie to its left and 80 to its right. With
    // both corners included, a card is 121 x 181 pixels.
    return {cx - 40, 90, cx + 80, 270};
}

// A spot's place in the list is its index. Coordinates may be negative: -50 on the SpotPick screen
// is 250 - 50 = 200 in the game area. Screens without spots give an empty list.
std::vector<Point> SpotCentres(Screen s) {
    switch (s) {
        case Screen::PickBonus:
            return {{20, 95}, {130, 95}, {240, 95}, {20, 165}, {130, 165}, {240, 165}};
        case Screen::FourWayChoice:
            return {{88, 196}, {248, 106}, {427, 97}, {576, 199}};
        case Screen::SpotPick:
            return {{60, -50}, {150, -50}, {240, -50}, {330, -50},
                    {60, 20},  {150, 20},  {240, 20},  {330, 20}};
        case Screen::SpotPickWide:
            return {{100, 20}, {200, 20}, {300, 20}, {100, 150}, {200, 150}, {300, 150}};
        default:
            return {};
    }
}

Rect SpotRect(Screen s, Point c) {
    // Half sizes around the centre, which itself counts: 45 x 61 pixels on the four-way screen, 25
    // x 25 on the others.
    const int32_t hw = s == Screen::FourWayChoice ? 22 : 12;
    const int32_t hh = s == Screen::FourWayChoice ? 30 : 12;
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

}  // namespace vw::table::layout
