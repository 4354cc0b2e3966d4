// Capture and matching on the simulated desktop: the snapshot, regions in window coordinates,
// templates by id, the tolerance, marking and colour counts.
#include "desktop/image_matcher.h"

#include <gtest/gtest.h>

#include "image/pixel_ops.h"
#include "sim_world.h"
#include "test_pictures.h"

namespace vw::desktop {
namespace {

using vw::testing::kWhite;
using vw::testing::Pattern;

class ImageMatcherTest : public ::testing::Test {
  protected:
    ImageMatcherTest() {
        templates.Add(10, Pattern(9, 7, 10, true));
        templates.Add(11, Pattern(5, 5, 11));
        page.Blit(templates.Load(10).value(), 200, 100);
        page.Blit(templates.Load(10).value(), 40, 130);
        window = world.Open("Game - Browser", "firefox", {100, 50, 500, 350}, page);
        matcher.TakeWindowSnapshot(window);
    }

    testing::SimWorld world;
    MemoryTemplateSource templates;
    Bitmap page{400, 300, kWhite};
    WindowId window = kNoWindow;
    ImageMatcher matcher{world.desktop, templates};
};

TEST_F(ImageMatcherTest, SnapshotTakesTheWindowRectangleWithInclusiveCorners) {
    EXPECT_EQ(matcher.Snapshot().Width(), 401);
    EXPECT_EQ(matcher.Snapshot().Height(), 301);
    EXPECT_EQ(matcher.Snapshot().Crop({200, 100, 208, 106}), templates.Load(10).value());

    world.desktop.RemoveWindow(window);
    matcher.TakeWindowSnapshot(window);
    EXPECT_TRUE(matcher.Snapshot().Empty());
    Point p;
    EXPECT_FALSE(matcher.FindTemplate(window, 10, {0, 0, 399, 299}, &p));
}

TEST_F(ImageMatcherTest, FindsTheCentreInWindowCoordinates) {
    Point p;
    // Upper copy first, then only the lower-left one in a region that excludes it.
    ASSERT_TRUE(matcher.FindTemplate(window, 10, {0, 0, 399, 299}, &p));
    EXPECT_EQ(p, (Point{204, 103}));
    ASSERT_TRUE(matcher.FindTemplate(window, 10, {10, 120, 150, 200}, &p));
    EXPECT_EQ(p, (Point{44, 133}));
    // Regions reaching outside the snapshot still find what lies inside.
    ASSERT_TRUE(matcher.FindTemplate(window, 10, {-50, 110, 60, 900}, &p));
    EXPECT_EQ(p, (Point{44, 133}));
    // The whole template must fit into the region.
    EXPECT_FALSE(matcher.FindTemplate(window, 10, {0, 120, 47, 200}, &p));
    // Unknown ids and templates absent from the page find nothing.
    EXPECT_FALSE(matcher.FindTemplate(window, 12, {0, 0, 399, 299}, &p));
    EXPECT_FALSE(matcher.FindTemplate(window, 11, {0, 0, 399, 299}, &p));
    // Straight from the screen: the window's pixels at their screen place.
    ASSERT_TRUE(matcher.FindTemplate(world.desktop.RootWindow(), 10, {0, 0, 1279, 1023}, &p));
    EXPECT_EQ(p, (Point{304, 153}));
}

TEST_F(ImageMatcherTest, UsesTheToleranceSetForTheSearch) {
    Bitmap shifted = page;
    shifted.Blit(vw::testing::Shifted(templates.Load(10).value(), -20), 200, 100);
    world.desktop.SetContent(window, std::make_shared<platform::sim::PictureSource>(shifted));
    matcher.TakeWindowSnapshot(window);
    const Rect upper{150, 80, 260, 120};
    Point p;
    EXPECT_FALSE(matcher.FindTemplate(window, 10, upper, &p));
    {
        ToleranceScope scope(matcher, 20);
        EXPECT_TRUE(matcher.FindTemplate(window, 10, upper, &p));
    }
    EXPECT_EQ(matcher.matchTolerance, 0);
    EXPECT_FALSE(matcher.FindTemplate(window, 10, upper, &p));
}

TEST_F(ImageMatcherTest, MarkingEachMatchFindsTheNextOccurrenceThenNothing) {
    Bitmap region = matcher.CaptureRegion(window, {0, 0, 399, 299});
    std::vector<Point> points;
    Point c;
    while (matcher.FindTemplateInBitmap(region, 10, &c) && points.size() < 5) {
        points.push_back(c);
        image::MarkFound(region, {c.x - 1, c.y - 1, c.x + 1, c.y + 1});
    }
    EXPECT_EQ(points, (std::vector<Point>{{204, 103}, {44, 133}}));
    // The mark is the eight pixels around the centre.
    EXPECT_EQ(region.At(203, 102), image::kMarkColour);
    EXPECT_EQ(region.At(205, 104), image::kMarkColour);
    EXPECT_NE(region.At(204, 103), image::kMarkColour);
}

TEST_F(ImageMatcherTest, CapturesRegionsFromTheSnapshotOrTheScreen) {
    const Bitmap part = matcher.CaptureRegion(window, {198, 98, 210, 110});
    EXPECT_EQ(part.Width(), 13);
    EXPECT_EQ(part.Crop({2, 2, 10, 8}), templates.Load(10).value());
    EXPECT_EQ(matcher.CaptureRegion(world.desktop.RootWindow(), {298, 148, 310, 160}), part);
}

TEST_F(ImageMatcherTest, CountsColoursOnlyInsideTheSnapshot) {
    Bitmap p(400, 300, kWhite);
    p.FillRect({0, 0, 9, 9}, MakeColour(33, 33, 33));    // 100 dark pixels at the corner
    p.FillRect({10, 0, 19, 0}, MakeColour(38, 28, 33));  // 10 just within 5
    p.FillRect({20, 0, 29, 0}, MakeColour(39, 33, 33));  // 10 just outside
    world.desktop.SetContent(window, std::make_shared<platform::sim::PictureSource>(p));
    matcher.TakeWindowSnapshot(window);
    const Colour dark = MakeColour(33, 33, 33);
    EXPECT_EQ(matcher.CountColour(window, dark, {0, 0, 40, 40}, 5), 110);
    EXPECT_EQ(matcher.CountColour(window, dark, {0, 0, 40, 40}, 6), 120);
    EXPECT_EQ(matcher.CountColour(window, dark, {0, 0, 40, 40}, 0), 100);
    // The part of the region outside the window counts nothing, even for black.
    EXPECT_EQ(matcher.CountColour(window, 0, {-100, -100, 0, 0}, 5), 0);
    EXPECT_EQ(matcher.CountColour(window, dark, {-100, -100, 4, 4}, 0), 25);
    EXPECT_EQ(matcher.CountColour(window, kWhite, {398, 298, 500, 500}, 0), 4);
}

// A snapshot of part of the window: coordinates stay window coordinates, and what lies outside
// the part behaves as what lies outside the window (no match, not counted, black).
TEST_F(ImageMatcherTest, APartSnapshotKeepsWindowCoordinatesAndNothingOutsideIt) {
    const Rect part{190, 90, 260, 140};  // around the upper copy only
    matcher.TakeWindowSnapshot(window, part);
    EXPECT_EQ(matcher.Snapshot().Width(), 71);
    EXPECT_EQ(matcher.Snapshot().Height(), 51);
    EXPECT_EQ(matcher.SnapshotOrigin(), (Point{190, 90}));

    Point p;
    ASSERT_TRUE(matcher.FindTemplate(window, 10, {0, 0, 399, 299}, &p));
    EXPECT_EQ(p, (Point{204, 103}));
    EXPECT_FALSE(matcher.FindTemplate(window, 10, {10, 120, 150, 200}, &p));  // the lower copy
    EXPECT_FALSE(matcher.FindTemplate(window, 10, {195, 95, 205, 105}, &p));  // cut by the part

    EXPECT_EQ(matcher.CountColour(window, kWhite, {180, 80, 199, 99}, 0), 100);  // 10 x 10 inside
    EXPECT_EQ(matcher.CountColour(window, 0, {0, 0, 189, 89}, 0), 0);

    const Bitmap around = matcher.CaptureRegion(window, {185, 85, 214, 114});
    EXPECT_EQ(around, matcher.Snapshot().Crop({-5, -5, 24, 24}));
    EXPECT_EQ(around.At(4, 10), 0u);  // left of the part: black
    EXPECT_EQ(around.At(5, 10), kWhite);
    EXPECT_EQ(around.Crop({15, 15, 23, 21}), templates.Load(10).value());

    // A part reaching past the window is cut to it; one wholly outside leaves nothing.
    matcher.TakeWindowSnapshot(window, {380, 280, 900, 900});
    EXPECT_EQ(matcher.Snapshot().Width(), 21);
    EXPECT_EQ(matcher.Snapshot().Height(), 21);
    matcher.TakeWindowSnapshot(window, {600, 0, 700, 100});
    EXPECT_TRUE(matcher.Snapshot().Empty());
    EXPECT_FALSE(matcher.FindTemplate(window, 10, {0, 0, 399, 299}, &p));
    EXPECT_EQ(matcher.CaptureRegion(window, {0, 0, 3, 3}), Bitmap(4, 4, 0));
}

// The snapshot and the regions captured into kept bitmaps reuse their storage.
TEST_F(ImageMatcherTest, FramesAreReusedFromTickToTick) {
    const uint8_t* snapshot = matcher.Snapshot().Row(0);
    matcher.TakeWindowSnapshot(window);
    EXPECT_EQ(matcher.Snapshot().Row(0), snapshot);
    matcher.TakeWindowSnapshot(window, {190, 90, 260, 140});
    EXPECT_EQ(matcher.Snapshot().Row(0), snapshot);

    matcher.TakeWindowSnapshot(window);
    Bitmap kept;
    matcher.CaptureRegionInto(window, {198, 98, 210, 110}, &kept);
    const uint8_t* storage = kept.Row(0);
    matcher.CaptureRegionInto(window, {-3, -3, 6, 6}, &kept);  // smaller, partly outside
    EXPECT_EQ(kept.Row(0), storage);
    EXPECT_EQ(kept, matcher.CaptureRegion(window, {-3, -3, 6, 6}));
    EXPECT_EQ(kept.At(2, 2), 0u);
    EXPECT_EQ(kept.At(3, 3), kWhite);
}

}  // namespace
}  // namespace vw::desktop
