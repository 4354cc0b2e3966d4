/*
 * Checks the pixel layout, cropping and filling of Bitmap on pictures small enough to compare
 * pixel by pixel. Rectangles include their right and bottom edges, and cropping and filling accept
 * ones that reach outside the picture.
 */
#include "core/bitmap.h"

#include <gtest/gtest.h>

namespace vw {
namespace {

TEST(Bitmap, PixelsAreStoredBlueGreenRedTopDown) {
    Bitmap b(2, 2, 0);
    b.Set(1, 0, MakeColour(0x11, 0x22, 0x33));
    // Pixel 1 starts at byte 3, with three bytes to a pixel. As a number the colour holds red in
    // its lowest byte, hence 0x332211 below.
    EXPECT_EQ(b.Row(0)[3], 0x33);
    EXPECT_EQ(b.Row(0)[4], 0x22);
    EXPECT_EQ(b.Row(0)[5], 0x11);
    EXPECT_EQ(b.At(1, 0), 0x332211u);
    EXPECT_EQ(b.Get(5, 5), 0u);
}

TEST(Bitmap, CropClipsAndFillsOutsidePart) {
    Bitmap b(4, 3, 0xFFFFFF);
    b.Set(0, 0, 0x0000FF);
    Bitmap c = b.Crop(Rect{-1, -1, 1, 0}, 0x123456);
    ASSERT_EQ(c.Width(), 3);
    ASSERT_EQ(c.Height(), 2);
    EXPECT_EQ(c.At(0, 0), 0x123456u);
    // The crop starts at (-1, -1), so its pixel (1, 1) is the source's (0, 0); row 0 and column 0
    // lie outside and take the fill colour.
    EXPECT_EQ(c.At(1, 1), 0x0000FFu);
    EXPECT_EQ(c.At(2, 1), 0xFFFFFFu);
}

TEST(Bitmap, NonPositiveSizeIsEmpty) {
    EXPECT_TRUE(Bitmap(0, 5).Empty());
    EXPECT_TRUE(Bitmap(-3, 5).Empty());
    // With inclusive edges, a right edge of -1 from a left edge of 0 means a width of 0.
    EXPECT_TRUE(Bitmap().Crop(Rect{0, 0, -1, 3}).Empty());
}

}  // namespace
}  // namespace vw

namespace vw {
namespace {

TEST(Bitmap, FillAndFillRectCoverExactlyTheirPixels) {
    Bitmap b(7, 5, MakeColour(1, 2, 3));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) ASSERT_EQ(b.At(x, y), MakeColour(1, 2, 3));
    // Columns -2 and -1 are clipped away, leaving columns 0 to 2 of rows 1 to 3.
    b.FillRect(Rect{-2, 1, 2, 3}, 0xABCDEF);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(b.At(x, y), (x <= 2 && y >= 1 && y <= 3) ? 0xABCDEFu : MakeColour(1, 2, 3))
                << x << "," << y;
    b.FillRect(Rect{5, 4, 3, 4}, 0);  // empty rectangle changes nothing
    EXPECT_EQ(b.At(4, 4), MakeColour(1, 2, 3));
}

}  // namespace
}  // namespace vw
