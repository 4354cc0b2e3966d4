#include "image/dib_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "image/dib_image_bmp.h"

namespace vw::image {
namespace {

const char kZeroSizeText[] = "DibImage::Create : width and height must be greater than zero";

struct LayoutCase {
    int32_t width;
    int32_t height;
    int32_t askedDepth;
    int depth;
    uint32_t stride;
    uint32_t colours;
};

class DibImageLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DibImageLayout, CreateNormalisesDepthPadsRowsAndFillsHeader) {
    const LayoutCase c = GetParam();
    DibImage image;
    uint8_t* block = image.Create(c.width, c.height, c.askedDepth, kDibTypeBmp);
    ASSERT_NE(block, nullptr) << image.LastError();
    EXPECT_EQ(image.BitDepth(), c.depth);
    EXPECT_EQ(image.RowStride(), c.stride);
    EXPECT_EQ(image.IsPaletted(), c.colours != 0);
    EXPECT_EQ(image.TypeCode(), kDibTypeBmp);
    EXPECT_EQ(image.BlockSize(), 40 + 4 * c.colours + c.stride * c.height);

    const DibInfoHeader expected{
        40,   c.width, c.height,  1, static_cast<uint16_t>(c.depth), 0, c.stride * c.height,
        3780, 3780,    c.colours, 0};
    EXPECT_EQ(image.Header(), expected);
    // The block starts with the same header in file layout.
    EXPECT_EQ(LoadInfoHeader(block), expected);
    // The colour table starts out zeroed.
    for (uint32_t i = 0; i < c.colours; ++i) {
        EXPECT_EQ(image.PaletteColor(i), ImageColor{}) << i;
    }
    // Rows are stride apart, the first right after the colour table.
    EXPECT_EQ(image.RowBits(0), block + 40 + 4 * c.colours);
    EXPECT_EQ(image.RowBits(c.height - 1), image.RowBits(0) + (c.height - 1) * c.stride);
    EXPECT_EQ(image.RowBits(c.height), nullptr);
    EXPECT_EQ(image.RowBits(-1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, DibImageLayout,
    ::testing::Values(LayoutCase{10, 5, 24, 24, 32, 0}, LayoutCase{1, 1, 24, 24, 4, 0},
                      LayoutCase{2, 2, 32, 24, 8, 0}, LayoutCase{2, 2, 16, 24, 8, 0},
                      LayoutCase{2, 2, 9, 24, 8, 0}, LayoutCase{5, 2, 8, 8, 8, 256},
                      LayoutCase{3, 2, 5, 8, 4, 256}, LayoutCase{9, 2, 4, 4, 8, 16},
                      LayoutCase{3, 2, 2, 4, 4, 16}, LayoutCase{3, 2, 1, 1, 4, 2},
                      LayoutCase{33, 2, 1, 1, 8, 2}, LayoutCase{32, 1, 0, 1, 4, 2},
                      LayoutCase{3, 1, -7, 1, 4, 2}));

TEST(DibImage, ConstructionIsEmptyWithResolutionsOnly) {
    DibImage image;
    EXPECT_EQ(image.Header(), (DibInfoHeader{0, 0, 0, 0, 0, 0, 0, 3780, 3780, 0, 0}));
    EXPECT_EQ(image.RowBits(0), nullptr);
    EXPECT_EQ(image.Block(), nullptr);
    EXPECT_EQ(image.LastError(), "");
    EXPECT_EQ(image.TypeCode(), kDibTypeUnknown);
}

TEST(DibImage, CreateWithZeroOrNegativeSizeFailsAndFreesThePreviousBlock) {
    for (auto [w, h] :
         {std::pair{0, 5}, {5, 0}, {-1, 5}, {5, std::numeric_limits<int32_t>::min()}}) {
        DibImage image;
        ASSERT_NE(image.Create(4, 4, 24), nullptr);
        EXPECT_EQ(image.Create(w, h, 24), nullptr) << w << " x " << h;
        EXPECT_EQ(image.LastError(), kZeroSizeText);
        EXPECT_EQ(image.RowBits(0), nullptr);
        // The header keeps reporting the last created size.
        EXPECT_EQ(image.Width(), 4);
        EXPECT_EQ(image.Height(), 4);
    }
}

TEST(DibImage, CreateRefusesSizesBeyondTheMemoryLimitWithoutWrapping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t width, height, depth;
    };
    // 100000 x 100000 at 24 bits is far over; kMax x 357913942 x 24 wraps 64 bits to a
    // product that would look small; kMax x kMax overflows every plain multiplication.
    for (const Case c : {Case{100000, 100000, 24}, Case{kMax, 357913942, 24}, Case{kMax, kMax, 1},
                         Case{kMax, kMax, 24}}) {
        DibImage image;
        EXPECT_EQ(image.Create(c.width, c.height, c.depth), nullptr)
            << c.width << " x " << c.height;
        EXPECT_EQ(image.LastError(), "DIBIMAGE_MAX_MEMORY exceeded");
    }
    // The limit itself is inclusive: 256,000,000 x 256 bits at depth 1 passes the check (and
    // is then refused only for its 32-bit file size, not allocated).
    DibImage image;
    EXPECT_EQ(image.Create(256000, 256000, 1), nullptr);
    EXPECT_NE(image.LastError(), "DIBIMAGE_MAX_MEMORY exceeded");
}

TEST(DibImage, CreateRefusesBlocksWhoseSizeDoesNotFitThirtyTwoBits) {
    // Under the memory limit (40000 x 40000 x 24 / 256 = 150,000,000) but 4.8 GB of rows.
    DibImage image;
    ASSERT_NE(image.Create(2, 2, 24), nullptr);
    EXPECT_EQ(image.Create(40000, 40000, 24), nullptr);
    EXPECT_EQ(image.LastError(), "DibImage::Create : image too large for 32-bit size fields");
    EXPECT_EQ(image.RowBits(0), nullptr);
    // Just under the limit at the same width is fine: 40000 x 3 rows.
    EXPECT_NE(image.Create(40000, 3, 24), nullptr);
}

TEST(DibImage, ReadPixelCountsRowsFromTheBottomAndFallsBackToPixelZero) {
    Bitmap picture(3, 2, 0);
    picture.Set(0, 1, 0x0000FF);  // bottom-left: red
    picture.Set(0, 0, 0x00FF00);  // top-left: green
    picture.Set(2, 0, 0x123456);
    DibImage image;
    ASSERT_TRUE(image.LoadFromBitmap(picture));
    EXPECT_EQ(image.ReadPixel(0, 0), (ImageColor{0x00, 0x00, 0xFF, 0}));
    EXPECT_EQ(image.ReadPixel(0, image.Height() - 1), (ImageColor{0x00, 0xFF, 0x00, 0}));
    EXPECT_EQ(image.ReadPixel(2, 1), ToImageColor(0x123456));
    // Stored row 0 is the bottom line, blue-green-red.
    EXPECT_EQ(image.RowBits(0)[2], 0xFF);
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}, {-5, -5}}) {
        EXPECT_EQ(image.ReadPixel(x, y), (ImageColor{0, 0, 0xFF, 0})) << x << "," << y;
    }
    DibImage empty;
    EXPECT_EQ(empty.ReadPixel(0, 0), ImageColor{});
    EXPECT_EQ(empty.ReadPixel(-1, 0), ImageColor{});
}

