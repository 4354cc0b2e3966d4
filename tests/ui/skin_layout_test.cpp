#include "ui/skin_layout.h"

#include <gtest/gtest.h>

namespace vw::ui {
namespace {

TEST(SkinLayout, StatusRectanglesOfTheFullWindow) {
    const auto rects = StatusTextRects(227, 328);
    EXPECT_EQ(rects[0], (Rect{9, 309, 152, 326}));
    EXPECT_EQ(rects[1], (Rect{168, 311, 227, 326}));
    EXPECT_EQ(rects[2], (Rect{9, 192, 111, 205}));
    EXPECT_EQ(rects[3], (Rect{112, 192, 222, 205}));
    EXPECT_EQ(rects[4], (Rect{9, 209, 111, 224}));
    EXPECT_EQ(rects[5], (Rect{112, 203, 222, 218}));  // six pixels above slot 4's top
}

TEST(SkinLayout, BottomStripSlotsFollowTheWindowHeight) {
    const auto collapsed = StatusTextRects(227, 328 - 232);
    EXPECT_EQ(collapsed[0], (Rect{9, 77, 152, 94}));
    EXPECT_EQ(collapsed[1], (Rect{168, 79, 227, 94}));
}

// The slots follow the part of the client area the skin covers: a client area larger than the
// skin (a frame that leaves the window more room) keeps them on the skin, expanded or collapsed;
// a smaller one moves them with its edges.
TEST(SkinLayout, SkinStatusRectanglesFollowThePartTheSkinCovers) {
    struct Case {
        int32_t width, height, skinTop;
        int32_t laidOutWidth, laidOutHeight;
    };
    const Case cases[] = {
        {227, 328, 0, 227, 328},          // the client area is the skin
        {231, 341, 0, 227, 328},          // larger: the skin's own places
        {227, 328 - 232, -232, 227, 96},  // collapsed
        {231, 341 - 232, -232, 227, 96},  // collapsed, larger
        {227, 320, 0, 227, 320},          // smaller: the client area's edges
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkinStatusTextRects(c.width, c.height, 227, 328, c.skinTop),
                  StatusTextRects(c.laidOutWidth, c.laidOutHeight))
            << c.width << " x " << c.height << ", skin at " << c.skinTop;
    }
}

TEST(SkinLayout, FontHeightRoundsToTheNearestPixel) {
    EXPECT_EQ(FontPixelHeight(10), 13);  // 13.33
    EXPECT_EQ(FontPixelHeight(8), 11);   // 10.67
    EXPECT_EQ(FontPixelHeight(9), 12);
    EXPECT_EQ(MulDivRound(3, 1, 2), 2);  // halves away from zero
    EXPECT_EQ(MulDivRound(-3, 1, 2), -2);
    EXPECT_EQ(MulDivRound(-10, 96, 72), -13);
    EXPECT_EQ(MulDivRound(5, 5, 0), 0);
}

}  // namespace
}  // namespace vw::ui
