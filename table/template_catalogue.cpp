/*
 * Pairs each template id with a scene and a crop, and cuts the bitmap out of that scene when
 * asked. SampleView makes the scenes from fixed values, and Build joins them to crops given
 * relative to the screen's origin, through Emblem where the size comes from the sprite and through
 * Cut where the rectangle is given. The catalogue is built once and then only read. CutTemplate
 * paints the stored scene and moves the crop from origin to frame coordinates, so a change to
 * SampleView, the layout or the painter can alter the cut pixels.
 */
#include "table/template_catalogue.h"

#include "table/layout.h"
#include "table/painter.h"
#include "table/sprites.h"

namespace vw::table {
namespace {

// The corners are inclusive, hence the - 1. An odd size is symmetric, 7 around 0 giving -3..3; an
// even size has its extra pixel on the left or top, 6 giving -3..2.
Rect Centred(Point c, int32_t w, int32_t h) {
    return {c.x - w / 2, c.y - h / 2, c.x - w / 2 + w - 1, c.y - h / 2 + h - 1};
}

// The type needs its namespace here, because the plain name finds this function first.
TemplatePlace Emblem(int32_t id, TableView scene, Point centre) {
    const vw::table::Emblem e = EmblemFor(id);
    return {id, e.width, e.height, std::move(scene), Centred(centre, e.width, e.height)};
}

// Takes the size from the crop, so the two cannot disagree: {-6, -13, 5, 13} is 12 wide and 27
// high.
TemplatePlace Cut(int32_t id, TableView scene, Rect crop) {
    return {id, crop.InclusiveWidth(), crop.InclusiveHeight(), std::move(scene), crop};
}

std::vector<TemplatePlace> Build() {
    using S = Screen;
    const Point o{0, 0};
    std::vector<TemplatePlace> t;
    // Anchors, centred on the origin of their screen.
    t.push_back(Cut(998, SampleView(S::PlayAgain, 0), Centred(o, 7, 23)));
    t.push_back(Cut(997, SampleView(S::PlayAgain, 1), Centred(o, 6, 25)));
    t.push_back(Cut(996, SampleView(S::PlayAgain, 2), Centred(o, 7, 25)));
    t.push_back(Emblem(994, SampleView(S::Welcome, 0), o));
    t.push_back(Emblem(220, SampleView(S::PickBonus, 0), o));
    t.push_back(Emblem(217, SampleView(S::OutOfCoins, 0), o));
    t.push_back(Emblem(209, SampleView(S::FourWayChoice, 0), o));
    t.push_back(Emblem(184, SampleView(S::SpotPick, 0), o));
    t.push_back(Emblem(182, SampleView(S::SpotPickWide, 0), o));
    t.push_back(Emblem(157, SampleView(S::Hand, 0), o));
    t.push_back(Emblem(210, SampleView(S::Hand, 1), o));
    t.push_back(Emblem(171, SampleView(S::Popup, 0), o));
    t.push_back(Emblem(205, SampleView(S::Popup, 1), o));
    t.push_back(Cut(173, SampleView(S::Rank, 0), {-6, -13, 5, 13}));
    t.push_back(Cut(174, SampleView(S::Rank, 1), {-6, -13, 5, 13}));
    // Buttons, signs and markers.
    t.push_back(Cut(172, SampleView(S::Popup, 0), {-5, 86, 3, 94}));
    t.push_back(Cut(175, SampleView(S::Popup, 1), {-5, 86, 3, 94}));
    t.push_back(Cut(206, SampleView(S::Popup, 2), {-5, 87, 2, 92}));
    t.push_back(Cut(995, SampleView(S::Welcome, 0), {154, 150, 186, 177}));
    t.push_back(Cut(227, SampleView(S::Hand, 0, false, true), {-46, 489, -20, 499}));
    // With done set the scene has no picks left, the state in which TargetsOf offers Continue on
    // this screen.
    t.push_back(Cut(222, SampleView(S::PickBonus, 0, true), {-25, 530, 12, 536}));
    t.push_back(Cut(223, SampleView(S::PickBonus, 1, true), {-25, 530, 12, 536}));
    t.push_back(Cut(218, SampleView(S::OutOfCoins, 0), {145, 290, 159, 314}));
    t.push_back(Cut(219, SampleView(S::OutOfCoins, 1), {145, 290, 159, 314}));
    // Both flags are needed: SampleView shows the low-stakes sign only for a finished hand with
    // extras.
    t.push_back(Cut(215, SampleView(S::Hand, 0, true, true), {278, 320, 302, 354}));
    t.push_back(Cut(216, SampleView(S::Hand, 1, true, true), {278, 320, 302, 354}));
    t.push_back(Cut(213, SampleView(S::Hand, 0, true), {-49, 482, -39, 492}));
    t.push_back(Cut(214, SampleView(S::Hand, 1, true), {-49, 485, -39, 490}));
    t.push_back(Cut(211, SampleView(S::Hand, 0, true), {-47, 451, -37, 461}));
    t.push_back(Cut(212, SampleView(S::Hand, 1, true), {-46, 453, -38, 459}));
    t.push_back(Cut(207, SampleView(S::OutOfCoins, 0), {235, 345, 279, 374}));
    t.push_back(Cut(208, SampleView(S::OutOfCoins, 1), {235, 345, 279, 374}));
    t.push_back(Cut(176, SampleView(S::Hand, 0, true), {22, 463, 53, 473}));
    t.push_back(Cut(177, SampleView(S::Hand, 1, true), {22, 465, 60, 473}));
    t.push_back(Cut(195, SampleView(S::Hand, 2, true), {18, 465, 56, 473}));
    // Same look as 176 but before the draw, with a crop one pixel wider and higher: 33 by 12
    // against 32 by 11.
    t.push_back(Cut(233, SampleView(S::Hand, 0), {22, 463, 54, 474}));
    t.push_back(Cut(234, SampleView(S::Hand, 0), {320, 462, 375, 498}));
    t.push_back(Emblem(226, SampleView(S::PickBonus, 0), layout::kPickMarker));
    // Board items: pick items, spot markers and the hold mark.
    const auto pick = layout::SpotCentres(S::PickBonus);
    // The fixed indices require the layout to give this screen at least three centres.
    t.push_back(Emblem(221, SampleView(S::PickBonus, 0), pick[0]));
    t.push_back(Emblem(224, SampleView(S::PickBonus, 0), pick[1]));
    t.push_back(Emblem(225, SampleView(S::PickBonus, 0), pick[2]));
    const auto spots = layout::SpotCentres(S::SpotPick);
    t.push_back(Emblem(185, SampleView(S::SpotPick, 0), spots[0]));
    t.push_back(Emblem(204, SampleView(S::SpotPick, 0), spots[1]));
    t.push_back(
        Emblem(183, SampleView(S::SpotPickWide, 0), layout::SpotCentres(S::SpotPickWide)[0]));
    const int32_t cx = layout::CardColumn(0);
    // Needs the undrawn scene, since SampleView holds card 0 only there. The crop follows the
    // card's column sideways, but its rows are fixed.
    t.push_back(Cut(228, SampleView(S::Hand, 0), {cx - 26, 205, cx - 11, 218}));
    return t;
}

}  // namespace

TableView SampleView(Screen screen, int32_t variant, bool done, bool extras) {
    TableView v;
    v.screen = screen;
    v.variant = variant;
    v.coins = 12345;
    v.bet = 25;
    v.playerRank = 7;
    const char* cards[] = {"AS", "TH", "QD", "7C", "2S"};
    for (size_t i = 0; i < 5; ++i)
        ParseCard(cards[i], &v.cards[i]);
    if (screen == Screen::Hand) {
        v.phase = done ? HandPhase::Finished : HandPhase::Holding;
        // A finished hand keeps all five cards unheld.
        if (!done)
            v.held = {true, false, true, false, false};
        v.lastRank = HandRank::Nothing;
        v.refillShown = extras;
        v.lowStakesShown = extras && done;
    }
    // The layout decides how many spots there are; a screen without centres keeps an empty list
    // and no picks.
    const size_t spots = layout::SpotCentres(screen).size();
    if (spots > 0) {
        v.spots.assign(spots, Spot{50, false});
        v.picksLeft = done ? 0 : (screen == Screen::FourWayChoice ? 1 : 2);
        // One item already picked, so a revealed prize shows beside the others.
        if (screen != Screen::FourWayChoice)
            v.spots.back() = Spot{75, true};
        // Runs after the last spot got its prize of 75, so a done screen shows that one beside the
        // 50s.
        if (done)
            for (Spot& s : v.spots)
                s.revealed = true;
    }
    return v;
}

const std::vector<TemplatePlace>& TemplateCatalogue() {
    // Built on the first call and never changed afterwards, so the pointers FindTemplatePlace
    // returns stay valid while the program runs.
    static const std::vector<TemplatePlace> catalogue = Build();
    return catalogue;
}

const TemplatePlace* FindTemplatePlace(int32_t id) {
    // A linear search in which the first match wins, so a second entry with the same id would
    // never be found.
    for (const TemplatePlace& p : TemplateCatalogue())
        if (p.id == id)
            return &p;
    return nullptr;
}

Bitmap CutTemplate(const TemplatePlace& place) {
    const Bitmap frame = PaintGame(place.scene);
    const Point o = layout::OriginInFrame(place.scene.screen);
    // Crops may have negative corners until the origin is added: with an origin of (400, 300),
    // {-6, -13, 5, 13} becomes {394, 287, 405, 313}.
    return frame.Crop({place.crop.left + o.x, place.crop.top + o.y, place.crop.right + o.x,
                       place.crop.bottom + o.y});
}

}  // namespace vw::table