TEST(DibImage, WritePixelStoresColourReferenceAndIgnoresOutside) {
    DibImage image;
    ASSERT_NE(image.Create(2, 2, 24), nullptr);
    image.WritePixel(1, 1, MakeColour(0x10, 0x20, 0x30));
    EXPECT_EQ(image.ReadPixel(1, 1), (ImageColor{0x30, 0x20, 0x10, 0}));
    const uint8_t* top = image.RowBits(1);
    EXPECT_EQ(top[3], 0x30);  // blue first
    EXPECT_EQ(top[5], 0x10);

    const Bitmap before = image.ToDibSection();
    for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, 2}, {0, -1}}) {
        image.WritePixel(x, y, 0xFFFFFF);
    }
    EXPECT_EQ(image.ToDibSection(), before);

    DibImage empty;
    empty.WritePixel(0, 0, 0xFFFFFF);  // no block: nothing to do, no crash
    EXPECT_EQ(empty.ReadPixel(0, 0), ImageColor{});
}

TEST(DibImage, PaletteIndexesPackIntoBytesPerDepth) {
    struct Case {
        int depth;
        int32_t x;
        uint8_t index;
        size_t byte;
        uint8_t value;     // the byte after writing into a zero row
        uint8_t readBack;  // the index read back: only the bits the depth holds
    };
    for (const Case c :
         {Case{8, 2, 0xAB, 2, 0xAB, 0xAB}, Case{4, 2, 0x0C, 1, 0xC0, 0x0C},
          Case{4, 3, 0x0C, 1, 0x0C, 0x0C}, Case{4, 3, 0xF5, 1, 0x05, 0x05},
          Case{1, 0, 1, 0, 0x80, 1}, Case{1, 7, 1, 0, 0x01, 1}, Case{1, 9, 3, 1, 0x40, 1}}) {
        DibImage image;
        ASSERT_NE(image.Create(12, 2, c.depth), nullptr);
        image.WritePixelIndex(c.x, 1, c.index);
        const uint8_t* row = image.RowBits(1);
        for (size_t b = 0; b < image.RowStride(); ++b) {
            EXPECT_EQ(row[b], b == c.byte ? c.value : 0) << "depth " << c.depth << " x " << c.x;
        }
        EXPECT_EQ(image.ReadPixelIndex(c.x, 1), c.readBack);
        EXPECT_EQ(image.ReadPixelIndex(c.x, 0), 0);
    }
}

