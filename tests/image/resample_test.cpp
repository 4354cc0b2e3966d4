// Area-averaging resampling: the identity at scale 1, exact block means, a fractional scale
// against the area integral worked out directly, and the reuse of the output bitmap.
#include "image/resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace vw::image {
namespace {

// Checks shrinking by area average, enlarging by bilinear blending, and finding where an enlarged
// picture's pixel grid begins. Expected values come from hand-worked blocks, from a slow area
// integral in doubles, or from a flat-coloured source that must survive being enlarged and shrunk
// again. Random pictures come from fixed seeds, so a failure repeats on the next run. The grid
// test chains the parts: enlarge, place on a page, find the start on each axis, then resample from
// there.
Bitmap RandomPicture(int32_t width, int32_t height, uint32_t seed) {
    std::mt19937 rng(seed);
    Bitmap b(width, height);
    for (uint8_t& byte : b.Bytes())
        byte = static_cast<uint8_t>(rng() & 0xFF);
    return b;
}

// The area-weighted mean of the source over output pixel (x, y), in doubles, one channel.
double ExactMean(const Bitmap& src, int32_t width, int32_t height, int32_t x, int32_t y,
                 int channel) {
    // Source pixels per output pixel. From 60 to 40 columns this is 1.5, so output column 1 covers
    // source 1.5 to 3.0: half of column 1 and the whole of column 2.
    const double sx = static_cast<double>(src.Width()) / width;
    const double sy = static_cast<double>(src.Height()) / height;
    const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
    double sum = 0;
    // The cast rounds down because y0 is not negative, and ceil takes in a last row that is only
    // partly covered. When y1 is whole, as with 3.0, the loop stops at row 2.
    for (int32_t j = static_cast<int32_t>(y0); j < std::ceil(y1); ++j) {
        // The height of row j that lies inside y0 to y1, between 0 and 1; hx below does the same
        // for columns.
        const double hy = std::min<double>(j + 1, y1) - std::max<double>(j, y0);
        for (int32_t i = static_cast<int32_t>(x0); i < std::ceil(x1); ++i) {
            const double hx = std::min<double>(i + 1, x1) - std::max<double>(i, x0);
            sum += hx * hy * src.Row(j)[static_cast<size_t>(i) * 3 + static_cast<size_t>(channel)];
        }
    }
    // Dividing by the covered area turns the weighted sum into a mean; at a step of 1.5 both ways
    // that area is 2.25.
    return sum / ((x1 - x0) * (y1 - y0));
}

TEST(AreaResampler, ScaleOneGivesTheSourceBack) {
    const Bitmap src = RandomPicture(37, 23, 1);
    EXPECT_EQ(ResampleArea(PixelView::Of(src), 37, 23), src);
}

TEST(AreaResampler, HalvingAveragesEachTwoByTwoBlock) {
    Bitmap src(4, 2);
    // Red, left block: 0, 10, 20, 31 (mean 15.25 -> 15); right: 100..103 (101.5 -> 102);
    // green is 255 minus red (239.75 -> 240, 153.5 -> 154).
    const int values[2][4] = {{0, 10, 100, 101}, {20, 31, 102, 103}};
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 4; ++x)
            src.Set(x, y, MakeColour(values[y][x], 255 - values[y][x], 7));
    const Bitmap out = ResampleArea(PixelView::Of(src), 2, 1);
    // Stops on a wrong size, since the pixel reads below rely on it.
    ASSERT_EQ(out.Width(), 2);
    ASSERT_EQ(out.Height(), 1);
    EXPECT_EQ(out.At(0, 0), MakeColour(15, 240, 7));
    EXPECT_EQ(out.At(1, 0), MakeColour(102, 154, 7));
}

TEST(AreaResampler, ScaleOneAndAHalfKeepsFlatAreasExactAndFollowsTheAreaMean) {
    // A game picture of flat blocks drawn 1.5 times larger by pixel copy, and a random one.
    Bitmap blocks(40, 30, MakeColour(10, 120, 240));
    blocks.FillRect(Rect{10, 6, 25, 19}, MakeColour(250, 250, 250));
    blocks.FillRect(Rect{28, 0, 39, 29}, MakeColour(0, 0, 0));
    Bitmap drawn(60, 45);
    // Integer division repeats every other source pixel: drawn columns 0 to 5 take source columns
    // 0, 0, 1, 2, 2, 3. The last column, 59, takes 39, so the reads stay inside the blocks
    // picture.
    for (int32_t y = 0; y < 45; ++y)
        for (int32_t x = 0; x < 60; ++x)
            drawn.Set(x, y, blocks.At(x * 2 / 3, y * 2 / 3));
    const Bitmap back = ResampleArea(PixelView::Of(drawn), 40, 30);
    ASSERT_EQ(back.Width(), 40);
    int32_t flatChecked = 0;
    // Leaving out the outermost pixels keeps the 3 x 3 neighbourhood below inside the picture.
    for (int32_t y = 1; y < 29; ++y)
        for (int32_t x = 1; x < 39; ++x) {
            const Colour c = blocks.At(x, y);
            // Only pixels whose eight neighbours share their colour must come back exactly. Output
            // column 1 averages drawn columns 1 and 2, which hold source columns 0 and 1, so at a
            // block edge it is a mixture.
            bool flat = true;
            for (int32_t dy = -1; dy <= 1; ++dy)
                for (int32_t dx = -1; dx <= 1; ++dx)
                    flat = flat && blocks.At(x + dx, y + dy) == c;
            if (flat) {
                ++flatChecked;
                EXPECT_EQ(back.At(x, y), c) << x << "," << y;
            }
        }
    // Guards against passing because nearly everything was skipped: 38 x 28 = 1064 pixels are
    // visited, and more than 600 must have been compared.
    EXPECT_GT(flatChecked, 600);

    const Bitmap noisy = RandomPicture(60, 45, 7);
    const Bitmap out = ResampleArea(PixelView::Of(noisy), 40, 30);
    int worst = 0;
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 40; ++x)
            for (int c = 0; c < 3; ++c) {
                const double exact = ExactMean(noisy, 40, 30, x, y, c);
                const int got = out.Row(y)[static_cast<size_t>(x) * 3 + static_cast<size_t>(c)];
                // The difference is rounded before it is compared, so the limit of 2 below admits
                // anything under 2.5 levels.
                worst = std::max(worst, static_cast<int>(std::lround(std::abs(got - exact))));
            }
    EXPECT_LE(worst, 2);
}

