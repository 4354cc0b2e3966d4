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