TEST(DibImage, WritePixelIndexKeepsNeighboursSharingTheByte) {
    DibImage four;
    ASSERT_NE(four.Create(2, 1, 4), nullptr);
    four.WritePixelIndex(0, 0, 0x9);
    four.WritePixelIndex(1, 0, 0x6);
    four.WritePixelIndex(0, 0, 0x3);
    EXPECT_EQ(four.RowBits(0)[0], 0x36);

    DibImage one;
    ASSERT_NE(one.Create(8, 1, 1), nullptr);
    for (int x = 0; x < 8; ++x)
        one.WritePixelIndex(x, 0, 1);
    one.WritePixelIndex(3, 0, 2);  // low bit 0 clears only pixel 3
    EXPECT_EQ(one.RowBits(0)[0], 0xEF);
    EXPECT_EQ(one.ReadPixelIndex(3, 0), 0);
    EXPECT_EQ(one.ReadPixelIndex(4, 0), 1);
}

TEST(DibImage, PaletteAccessOutsideTheRulesIsHarmless) {
    DibImage image;
    ASSERT_NE(image.Create(4, 2, 8), nullptr);
    image.RowBits(0)[0] = 77;
    image.WritePixelIndex(4, 0, 5);
    image.WritePixelIndex(0, -1, 5);
    EXPECT_EQ(image.ReadPixelIndex(-1, 0), 77);  // outside: first byte of the rows
    EXPECT_EQ(image.ReadPixelIndex(0, 2), 77);
    EXPECT_EQ(image.PaletteColor(256), ImageColor{});
    image.SetPaletteColor(256, ImageColor{1, 2, 3, 4});  // ignored

    DibImage rgb;
    ASSERT_NE(rgb.Create(4, 2, 24), nullptr);
    rgb.RowBits(0)[0] = 9;
    EXPECT_EQ(rgb.ReadPixelIndex(0, 0), 0);
    rgb.WritePixelIndex(0, 0, 5);
    EXPECT_EQ(rgb.RowBits(0)[0], 9);
    EXPECT_EQ(rgb.PaletteColor(0), ImageColor{});
    EXPECT_EQ(rgb.NearestPaletteIndex(ImageColor{}), 0);
}

TEST(DibImage, PalettedPixelsGoThroughTheColourTable) {
    DibImage image;
    uint8_t* block = image.Create(3, 1, 4);
    ASSERT_NE(block, nullptr);
    // Entries written straight into the block count as much as SetPaletteColor.
    block[40 + 4 * 1 + 2] = 0xFF;                            // entry 1: red
    image.SetPaletteColor(2, ImageColor{0xFF, 0, 0, 0x7F});  // blue with a reserved byte
    image.WritePixel(0, 0, 0x0000F0);                        // near red
    image.WritePixel(1, 0, 0xFF0000);                        // blue
    image.WritePixel(2, 0, 0x000000);                        // black: entry 0
    EXPECT_EQ(image.ReadPixelIndex(0, 0), 1);
    EXPECT_EQ(image.ReadPixelIndex(1, 0), 2);
    EXPECT_EQ(image.ReadPixelIndex(2, 0), 0);
    EXPECT_EQ(image.ReadPixel(1, 0), (ImageColor{0xFF, 0, 0, 0x7F}));  // all four bytes
    const Bitmap out = image.ToDibSection();
    EXPECT_EQ(out.At(0, 0), 0x0000FFu);
    EXPECT_EQ(out.At(1, 0), 0xFF0000u);
    EXPECT_EQ(out.At(2, 0), 0x000000u);
}

