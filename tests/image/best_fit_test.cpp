#include "image/best_fit.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace vw::image {
namespace {

// A 5 x 4 template of four colours.
Bitmap Pattern() {
    Bitmap t(5, 4, MakeColour(200, 40, 40));
    t.FillRect({1, 1, 3, 2}, MakeColour(20, 160, 60));
    t.Set(0, 3, MakeColour(10, 10, 200));
    t.Set(4, 0, MakeColour(250, 250, 250));
    return t;
}

// The template on a grey page, each channel of the copy moved by `delta` (within 0..255).
void Place(Bitmap& page, const Bitmap& t, Point at, int32_t delta) {
    for (int32_t y = 0; y < t.Height(); ++y) {
        for (int32_t x = 0; x < t.Width(); ++x) {
            const Colour c = t.At(x, y);
            const auto shift = [delta](int v) {
                return static_cast<uint8_t>(std::clamp(v + delta, 0, 255));
            };
            page.Set(at.x + x, at.y + y,
                     MakeColour(shift(RedOf(c)), shift(GreenOf(c)), shift(BlueOf(c))));
        }
    }
}

TEST(BestFit, FindsTheClosestPlacementAndItsDifference) {
    const Bitmap t = Pattern();
    Bitmap page(60, 40, MakeColour(128, 128, 128));
    Place(page, t, {3, 2}, 5);     // the first one met, but further off
    Place(page, t, {40, 30}, -3);  // the closest
    Place(page, t, {20, 30}, 3);   // as close, and first in reading order
    const BestFit fit = FindBestFit(PixelView::Of(page), t);
    EXPECT_EQ(fit.difference, 3);
    EXPECT_EQ(fit.topLeft, (Point{20, 30}));

    // Beyond the ceiling differences are not told apart.
    Bitmap far(60, 40, MakeColour(128, 128, 128));
    Place(far, t, {10, 10}, 40);
    EXPECT_EQ(FindBestFit(PixelView::Of(far), t, 30).difference, 31);
    EXPECT_EQ(FindBestFit(PixelView::Of(far), t, 40).difference, 40);
    EXPECT_EQ(FindBestFit(PixelView::Of(far), t, 40).topLeft, (Point{10, 10}));
    // A plain page: the template's colour furthest from grey decides, 250 - 128.
    EXPECT_EQ(FindBestFit(PixelView::Of(Bitmap(60, 40, MakeColour(128, 128, 128))), t).difference,
              122);
}

TEST(BestFit, NoPlacementForAnEmptyOrTooSmallHaystack) {
    const Bitmap t = Pattern();
    EXPECT_EQ(FindBestFit(PixelView::Of(Bitmap(4, 40)), t).difference, kNoPlacement);
    EXPECT_EQ(FindBestFit(PixelView::Of(Bitmap(40, 3)), t).difference, kNoPlacement);
    EXPECT_EQ(FindBestFit(PixelView{}, t).difference, kNoPlacement);
    EXPECT_EQ(FindBestFit(PixelView::Of(Bitmap(40, 40)), Bitmap()).difference, kNoPlacement);
    // Exactly as large: the one placement.
    Bitmap same = t;
    EXPECT_EQ(FindBestFit(PixelView::Of(same), t).difference, 0);
}

}  // namespace
}  // namespace vw::image
