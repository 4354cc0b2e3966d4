// Every screen, drawn at several places on the page: the anchor cascade of the location step
// recognises exactly that screen at its origin, and each element the reader probes for is
// found inside its rectangle, where a click on it reaches the element's button.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "table/layout.h"
#include "table/page.h"
#include "table/painter.h"
#include "table/palette.h"
#include "table/targets.h"
#include "table/template_catalogue.h"
#include "template_search.h"

namespace vw::table {
namespace {

using testing::CountColour;
using testing::FindTemplate;
using testing::Offset;
using testing::Whole;

// Each scene that ScenesOf lists for a screen is painted by Render into a whole window, which
// comes back together with the window position of the screen's origin. The tests then search that
// picture with templates cut by Tmpl and compare what they find against the known origin. Cascade
// tries the kCascade rows in order, while the second test tries each of those anchors by itself.
// The Probes table drives the last test, whose rectangles are relative to the origin: they are
// shifted into the window for searching and used unshifted for HitTest.
constexpr int32_t kWidth = 960, kHeight = 760;

// Cuts each template once and keeps it for the whole run. The returned reference stays valid while
// later ids are added, because inserting into a std::map doesn't move its existing elements.
const Bitmap& Tmpl(int32_t id) {
    static std::map<int32_t, Bitmap> cache;
    auto it = cache.find(id);
    if (it == cache.end()) {
        const TemplatePlace* p = FindTemplatePlace(id);
        // A missing id is reported without stopping the test. The empty bitmap is then cached in
        // its place, so the failure appears once per id and not at each search.
        EXPECT_NE(p, nullptr) << id;
        it = cache.emplace(id, p ? CutTemplate(*p) : Bitmap()).first;
    }
    return it->second;
}

struct Shot {
    Bitmap window;
    Point origin;  // window coordinates
};

// The origin is computed from the same Page that draws the window, so picture and expected
// position can't drift apart when gamePosition changes.
Shot Render(const TableView& v, Point gamePosition, int32_t noise = 0) {
    PageOptions po;
    po.gamePosition = gamePosition;
    po.noise = noise;
    Page page(po);
    return {page.Render(PaintGame(v), kWidth, kHeight),
            page.GameToWindow(layout::OriginInFrame(v.screen))};
}

// The screen-8 colour checks around an edge bar centred at a.
bool PlayAgainChecks(const Bitmap& w, Point a) {
    // For a bar centred at (200, 100) the band spans x 235 to 340 and y 92 to 110.
    const Rect band{a.x + 35, a.y - 8, a.x + 140, a.y + 10};
    // Either colour must reach 50 pixels by itself; 30 of the band colour plus 30 of black would
    // not pass.
    const bool dark =
        CountColour(w, band, palette::kDarkBand, 5) >= 50 || CountColour(w, band, 0, 5) >= 50;
    const Colour orange = MakeColour(255, 150, 0);
    // The mark may stand below or above the bar's centre: with the bar at (200, 100), x 220 to 230
    // and either y 112 to 128 or y 77 to 93. Ten orange pixels in one of the two places are
    // enough.
    const bool mark = CountColour(w, {a.x + 20, a.y + 12, a.x + 30, a.y + 28}, orange, 35) >= 10 ||
                      CountColour(w, {a.x + 20, a.y - 23, a.x + 30, a.y - 7}, orange, 35) >= 10;
    return dark && mark;
}

struct AnchorRow {
    std::vector<int32_t> ids;
    int32_t tolerance;
    int32_t screen;
};
// Order matters, since the first row that matches decides the screen. Screen 7 has two rows
// because its two anchors use different tolerances, 35 and 25.
const std::vector<AnchorRow> kCascade = {
    {{998, 997, 996}, 35, 8}, {{994}, 25, 1},      {{220}, 25, 2},      {{217}, 35, 3},
    {{209}, 25, 4},           {{184}, 80, 5},      {{182}, 45, 6},      {{157}, 35, 7},
    {{210}, 25, 7},           {{171, 205}, 25, 9}, {{173, 174}, 25, 10}};

// The match centre is in window coordinates, which lets the test compare it directly with
// Shot::origin.
struct Found {
    int32_t screen;
    Point centre;
};

// The location step's cascade in one sub-area.
std::optional<Found> Cascade(const Bitmap& w, Rect area) {
    for (const AnchorRow& row : kCascade) {
        for (int32_t id : row.ids) {
            const auto at = FindTemplate(w, area, Tmpl(id), row.tolerance);
            if (!at)
                continue;
            // Only screen 8 needs more than its template. For example, if 998 is found but fails
            // the checks, 997 and 996 are not tried and the search goes on with 994.
            if (row.screen != 8 || PlayAgainChecks(w, *at))
                return Found{row.screen, *at};
            break;  // a bar that fails the checks ends this row
        }
    }
    return std::nullopt;
}

// Each look of the screen; with `all`, also the hand after the draw with its signs, the
// dealt hand with the free-coins button and the pick screen after its picks.
std::vector<TableView> ScenesOf(Screen s, bool all = true) {
    // With `all`, Hand yields nine scenes (three per variant), PickBonus six and any other screen
    // three. Without it each screen yields three.
    std::vector<TableView> scenes;
    for (int32_t v = 0; v < 3; ++v) {
        scenes.push_back(SampleView(s, v));
        if (!all)
            continue;
        if (s == Screen::Hand || s == Screen::PickBonus)
            scenes.push_back(SampleView(s, v, true, true));
        if (s == Screen::Hand)
            scenes.push_back(SampleView(s, v, false, true));
    }
    return scenes;
}

// The cascade test adds noise at the third position only, so the first two check the undisturbed
// picture.
const Point kPositions[] = {{0, 0}, {150, 90}, {37, 101}};

TEST(TableScreens, AnchorCascadeRecognisesEachScreenAtItsOrigin) {
    for (int32_t s = 1; s <= kScreenCount; ++s) {
        for (const TableView& view : ScenesOf(static_cast<Screen>(s), false)) {
            for (size_t p = 0; p < std::size(kPositions); ++p) {
                const Shot shot = Render(view, kPositions[p], p == 2 ? 5 : 0);
                SCOPED_TRACE("screen " + std::to_string(s) + " variant " +
                             std::to_string(view.variant) + " position " + std::to_string(p));
                const std::optional<Found> f = Cascade(shot.window, Whole(shot.window));
                // Has to be an ASSERT, because the lines below dereference the result.
                ASSERT_TRUE(f.has_value());
                EXPECT_EQ(f->screen, s);
                // The comparison is exact, even with noise: a centre one pixel off would shift
                // each rectangle that is placed relative to the origin.
                EXPECT_EQ(f->centre, shot.origin);
            }
        }
    }
}

// Together with the cascade above this makes every search sub-area that holds the whole
// anchor find it at the origin, and none find another screen.
TEST(TableScreens, NoAnchorOfAnotherScreenMatchesAnywhere) {
    for (int32_t s = 1; s <= kScreenCount; ++s) {
        for (const TableView& view : ScenesOf(static_cast<Screen>(s))) {
            const Shot shot = Render(view, {71, 45});
            for (const AnchorRow& row : kCascade) {
                for (int32_t id : row.ids) {
                    // Receives the number of matches, so a second copy of the anchor elsewhere in
                    // the window is noticed even when the returned one is right.
                    int32_t count = 0;
                    const auto at = FindTemplate(shot.window, Whole(shot.window), Tmpl(id),
                                                 row.tolerance, &count);
                    // A screen's own anchor may be absent, because its looks can use different
                    // ids: screen 8 draws 998, 997 or 996 depending on the variant. That it's
                    // recognised at all is left to the cascade test.
                    if (row.screen == s) {
                        // The screen's own anchor, if drawn, stands only at the origin.
                        if (at) {
                            EXPECT_EQ(count, 1) << "anchor " << id;
                            EXPECT_EQ(*at, shot.origin) << "anchor " << id;
                        }
                        continue;
                    }
                    // A screen-8 bar may match on another screen as long as the colour checks
                    // reject it there, since Cascade would then pass over it too.
                    if (at && row.screen == 8) {
                        EXPECT_FALSE(PlayAgainChecks(shot.window, *at)) << "screen " << s;
                        continue;
                    }
                    EXPECT_FALSE(at.has_value())
                        << "anchor " << id << " on screen " << s << " variant " << view.variant;
                }
            }
        }
    }
}

// One probe of the reader: where it looks, what for, and where it clicks afterwards.
struct Probe {
    // Only labels the failure message; the search doesn't use it.
    int32_t position;
    Screen screen;
    // Relative to the screen's origin. When moveTo is empty this is also the area the click may
    // land in.
    Rect rect;
    // Tried in this order, and the first match wins.
    std::vector<int32_t> ids;
    int32_t tolerance;
    std::optional<Rect> moveTo;  // relative to the match centre; none = the rectangle stays
    // Empty for an element that is only looked for, as with 234 and 226; the button check is then
    // skipped.
    std::optional<Action> clicks;
    // The template the view should show for this probe, or 0 for none.
    std::function<int32_t(const TableView&)> expected;
};

// Any phase other than Holding counts. Positions 13 and 18 look at nearly the same place and use
// this in opposite ways: one of them expects a template exactly when the other expects none.
int32_t HandDone(const TableView& v) {
    return v.phase != HandPhase::Holding;
}

const std::vector<Probe>& Probes() {
    // The expected functions may also return -1, which means that the scene makes no claim for the
    // probe. That differs from 0, which demands that none of the ids is found.
    static const std::vector<Probe> probes = {
        {0,
         Screen::Popup,
         {-9, 71, 106, 110},
         {172, 175, 206},
         25,
         {},
         Action::Close,
         [](const TableView& v) {
             return std::vector{172, 175, 206}[v.variant];
         }},
        {1,
         Screen::Welcome,
         {90, 117, 310, 209},
         {995},
         25,
         Rect{-20, -13, 101, 12},
         Action::Start,
         [](const TableView&) { return 995; }},
        {2,
         Screen::Hand,
         {-50, 485, 0, 536},
         {227},
         25,
         {},
         Action::FreeCoins,
         [](const TableView& v) { return v.refillShown ? 227 : 0; }},
        {3,
         Screen::PickBonus,
         {-37, 517, 32, 564},
         {222, 223},
         25,
         {},
         Action::Continue,
         [](const TableView& v) { return v.picksLeft > 0 ? 0
                                         : v.variant % 2 ? 223
                                                         : 222; }},
        {4,
         Screen::OutOfCoins,
         {133, 282, 284, 325},
         {218, 219},
         25,
         Rect{-12, -12, 101, 12},
         Action::BuyCoins,
         [](const TableView& v) { return v.variant % 2 ? 219 : 218; }},
        {5,
         Screen::Hand,
         {272, 312, 400, 369},
         {215, 216},
         25,
         {},
         Action::LowStakes,
         [](const TableView& v) { return !v.lowStakesShown ? 0
                                         : v.variant % 2   ? 216
                                                           : 215; }},
        {6,
         Screen::Hand,
         {-52, 479, -35, 495},
         {213, 214},
         25,
         {},
         Action::LowerBet,
         [](const TableView& v) {
             // The refill button's rectangle at position 2 overlaps this one, so nothing is
             // claimed while it is shown. Of the three variants only variant 1 uses 214.
             return v.refillShown || !HandDone(v) ? -1 : v.variant == 1 ? 214 : 213;
         }},
        {7,
         Screen::Hand,
         {-50, 449, -34, 464},
         {211, 212},
         25,
         {},
         Action::RaiseBet,
         [](const TableView& v) { return !HandDone(v)     ? -1
                                         : v.variant == 1 ? 212
                                                          : 211; }},
        {8,
         Screen::OutOfCoins,
         {220, 332, 452, 393},
         {207, 208},
         25,
         Rect{-27, -15, 141, 14},
         Action::BonusCoins,
         [](const TableView& v) { return v.variant % 2 ? 208 : 207; }},
        {13,
         Screen::Hand,
         {0, 444, 92, 498},
         {176, 177, 195},
         35,
         {},
         Action::DealOrDraw,
         [](const TableView& v) {
             return !HandDone(v) ? 0 : std::vector{176, 177, 195}[v.variant];
         }},
        {15,
         Screen::Rank,
         {-24, -21, 96, 24},
         {173, 174},
         25,
         Rect{-5, -9, 78, 11},
         Action::ConfirmRank,
         [](const TableView& v) { return v.variant % 2 ? 174 : 173; }},
        {16,
         Screen::PlayAgain,
         {-82, -66, 216, 86},
         {998, 997, 996},
         35,
         Rect{30, -12, 152, 15},
         Action::PlayAgain,
         [](const TableView& v) {
             return std::vector{998, 997, 996}[v.variant];
         }},
        {18,
         Screen::Hand,
         {-1, 455, 84, 492},
         {233},
         25,
         Rect{-3, -3, 3, 3},
         Action::DealOrDraw,
         [](const TableView& v) { return HandDone(v) ? 0 : 233; }},
        {19,
         Screen::Hand,
         {311, 453, 386, 509},
         {234},
         25,
         {},
         {},
         [](const TableView& v) { return HandDone(v) ? 0 : 234; }},
        {24,
         Screen::PickBonus,
         {-139, 79, -103, 117},
         {226},
         25,
         {},
         {},
         [](const TableView& v) { return v.picksLeft > 0 ? 226 : 0; }},
    };
    return probes;
}

TEST(TableScreens, ProbesFindTheirElementInsideTheirRectangle) {
    for (const Probe& probe : Probes()) {
        for (const TableView& view : ScenesOf(probe.screen)) {
            const int32_t want = probe.expected(view);
            // Must come before the comparison below, because foundId is never negative and a -1
            // would fail there.
            if (want < 0)
                continue;  // covered or not offered in this scene: no claim
            SCOPED_TRACE("position " + std::to_string(probe.position) + " variant " +
                         std::to_string(view.variant));
            const Shot shot = Render(view, {93, 67}, 5);
            int32_t foundId = 0;
            Point at;
            for (int32_t id : probe.ids) {
                // The rectangle is moved from origin-relative to window coordinates, as the search
                // runs on the whole window picture.
                const auto f = FindTemplate(shot.window, Offset(probe.rect, shot.origin), Tmpl(id),
                                            probe.tolerance);
                if (f) {
                    foundId = id;
                    at = *f;
                    break;
                }
            }
            // Covers three failures: an element not found, one found where none should be, and a
            // look-alike id matching first. With ids 222 and 223, a hit on 222 fails the test in a
            // view that shows 223.
            ASSERT_EQ(foundId, want);
            if (!want)
                continue;
            const TemplatePlace* place = FindTemplatePlace(want);
            // Halves are rounded down: a crop starting at x 10 with width 25 has its centre at 10
            // + 12 = 22.
            const Point centre{place->crop.left + place->width / 2,
                               place->crop.top + place->height / 2};
            // Back to origin-relative coordinates, which the crop, moveTo and HitTest share.
            const Point rel{at.x - shot.origin.x, at.y - shot.origin.y};
            EXPECT_EQ(rel, centre);
            if (!probe.clicks)
                continue;
            // Every point the click may land on reaches the element's button.
            const Rect click = probe.moveTo ? Offset(*probe.moveTo, rel) : probe.rect;
            // Right and bottom are exclusive. For position 1 the offsets run from -20 to 100
            // across and from -13 to 11 down, so 121 by 25 points are tested.
            for (int32_t y = click.top; y < click.bottom; ++y)
                for (int32_t x = click.left; x < click.right; ++x) {
                    const auto hit = HitTest(view, {x, y});
                    // Requires the particular action, so a point that lands on a neighbouring
                    // button fails just like one that hits nothing.
                    ASSERT_TRUE(hit && hit->action == *probe.clicks) << x << "," << y;
                }
        }
    }
}

}  // namespace
}  // namespace vw::table
