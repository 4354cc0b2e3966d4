// Shots of a scaled display: resampled onto the game's grid they show what the unscaled shots
// show, within a few levels, and the mark lands on the same corner; the labels file carries
// the scale.
#include "calibration/shot_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "calibration/labels_file.h"
#include "image/resample.h"
#include "painted_shots.h"

namespace vw::calibration {
namespace {

using testing::EveryKind;
using testing::LoadLook;
using testing::PaintShots;
using testing::ShotSpec;

// The largest difference of any channel between two pictures over the part both cover,
// leaving out a border of two pixels (the resample's edge cells lack their outer neighbours).
int32_t LargestDifference(const Bitmap& a, const Bitmap& b) {
    int32_t worst = 0;
    const int32_t w = std::min(a.Width(), b.Width()), h = std::min(a.Height(), b.Height());
    for (int32_t y = 2; y < h - 2; ++y)
        for (int32_t i = 6; i < (w - 2) * 3; ++i)
            worst = std::max(worst, std::abs(static_cast<int32_t>(a.Row(y)[i]) - b.Row(y)[i]));
    return worst;
}

TEST(ShotScale, ScaledShotsComeBackAsTheUnscaledOnesWithTheMark) {
    const Point corner{90, 70};
    std::vector<ShotSpec> specs = EveryKind();
    specs.resize(3);
    const std::vector<Shot> flat = PaintShots(specs, LoadLook("anglo"), corner);
    for (const double scale : {1.25, 1.5, 2.0}) {
        SCOPED_TRACE(::testing::Message() << "scale " << scale);
        std::vector<Shot> shots = flat;
        for (Shot& s : shots) {
            const auto w = static_cast<int32_t>(s.picture.Width() * scale);
            const auto h = static_cast<int32_t>(s.picture.Height() * scale);
            s.picture = image::ResampleBilinear(image::PixelView::Of(s.picture), scale, w, h);
        }
        OriginMark mark{
            shots[1].label.file,
            Point{static_cast<int32_t>(corner.x * scale), static_cast<int32_t>(corner.y * scale)},
            std::nullopt};
        ShotsToGamePixels(scale, &shots, &mark);
        EXPECT_EQ(mark.corner, corner);
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_EQ(shots[i].picture.Width(), flat[i].picture.Width());
            EXPECT_LE(LargestDifference(shots[i].picture, flat[i].picture), 4)
                << shots[i].label.file;
        }
    }
}

TEST(ShotScale, TheLabelsFileCarriesTheScale) {
    std::string error;
    const std::optional<Labels> labels =
        ParseLabels("scale 1.5\nmark a.bmp 10 20\na.bmp welcome\n", &error);
    ASSERT_TRUE(labels) << error;
    EXPECT_EQ(labels->scale, 1.5);
    const std::optional<Labels> again = ParseLabels(FormatLabels(*labels), &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->scale, 1.5);
    EXPECT_EQ(ParseLabels("a.bmp welcome\n", &error)->scale, 1.0);
    for (const char* wrong : {"scale\n", "scale 0.5\n", "scale 4\n", "scale 1.5x\n", "scale 1 2\n"})
        EXPECT_FALSE(ParseLabels(std::string(wrong) + "a.bmp welcome\n", &error)) << wrong;
}

}  // namespace
}  // namespace vw::calibration
