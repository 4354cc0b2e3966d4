/*
 * Holds the table of templates with their places relative to a screen's origin, and converts
 * between such an origin and the game area. The table is built once, on first use, and both the
 * full list and the lookup by id read that same copy. The area functions rest on one fixed origin
 * per screen, so the area follows from a found origin by subtraction alone.
 */
#include "screen/game_geometry.h"

#include "screen/reading_layout.h"

namespace vw::screen::geometry {
namespace {

using S = engine::ScreenType;

// Both corners are inclusive, hence the - 1. An odd size is symmetric: 7 by 23 around (0, 0) gives
// -3, -11, 3, 11. An even size has its extra pixel on the left and top: a width of 6 runs from -3
// to 2.
constexpr Rect Centred(Point c, int32_t w, int32_t h) {
    return {c.x - w / 2, c.y - h / 2, c.x - w / 2 + w - 1, c.y - h / 2 + h - 1};
}

// Width and height are derived from the crop, so they cannot disagree with it: {-6, -13, 5, 13} is
// 12 by 27. A group left at 0 becomes the id itself, so an element with a single look forms a
// group of its own.
ElementPlace At(int32_t id, S screen, Rect crop, int32_t group = 0, int32_t alternative = 0) {
    return {id,
            crop.InclusiveWidth(),
            crop.InclusiveHeight(),
            screen,
            crop,
            group == 0 ? id : group,
            alternative};
}

std::vector<ElementPlace> Build() {
    const Point o{0, 0};
    // The hold mark stands 7 pixels inside a card's hold-mark box.
    const int32_t mark = layout::CardBoxesOf(0).held.left + 7;
    // Ids must be unique, since the lookup stops at the first match. Looks of one group may differ
    // in size and place: 176 is 32 by 11, while 177 and 195 are 39 by 9 and start at different
    // left edges.
    return {
        // Anchors, centred on the origin of their screen.
        At(998, S::PlayAgain, Centred(o, 7, 23), 998, 0),
        At(997, S::PlayAgain, Centred(o, 6, 25), 998, 1),
        At(996, S::PlayAgain, Centred(o, 7, 25), 998, 2),
        At(994, S::Welcome, Centred(o, 23, 23)),
        At(220, S::PickBonus, Centred(o, 19, 19)),
        At(217, S::OutOfCoins, Centred(o, 19, 19)),
        At(209, S::FourWayChoice, Centred(o, 15, 15)),
        At(184, S::SpotPick, Centred(o, 15, 15)),
        At(182, S::SpotPickWide, Centred(o, 13, 13)),
        At(157, S::Hand, Centred(o, 19, 19), 157, 0),
        At(210, S::Hand, Centred(o, 21, 21), 157, 1),
        At(171, S::Popup, Centred(o, 19, 19), 171, 0),
        At(205, S::Popup, Centred(o, 19, 19), 171, 1),
        At(173, S::Rank, {-6, -13, 5, 13}, 173, 0),
        At(174, S::Rank, {-6, -13, 5, 13}, 173, 1),
        // Buttons, signs and markers the probes look for.
        At(172, S::Popup, {-5, 86, 3, 94}, 172, 0),
        At(175, S::Popup, {-5, 86, 3, 94}, 172, 1),
        At(206, S::Popup, {-5, 87, 2, 92}, 172, 2),
        At(995, S::Welcome, {154, 150, 186, 177}),
        At(227, S::Hand, {-46, 489, -20, 499}),
        At(222, S::PickBonus, {-25, 530, 12, 536}, 222, 0),
        At(223, S::PickBonus, {-25, 530, 12, 536}, 222, 1),
        At(218, S::OutOfCoins, {145, 290, 159, 314}, 218, 0),
        At(219, S::OutOfCoins, {145, 290, 159, 314}, 218, 1),
        At(215, S::Hand, {278, 320, 302, 354}, 215, 0),
        At(216, S::Hand, {278, 320, 302, 354}, 215, 1),
        // The free-coins button covers the lower-bet button's bottom while it shows.
        At(213, S::Hand, {-49, 482, -39, 492}, 213, 0),
        At(214, S::Hand, {-49, 485, -39, 490}, 213, 1),
        At(211, S::Hand, {-47, 451, -37, 461}, 211, 0),
        At(212, S::Hand, {-46, 453, -38, 459}, 211, 1),
        At(207, S::OutOfCoins, {235, 345, 279, 374}, 207, 0),
        At(208, S::OutOfCoins, {235, 345, 279, 374}, 207, 1),
        At(176, S::Hand, {22, 463, 53, 473}, 176, 0),
        At(177, S::Hand, {22, 465, 60, 473}, 176, 1),
        At(195, S::Hand, {18, 465, 56, 473}, 176, 2),
        At(233, S::Hand, {22, 463, 54, 474}),
        At(234, S::Hand, {320, 462, 375, 498}),
        At(226, S::PickBonus, Centred({-122, 97}, 10, 10)),
        // Pick items, spot markers and the hold mark, where the collectors find them.
        At(221, S::PickBonus, Centred({20, 95}, 12, 12)),
        At(224, S::PickBonus, Centred({130, 95}, 11, 11)),
        At(225, S::PickBonus, Centred({240, 95}, 11, 11)),
        At(185, S::SpotPick, Centred({60, -50}, 11, 11)),
        At(204, S::SpotPick, Centred({150, -50}, 12, 7)),
        At(183, S::SpotPickWide, Centred({100, 20}, 11, 11)),
        At(layout::kHeldMarkTemplate, S::Hand, {mark, 205, mark + 15, 218}),
    };
}

}  // namespace

Point OriginInGameArea(engine::ScreenType screen) {
    switch (screen) {
        case S::Welcome:
            return {250, 200};
        case S::PickBonus:
            return {260, 20};
        case S::OutOfCoins:
            return {150, 120};
        case S::FourWayChoice:
            return {90, 150};
        case S::SpotPick:
            return {180, 250};
        case S::SpotPickWide:
            return {200, 200};
        case S::Hand:
            return {395, 45};
        case S::PlayAgain:
            return {300, 300};
        case S::Popup:
            return {350, 200};
        case S::Rank:
            return {360, 300};
        // Leaves the switch for the (0, 0) below, so with no screen the area's corner is the
        // origin itself.
        case S::None:
            break;
    }
    return {0, 0};
}

Rect GameAreaAround(engine::ScreenType screen, Point origin) {
    // A hand origin at (500, 145), less (395, 45), puts the corner at (105, 100); the inclusive
    // far corner is then (904, 699).
    const Point inArea = OriginInGameArea(screen);
    const int32_t left = origin.x - inArea.x;
    const int32_t top = origin.y - inArea.y;
    return {left, top, left + kGameAreaWidth - 1, top + kGameAreaHeight - 1};
}

const std::vector<ElementPlace>& ElementPlaces() {
    // Initialised on the first call and never changed afterwards, so references to the list and
    // pointers to its entries stay valid until the program shuts down.
    static const std::vector<ElementPlace> places = Build();
    return places;
}

const ElementPlace* FindElement(int32_t id) {
    // A linear search that hands out a pointer into the shared list; the caller does not own it
    // and must check for null.
    for (const ElementPlace& p : ElementPlaces())
        if (p.id == id)
            return &p;
    return nullptr;
}

}  // namespace vw::screen::geometry
