// Colour-pixel search in every mode, two-colour thresholding, sizes and BMP saving.
#include "image/pixel_ops.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "image/bmp_reader.h"
#include "test_pictures.h"

namespace vw::image {
namespace {

// Runs the pixel helpers on pictures small enough to work out by hand and compares both the
// returned flag and what was written through the output pointer. The colour search goes through a
// table of areas, modes and directions over one shared picture, then a separate tolerance check.
// Thresholding is checked into a second bitmap and in place, and a saved file is judged by reading
// it back with the BMP reader.
constexpr Colour kInk = MakeColour(200, 10, 10);

// 8 x 6, white, with ink at (5, 1), (2, 3), (5, 4) and (2, 5).
Bitmap InkPicture() {
    Bitmap b(8, 6, testing::kWhite);
    for (const Point p : {Point{5, 1}, Point{2, 3}, Point{5, 4}, Point{2, 5}})
        b.Set(p.x, p.y, kInk);
    return b;
}

TEST(FindColourPixel, FindsThePixelEachModeAndDirectionAsksFor) {
    struct Case {
        std::string name;
        int32_t x0, y0, x1, y1, mode, direction;
        bool inclusive;
        Point expected;  // (-1, -1): nothing
    };
    // Mode 0 searches by column and mode 1 by row; the direction picks the end to start from.
    // Column 2 has ink at rows 3 and 5, so the leftmost search gives (2, 3). With y1 = 4
    // exclusive, rows 0 to 3 remain and the lowest ink is (2, 3); inclusive adds row 4 and gives
    // (5, 4).
    const std::vector<Case> cases = {
        {"leftmost, upper in its column", 0, 0, 8, 6, 0, 0, false, {2, 3}},
        {"rightmost, upper in its column", 0, 0, 8, 6, 0, 1, false, {5, 1}},
        {"first row from the top", 0, 0, 8, 6, 1, 0, false, {5, 1}},
        {"first row from the bottom", 0, 0, 8, 6, 1, 1, false, {2, 5}},
        {"exclusive limit leaves out row 4", 0, 0, 8, 4, 1, 1, false, {2, 3}},
        {"inclusive limit takes it in", 0, 0, 8, 4, 1, 1, true, {5, 4}},
        {"limits beyond the picture are clamped", 3, 0, 99, 99, 0, 0, false, {5, 1}},
        {"negative starts are clamped", -5, -5, 4, 4, 1, 0, false, {2, 3}},
        {"y0 equal to the height finds nothing", 0, 6, 8, 6, 1, 0, true, {-1, -1}},
        {"x0 equal to the width finds nothing", 8, 0, 8, 6, 0, 0, true, {-1, -1}},
        {"an area without ink", 6, 0, 8, 6, 0, 0, false, {-1, -1}},
        {"unknown mode", 0, 0, 8, 6, 2, 0, false, {-1, -1}},
        {"unknown direction", 0, 0, 8, 6, 0, 2, false, {-1, -1}},
    };
    const Bitmap b = InkPicture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // (7, 7) is no case's answer, so a search that finds nothing must itself write (-1, -1) to
        // pass the second check.
        Point p{7, 7};
        const bool found = FindColourPixel(b, kInk, c.x0, c.y0, c.x1, c.y1, c.mode, c.direction,
                                           c.inclusive, 0, &p);
        EXPECT_EQ(found, c.expected != kNoPoint);
        EXPECT_EQ(p, c.expected);
    }
}

TEST(FindColourPixel, ComparesWithinTheTolerance) {
    Bitmap b(4, 4, 0);
    b.Set(3, 2, MakeColour(10, 20, 30));
    Point p;
    // Red differs by 1 (10 against 11), so tolerance 0 rejects the pixel and tolerance 1 accepts
    // it.
    EXPECT_FALSE(FindColourPixel(b, MakeColour(11, 20, 30), 0, 0, 4, 4, 1, 0, false, 0, &p));
    EXPECT_TRUE(FindColourPixel(b, MakeColour(11, 20, 30), 0, 0, 4, 4, 1, 0, false, 1, &p));
    EXPECT_EQ(p, (Point{3, 2}));
}

TEST(ThresholdTwoColours, KeepsTheForegroundAndFlattensTheRest) {
    Bitmap in(3, 1);
    in.Set(0, 0, MakeColour(250, 250, 250));  // near white
    in.Set(1, 0, MakeColour(120, 120, 120));
    in.Set(2, 0, MakeColour(255, 255, 230));  // 25 off on blue
    Bitmap out;
    EXPECT_TRUE(ThresholdTwoColours(in, testing::kWhite, 0, 25, &out));
    EXPECT_EQ(out.At(0, 0), testing::kWhite);
    EXPECT_EQ(out.At(1, 0), 0u);
    EXPECT_EQ(out.At(2, 0), testing::kWhite);
    // No pixel is within 25 of pure blue: the result is false, yet the output is still written,
    // wholly in the background colour.
    EXPECT_FALSE(ThresholdTwoColours(in, MakeColour(0, 0, 255), 0, 25, &out));
    EXPECT_EQ(out, Bitmap(3, 1, 0));
    // The same bitmap as input and output.
    EXPECT_TRUE(ThresholdTwoColours(in, testing::kWhite, 0, 5, &in));
    // Blue is 25 off white, too far for tolerance 5. Pixel 0 is exactly 5 off and still counts,
    // which is why the call returned true.
    EXPECT_EQ(in.At(2, 0), 0u);
}

TEST(SaveBitmapFile, WritesABmpThatReadsBackAndReportsFailure) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("vw-desktop-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    const Bitmap b = testing::Pattern(7, 5, 3);
    ASSERT_TRUE(SaveBitmapFile(b, dir / "rank.bmp"));
    EXPECT_EQ(ReadBmpFile(dir / "rank.bmp").bitmap, b);
    // The folder "missing" is never created, so the file cannot be opened for writing.
    EXPECT_FALSE(SaveBitmapFile(b, dir / "missing" / "rank.bmp"));
    EXPECT_FALSE(SaveBitmapFile(Bitmap(), dir / "empty.bmp"));
    std::filesystem::remove_all(dir);

    EXPECT_EQ(BitmapSize(b).width, 7);
    EXPECT_EQ(BitmapSize(b).height, 5);
    EXPECT_EQ(BitmapSize(Bitmap()).width, 0);
}

}  // namespace
}  // namespace vw::image
