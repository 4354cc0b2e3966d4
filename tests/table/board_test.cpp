// The pick screens: the reader's point collectors find every item still to pick, and a
// click around each point picks that very item; the four-way choice points hit the doors.
#include <gtest/gtest.h>

#include "table/layout.h"
#include "table/painter.h"
#include "table/targets.h"
#include "table/template_catalogue.h"
#include "template_search.h"

namespace vw::table {
namespace {

using testing::FindTemplate;

// One search set-up: the screen to paint, the part of it to capture, the template ids in the order
// they are tried, and the colour tolerance handed to FindTemplate.
struct Collector {
    Screen screen;
    // Relative to the screen's origin, not to the frame: the test adds OriginInFrame before it
    // crops, and Collect adds left and top back to each match.
    Rect region;
    std::vector<int32_t> ids;
    int32_t tolerance;
};

// Collects every occurrence as the reader does: search the templates in order, mark the
// ring around each match green so it is not found again, until nothing is found.
std::vector<Point> Collect(Bitmap capture, const Collector& c) {
    std::vector<Point> points;
    for (;;) {
        std::optional<Point> at;
        for (int32_t id : c.ids) {
            // Each id must be in the catalogue, because the looked-up place is dereferenced
            // unchecked. The first id that matches wins, so a later template is tried only when
            // the earlier ones find nothing more.
            at = FindTemplate(capture, testing::Whole(capture), CutTemplate(*FindTemplatePlace(id)),
                              c.tolerance);
            if (at)
                break;
        }
        // The limit ends the loop if marking a match does not stop it from being found again. At
        // most 21 points come back then, and the caller's count comparison fails instead of the
        // test hanging.
        if (!at || points.size() > 20)
            break;
        // Only the eight neighbours are painted and the matched pixel keeps its colour. The
        // capture is a by-value copy, so the caller's bitmap stays unmarked.
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx)
                if (dx || dy)
                    capture.Put(at->x + dx, at->y + dy, MakeColour(0, 255, 0));
        // From capture coordinates back to origin-relative ones, which HitTest takes. For the
        // PickBonus region, a match at (100, 40) becomes (-37 + 100, 59 + 40) = (63, 99).
        points.push_back({c.region.left + at->x, c.region.top + at->y});
    }
    return points;
}

TEST(TableBoard, CollectedPointsPickEachItemOnce) {
    const Collector collectors[] = {
        {Screen::PickBonus, {-37, 59, 298, 200}, {221, 224, 225}, 25},
        {Screen::SpotPick, {16, -84, 417, 57}, {185, 204}, 45},
        {Screen::SpotPickWide, {45, -47, 352, 207}, {183}, 65},
    };
    for (const Collector& c : collectors) {
        for (int32_t variant = 0; variant < 3; ++variant) {
            const TableView v = SampleView(c.screen, variant);
            const Point o = layout::OriginInFrame(c.screen);
            const Bitmap capture = PaintGame(v).Crop({c.region.left + o.x, c.region.top + o.y,
                                                      c.region.right + o.x, c.region.bottom + o.y});
            const std::vector<Point> points = Collect(capture, c);
            // Revealed spots must not be found, so the expected count is that of the spots still
            // closed.
            size_t open = 0;
            for (const Spot& s : v.spots)
                open += s.revealed ? 0 : 1;
            ASSERT_EQ(points.size(), open) << ScreenNumber(c.screen);
            std::vector<int32_t> picked;
            for (const Point& p : points) {
                // The click lands from (x-3, y-3) to (x+2, y+2).
                const auto a = HitTest(v, {p.x - 3, p.y - 3});
                const auto b = HitTest(v, {p.x + 2, p.y + 2});
                // Both hits are dereferenced below, so a corner that hits nothing has to stop the
                // test here.
                ASSERT_TRUE(a && b && a->action == Action::Pick && b->action == Action::Pick);
                EXPECT_EQ(a->index, b->index);
                picked.push_back(a->index);
            }
            // std::unique only drops equal neighbours, hence the sort. Picks {2, 0, 2} become {0,
            // 2, 2} and unique returns an earlier end, which reveals that two points led to one
            // item.
            std::sort(picked.begin(), picked.end());
            EXPECT_EQ(std::unique(picked.begin(), picked.end()), picked.end());
        }
    }
}

TEST(TableBoard, FourWayChoicePointsOpenTheFourDoors) {
    const TableView v = SampleView(Screen::FourWayChoice, 0);
    // Listed in door order: the position in this array is the index that HitTest must return.
    const Point points[] = {{88, 196}, {248, 106}, {427, 97}, {576, 199}};
    for (int32_t i = 0; i < 4; ++i) {
        for (const Point d : {Point{-3, -3}, Point{2, 2}, Point{2, -3}, Point{-3, 2}}) {
            const auto hit = HitTest(v, {points[i].x + d.x, points[i].y + d.y});
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->action, Action::Pick);
            EXPECT_EQ(hit->index, i);
        }
    }
}

TEST(TableBoard, PlayAgainAndRankScreensPassTheirColourChecks) {
    for (int32_t variant = 0; variant < 3; ++variant) {
        const Bitmap eight = PaintGame(SampleView(Screen::PlayAgain, variant));
        const Point a = layout::OriginInFrame(Screen::PlayAgain);
        const Rect band{a.x + 35, a.y - 8, a.x + 140, a.y + 10};
        EXPECT_GE(testing::CountColour(eight, band, MakeColour(33, 33, 33), 5), 50);
        const Colour orange = MakeColour(255, 150, 0);
        const int32_t below =
            testing::CountColour(eight, {a.x + 20, a.y + 12, a.x + 30, a.y + 28}, orange, 35);
        const int32_t above =
            testing::CountColour(eight, {a.x + 20, a.y - 23, a.x + 30, a.y - 7}, orange, 35);
        // The orange may stand on either side of the origin's row, so ten matching pixels in one
        // of the two boxes are enough.
        EXPECT_TRUE(below >= 10 || above >= 10);

        // The rank picture is where the dark count sends the reader, and fills the capture.
        const Bitmap ten = PaintGame(SampleView(Screen::Rank, variant));
        const Point o = layout::OriginInFrame(Screen::Rank);
        const int32_t dark = testing::CountColour(ten, {o.x - 184, o.y - 266, o.x - 119, o.y - 252},
                                                  MakeColour(33, 33, 33), 25);
        const Rect pic = dark >= 25 ? layout::kRankPicture : layout::kRankPictureLeft;
        // Even variants must reach the dark count and odd ones must miss it, so variants 0 to 2
        // cover both picture positions.
        EXPECT_EQ(dark >= 25, variant % 2 == 0);
        const Colour background = layout::Background(Screen::Rank);
        // With tolerance 0, a single pixel of exact background colour inside the picture fails the
        // check.
        EXPECT_EQ(testing::CountColour(ten, testing::Offset(pic, o), background, 0), 0);
    }
}

}  // namespace
}  // namespace vw::table