TEST(AreaResampler, ReusesTheOutputAndReadsOnlyTheView) {
    const Bitmap page = RandomPicture(90, 60, 3);
    // The crop holds none of the surrounding page, so equal results below show that pixels outside
    // the view do not leak into the averages.
    Bitmap part = page.Crop(Rect{20, 10, 79, 54});
    AreaResampler resampler;
    Bitmap out;
    Point origin;
    const PixelView view = PixelView::Of(page).Clip(Rect{20, 10, 79, 54}, &origin);
    resampler.Resample(view, 48, 36, &out);
    // Kept to compare addresses: a second resample to the same size must write into the same
    // buffer, not a new one.
    const uint8_t* storage = out.Row(0);
    EXPECT_EQ(out, ResampleArea(PixelView::Of(part), 48, 36));
    resampler.Resample(view, 48, 36, &out);
    EXPECT_EQ(out.Row(0), storage);

    // An empty view must clear the output, which still holds the previous picture at this point.
    resampler.Resample(PixelView{}, 48, 36, &out);
    EXPECT_TRUE(out.Empty());
}

// A picture of flat blocks, enlarged smoothly by each scale and drawn a few pixels into a
// larger page: the grid start is found, and the resample there gives the blocks back.
TEST(FindGridStart, FindsWhereAnEnlargedPictureStartsAndItsResampleGivesItBack) {
    Bitmap blocks(60, 40, MakeColour(20, 110, 230));
    blocks.FillRect(Rect{8, 5, 30, 20}, MakeColour(250, 250, 250));
    blocks.FillRect(Rect{35, 12, 50, 37}, MakeColour(0, 0, 0));
    blocks.FillRect(Rect{12, 26, 17, 31}, MakeColour(200, 30, 30));
    for (const double scale : {1.25, 1.5, 1.75, 2.0}) {
        for (const int32_t offset : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", offset " << offset);
            // 60 and 40 times each of these scales are whole numbers (75 and 50 at 1.25), so the
            // cast drops nothing.
            const auto w = static_cast<int32_t>(60 * scale), h = static_cast<int32_t>(40 * scale);
            const Bitmap big = ResampleBilinear(PixelView::Of(blocks), scale, w, h);
            Bitmap page(w + 8, h + 8, MakeColour(255, 255, 255));
            page.Blit(big, offset, offset);
            const double startX = FindGridStart(PixelView::Of(page), scale, true);
            const double startY = FindGridStart(PixelView::Of(page), scale, false);
            // The grid repeats with every step, so the start is known only modulo the scale:
            // offset 3 at scale 1.25 gives 0.5, two whole steps before the picture.
            const double expected = std::fmod(offset, scale);
            EXPECT_NEAR(startX, expected, 1e-6);
            EXPECT_NEAR(startY, expected, 1e-6);
            AreaResampler resampler;
            Bitmap back;
            resampler.ResampleByStep(PixelView::Of(page), scale, scale, startX, startY, &back);
            // Whole steps from the grid start to the picture's first pixel: (3 - 0.5) / 1.25 = 2.
            // Adding 0.5 before the cast keeps a quotient just below 2 from becoming 1.
            const auto first = static_cast<int32_t>((offset - expected) / scale + 0.5);
            // Away from the block edges every pixel comes back exactly.
            for (const Point p : {Point{2, 2}, Point{20, 12}, Point{42, 25}, Point{14, 28}})
                EXPECT_EQ(back.At(first + p.x, first + p.y), blocks.At(p.x, p.y))
                    << p.x << "," << p.y;
        }
    }
}

TEST(ResampleBilinear, ScaleOneCopiesAndFlatAreasStayFlat) {
    const Bitmap src = RandomPicture(20, 10, 5);
    EXPECT_EQ(ResampleBilinear(PixelView::Of(src), 1.0, 20, 10), src);
    const Bitmap flat(10, 10, MakeColour(1, 2, 3));
    // Blending equal colours must give the same colour; with channels as low as 1, rounding down a
    // sum just short of it would show as 0.
    EXPECT_EQ(ResampleBilinear(PixelView::Of(flat), 1.5, 15, 15),
              Bitmap(15, 15, MakeColour(1, 2, 3)));
}

}  // namespace
}  // namespace vw::image
