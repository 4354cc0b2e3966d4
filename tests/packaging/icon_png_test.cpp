// The desktop icons made from the icon art: exact at the art's size and its multiples, blended
// by coverage in between, and written as PNG that reads back as the same pixels.
#include "tools/make-icons/icon_png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>

#include "tools/make-artwork/artwork.h"

namespace vw::icons {
namespace {

std::array<uint8_t, 4> PixelAt(const RgbaPicture& picture, int32_t x, int32_t y) {
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
    return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

std::array<uint8_t, 4> Opaque(Colour c) {
    return {RedOf(c), GreenOf(c), BlueOf(c), 255};
}

TEST(IconPngTest, TheArtsOwnSizeAndItsMultiplesRepeatEveryPixel) {
    const Bitmap art = artwork::MakeAppIcon();
    ASSERT_EQ(art.Width(), 32);
    for (const int32_t size : {32, 64, 128}) {
        const RgbaPicture icon = ScaleIcon(art, size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        for (int32_t y = 0; y < size; ++y) {
            for (int32_t x = 0; x < size; ++x) {
                const Colour c = art.At(x * 32 / size, y * 32 / size);
                const std::array<uint8_t, 4> want =
                    c == kTransparent ? std::array<uint8_t, 4>{0, 0, 0, 0} : Opaque(c);
                ASSERT_EQ(PixelAt(icon, x, y), want) << size << " at " << x << "," << y;
            }
        }
    }
}

TEST(IconPngTest, InBetweenSizesBlendCoverageNotWhite) {
    const Colour red = MakeColour(200, 20, 20);
    const Colour blue = MakeColour(10, 30, 220);

    // Half of a 2 x 2 block covered: half opaque, in the covered pixels' colour.
    Bitmap half(2, 2, kTransparent);
    half.Set(0, 0, red);
    half.Set(1, 0, red);
    EXPECT_EQ(PixelAt(ScaleIcon(half, 1), 0, 0), (std::array<uint8_t, 4>{200, 20, 20, 128}));

    // 3 -> 2: the corner pixel takes 4/9 of the red corner, 2/9 of each blue neighbour and 1/9
    // of the transparent middle.
    Bitmap art(3, 3, blue);
    art.Set(0, 0, red);
    art.Set(1, 1, kTransparent);
    const RgbaPicture two = ScaleIcon(art, 2);
    // Colour over the 8/9 covered: red 4/8, blue 4/8; alpha 8/9.
    EXPECT_EQ(PixelAt(two, 0, 0), (std::array<uint8_t, 4>{105, 25, 120, 227}));
    EXPECT_EQ(PixelAt(two, 1, 1), (std::array<uint8_t, 4>{10, 30, 220, 227}));

    // A fully covered picture stays fully opaque at any size.
    const RgbaPicture solid = ScaleIcon(Bitmap(32, 32, blue), 48);
    for (int32_t y = 0; y < 48; ++y)
        for (int32_t x = 0; x < 48; ++x)
            ASSERT_EQ(PixelAt(solid, x, y), Opaque(blue)) << x << "," << y;
}

TEST(IconPngTest, ThePngReadsBackAsTheSamePixelsAndIsTheSameEachTime) {
    const RgbaPicture icon = ScaleIcon(artwork::MakeAppIcon(), 48);
    std::string error;
    const std::string png = EncodePng(icon, &error);
    ASSERT_FALSE(png.empty()) << error;
    EXPECT_EQ(EncodePng(icon, &error), png);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_memory(&image, png.data(), png.size()), 0) << image.message;
    EXPECT_EQ(image.width, 48u);
    EXPECT_EQ(image.height, 48u);
    EXPECT_NE(image.format & PNG_FORMAT_FLAG_ALPHA, 0u);
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0)
        << image.message;
    EXPECT_EQ(pixels, icon.rgba);

    EXPECT_TRUE(EncodePng(RgbaPicture{}, &error).empty());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vw::icons