TEST(DibImage, NearestPaletteIndexPrefersLowerIndexAndCachesTheAnswer) {
    DibImage image;
    uint8_t* block = image.Create(1, 1, 8);
    ASSERT_NE(block, nullptr);
    image.SetPaletteColor(0, ImageColor{200, 200, 200, 0});
    image.SetPaletteColor(1, ImageColor{0, 0, 10, 0});
    image.SetPaletteColor(2, ImageColor{0, 0, 30, 0});  // same distance from red 20 as entry 1
    image.SetPaletteColor(3, ImageColor{0, 0, 20, 0});  // exact match at 3 ...
    image.SetPaletteColor(4, ImageColor{0, 0, 20, 0});  // ... wins over the same at 4
    EXPECT_EQ(image.NearestPaletteIndex(ImageColor{0, 0, 21, 0}), 3);
    EXPECT_EQ(image.NearestPaletteIndex(ImageColor{0, 0, 20, 0}), 3);
    image.SetPaletteColor(3, ImageColor{0, 0, 255, 0});
    image.SetPaletteColor(4, ImageColor{0, 0, 255, 0});
    EXPECT_EQ(image.NearestPaletteIndex(ImageColor{0, 0, 20, 0}), 1);

    // Entries changed behind the image's back are not seen while the same colour is asked
    // again: the cached answer comes back without a scan.
    block[40 + 4 * 1 + 2] = 250;
    EXPECT_EQ(image.NearestPaletteIndex(ImageColor{0, 0, 20, 0}), 1);
    // The reserved byte is part of the cached colour, so this one scans afresh.
    EXPECT_EQ(image.NearestPaletteIndex(ImageColor{0, 0, 20, 1}), 2);
}

TEST(DibImage, NewBlockStartsWithAFreshNearestColourCache) {
    DibImage image;
    ASSERT_NE(image.Create(1, 1, 8), nullptr);
    image.SetPaletteColor(200, ImageColor{0, 0, 255, 0});
    EXPECT_EQ(image.NearestPaletteIndex(ImageColor{0, 0, 255, 0}), 200);
    ASSERT_NE(image.Create(1, 1, 1), nullptr);
    EXPECT_EQ(image.NearestPaletteIndex(ImageColor{0, 0, 255, 0}), 0);
}

TEST(DibImage, LoadFromBitmapRoundTripsThroughToDibSection) {
    Bitmap picture(5, 3, 0);
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            picture.Set(x, y,
                        MakeColour(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 90), 7));
        }
    }
    DibImage image;
    ASSERT_TRUE(image.LoadFromBitmap(picture));
    EXPECT_EQ(image.Width(), 5);
    EXPECT_EQ(image.Height(), 3);
    EXPECT_EQ(image.BitDepth(), 24);
    EXPECT_EQ(image.RowStride(), 16u);
    EXPECT_EQ(image.ToDibSection(), picture);
    // Reading from the last stored row walks the picture top-down.
    EXPECT_EQ(ToColour(image.ReadPixel(4, image.Height() - 1)), picture.At(4, 0));
}

TEST(DibImage, LoadFromBitmapFailures) {
    DibImage image;
    ASSERT_NE(image.Create(2, 2, 24), nullptr);
    EXPECT_FALSE(image.LoadFromBitmap(Bitmap()));  // the null handle
    EXPECT_EQ(image.RowBits(0), nullptr);
    EXPECT_TRUE(image.ToDibSection().Empty());

    // A bitmap whose pixels cannot be copied: the block is kept, the text says so.
    Bitmap broken(4, 4);
    broken.Bytes().resize(5);
    EXPECT_FALSE(image.LoadFromBitmap(broken));
    EXPECT_EQ(image.LastError(), "GetDIBits failed");
    EXPECT_NE(image.RowBits(0), nullptr);
    EXPECT_EQ(image.Width(), 4);
}

TEST(DibImage, BorrowingViewNeitherFreesNorOutlivesTheBlock) {
    DibImage image;
    uint8_t* block = image.Create(2, 2, 24);
    ASSERT_NE(block, nullptr);
    {
        DibImageBmp view(image);
        EXPECT_EQ(view.Block(), block);
        EXPECT_FALSE(view.Destroy());
        EXPECT_EQ(view.Create(4, 4, 24), nullptr);
        EXPECT_FALSE(view.LoadFromBitmap(Bitmap(1, 1)));
        EXPECT_EQ(view.Block(), block);
    }
    EXPECT_EQ(image.Block(), block);
    image.WritePixel(1, 1, 0xABCDEF);  // still the image's own memory (checked by ASan)
    EXPECT_TRUE(image.Destroy());
    EXPECT_EQ(image.Block(), nullptr);
    EXPECT_TRUE(image.Destroy());  // already empty
    EXPECT_EQ(image.Width(), 2);
}

TEST(DibImage, MovingTransfersTheBlock) {
    DibImage a;
    uint8_t* block = a.Create(3, 3, 8);
    DibImage b(std::move(a));
    EXPECT_EQ(b.Block(), block);
    EXPECT_EQ(a.Block(), nullptr);  // NOLINT(bugprone-use-after-move)
    DibImage c;
    ASSERT_NE(c.Create(1, 1, 24), nullptr);
    c = std::move(b);
    EXPECT_EQ(c.Block(), block);
    EXPECT_EQ(c.BitDepth(), 8);
}

}  // namespace
}  // namespace vw::image
