#include "calibration/game_geometry.h"

#include "desktop/game_visibility.h"
#include "screen/reading_layout.h"

namespace vw::calibration {
namespace {

using K = ShotKind;

constexpr Rect Centred(Point c, int32_t w, int32_t h) {
    return {c.x - w / 2, c.y - h / 2, c.x - w / 2 + w - 1, c.y - h / 2 + h - 1};
}

// One template: its size comes from its crop.
TemplatePlace Cut(int32_t id, ShotKind kind, Rect crop, Need need = Need::Always, int32_t group = 0,
                  int32_t alternative = 0) {
    return {id,
            crop.InclusiveWidth(),
            crop.InclusiveHeight(),
            kind,
            crop,
            need,
            group == 0 ? id : group,
            alternative};
}

// One alternative of an element that several templates stand for.
TemplatePlace Alt(int32_t id, int32_t group, int32_t alternative, ShotKind kind, Rect crop,
                  Need need = Need::Always) {
    return Cut(id, kind, crop, need, group, alternative);
}

std::vector<TemplatePlace> Build() {
    const Point o{0, 0};
    // The hold mark stands 7 pixels inside card 0's hold-mark box; the cutter moves it to
    // the box of the card that is held.
    const int32_t mark = screen::layout::CardBoxesOf(0).held.left + 7;
    std::vector<TemplatePlace> t = {
        // Anchors, centred on the origin of their screen.
        Alt(998, 998, 0, K::PlayAgain, Centred(o, 7, 23)),
        Alt(997, 998, 1, K::PlayAgain, Centred(o, 6, 25)),
        Alt(996, 998, 2, K::PlayAgain, Centred(o, 7, 25)),
        Cut(994, K::Welcome, Centred(o, 23, 23)),
        Cut(220, K::PickBonus, Centred(o, 19, 19)),
        Cut(217, K::OutOfCoins, Centred(o, 19, 19)),
        Cut(209, K::FourWayChoice, Centred(o, 15, 15)),
        Cut(184, K::SpotPick, Centred(o, 15, 15)),
        Cut(182, K::SpotPickWide, Centred(o, 13, 13)),
        Alt(157, 157, 0, K::HandDealt, Centred(o, 19, 19)),
        Alt(210, 157, 1, K::HandDealt, Centred(o, 21, 21)),
        Alt(171, 171, 0, K::Popup, Centred(o, 19, 19)),
        Alt(205, 171, 1, K::Popup, Centred(o, 19, 19)),
        Alt(173, 173, 0, K::Rank, {-6, -13, 5, 13}),
        Alt(174, 173, 1, K::Rank, {-6, -13, 5, 13}),
        // Buttons, signs and markers the probes look for.
        Alt(172, 172, 0, K::Popup, {-5, 86, 3, 94}),
        Alt(175, 172, 1, K::Popup, {-5, 86, 3, 94}),
        Alt(206, 172, 2, K::Popup, {-5, 87, 2, 92}),
        Cut(995, K::Welcome, {154, 150, 186, 177}),
        Cut(227, K::HandDealt, {-46, 489, -20, 499}, Need::Refill),
        Alt(222, 222, 0, K::PickBonusDone, {-25, 530, 12, 536}),
        Alt(223, 222, 1, K::PickBonusDone, {-25, 530, 12, 536}),
        Alt(218, 218, 0, K::OutOfCoins, {145, 290, 159, 314}),
        Alt(219, 218, 1, K::OutOfCoins, {145, 290, 159, 314}),
        Alt(215, 215, 0, K::HandOver, {278, 320, 302, 354}, Need::LowStakes),
        Alt(216, 215, 1, K::HandOver, {278, 320, 302, 354}, Need::LowStakes),
        // The free-coins button covers the lower-bet button's bottom while it shows.
        Alt(213, 213, 0, K::HandOver, {-49, 482, -39, 492}, Need::NoRefill),
        Alt(214, 213, 1, K::HandOver, {-49, 485, -39, 490}, Need::NoRefill),
        Alt(211, 211, 0, K::HandOver, {-47, 451, -37, 461}),
        Alt(212, 211, 1, K::HandOver, {-46, 453, -38, 459}),
        Alt(207, 207, 0, K::OutOfCoins, {235, 345, 279, 374}),
        Alt(208, 207, 1, K::OutOfCoins, {235, 345, 279, 374}),
        Alt(176, 176, 0, K::HandOver, {22, 463, 53, 473}),
        Alt(177, 176, 1, K::HandOver, {22, 465, 60, 473}),
        Alt(195, 176, 2, K::HandOver, {18, 465, 56, 473}),
        Cut(233, K::HandDealt, {22, 463, 54, 474}),
        Cut(234, K::HandDealt, {320, 462, 375, 498}),
        Cut(226, K::PickBonus, Centred({-122, 97}, 10, 10)),
        // Pick items, spot markers and the hold mark, where the collectors find them.
        Cut(221, K::PickBonus, Centred({20, 95}, 12, 12)),
        Cut(224, K::PickBonus, Centred({130, 95}, 11, 11)),
        Cut(225, K::PickBonus, Centred({240, 95}, 11, 11)),
        Cut(185, K::SpotPick, Centred({60, -50}, 11, 11)),
        Cut(204, K::SpotPick, Centred({150, -50}, 12, 7)),
        Cut(183, K::SpotPickWide, Centred({100, 20}, 11, 11)),
        Cut(228, K::HandDealt, {mark, 205, mark + 15, 218}, Need::HeldCard),
    };
    return t;
}

}  // namespace

Point OriginInGameArea(engine::ScreenType screen) {
    return desktop::OriginInGameArea(screen);
}

const std::vector<TemplatePlace>& TemplatePlaces() {
    static const std::vector<TemplatePlace> places = Build();
    return places;
}

const TemplatePlace* FindPlace(int32_t id) {
    for (const TemplatePlace& p : TemplatePlaces())
        if (p.id == id)
            return &p;
    return nullptr;
}

}  // namespace vw::calibration
