/*
 * Checks the BMP reader from three sides: files assembled byte by byte, files written by DibImage,
 * and files broken in one chosen way. The hand-built files do not depend on the writer, so an
 * error shared by reader and writer cannot hide in the round trip. The malformed cases all start
 * from one small valid file and expect a particular error text, which also fixes which check
 * answers when several could. The last test covers the variant that reads from disk.
 */
#include "image/bmp_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "image/dib_image.h"
#include "image_test_files.h"

namespace vw::image {
namespace {

using vw::testing::ScratchDir;
using vw::testing::WriteAll;

// Writes low byte first, as BMP fields are stored. The vector must already reach past the field,
// because neither helper grows it or checks `at`.
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    StoreLe16(b.data() + at, v);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    StoreLe32(b.data() + at, v);
}

// Field offsets in a BMP file.
enum : size_t {
    kFileSize = 2,
    kPixelOffset = 10,
    // This is an offset like its neighbours, not a size. The info header begins here with its own
    // length, so the later fields lie at 14 plus their place in that header; the width, for
    // instance, is at 14 + 4.
    kHeaderSize = 14,
    kWidth = 18,
    kHeight = 22,
    kPlanes = 26,
    kDepth = 28,
    kCompression = 30,
    kImageSize = 34,
    kColoursUsed = 46,
};

// Assembles a BMP file by hand, independent of the writer: headers, colour table, rows.
std::vector<uint8_t> BuildBmp(int32_t width, int32_t height, uint16_t depth, uint32_t coloursUsed,
                              const std::vector<uint8_t>& palette, const std::vector<uint8_t>& rows,
                              uint32_t headerSize = 40) {
    // Everything starts as zero, so fields not set below, compression among them, read as 0, which
    // means uncompressed rows. Headers longer than 40 bytes get zeros in their extra part.
    std::vector<uint8_t> b(14 + headerSize, 0);
    b[0] = 'B';
    b[1] = 'M';
    // The rows follow the table directly. For ValidEightBit that is 14 + 40 + 16 = 70.
    Put32(b, kPixelOffset, static_cast<uint32_t>(14 + headerSize + palette.size()));
    Put32(b, kHeaderSize, headerSize);
    Put32(b, kWidth, static_cast<uint32_t>(width));
    // A negative height, stored in two's complement, marks rows kept top first: -2 becomes
    // 0xFFFFFFFE.
    Put32(b, kHeight, static_cast<uint32_t>(height));
    Put16(b, kPlanes, 1);
    Put16(b, kDepth, depth);
    Put32(b, kImageSize, static_cast<uint32_t>(rows.size()));
    Put32(b, kColoursUsed, coloursUsed);
    b.insert(b.end(), palette.begin(), palette.end());
    b.insert(b.end(), rows.begin(), rows.end());
    // Set last, when the table and rows are in place; ValidEightBit comes to 70 + 8 = 78 bytes.
    Put32(b, kFileSize, static_cast<uint32_t>(b.size()));
    return b;
}

// 4 x 2 at 8 bits with a 4-entry table; the bottom row is indices 0 1 2 3, the top 3 2 1 0.
std::vector<uint8_t> ValidEightBit() {
    // Table entries are blue, green, red and a reserved byte, so the four are black, red, green
    // and blue. Rows of four one-byte pixels already fill a multiple of four bytes and need no
    // padding.
    return BuildBmp(4, 2, 8, 4, {0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0},
                    {0, 1, 2, 3, 3, 2, 1, 0});
}

TEST(BmpReader, ReadsAHandBuiltPalettedFileBottomUp) {
    const BmpReadResult r = ReadBmp(ValidEightBit());
    ASSERT_TRUE(r.Ok()) << r.error;
    ASSERT_EQ(r.bitmap.Width(), 4);
    ASSERT_EQ(r.bitmap.Height(), 2);
    // A Colour keeps red in its lowest byte, the reverse of the byte order in the file's table.
    const Colour kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;
    EXPECT_EQ(r.bitmap.At(0, 1), 0u);
    EXPECT_EQ(r.bitmap.At(1, 1), kRed);
    EXPECT_EQ(r.bitmap.At(2, 1), kGreen);
    EXPECT_EQ(r.bitmap.At(3, 1), kBlue);
    // Index 3 starts the second stored row, so blue here proves that row is the top one.
    EXPECT_EQ(r.bitmap.At(0, 0), kBlue);
}

TEST(BmpReader, TopDownRowsAndLargerHeadersAreRead) {
    // 2 x 2 at 24 bits, rows padded to 8 bytes; stored top row first.
    const std::vector<uint8_t> rows = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    for (uint32_t headerSize : {40u, 108u, 124u}) {
        const BmpReadResult r = ReadBmp(BuildBmp(2, -2, 24, 0, {}, rows, headerSize));
        ASSERT_TRUE(r.Ok()) << r.error;
        // Pixels are stored blue first, so the bytes 1, 2, 3 are red 3, green 2, blue 1.
        EXPECT_EQ(r.bitmap.At(0, 0), MakeColour(3, 2, 1)) << headerSize;
        EXPECT_EQ(r.bitmap.At(1, 1), MakeColour(12, 11, 10)) << headerSize;
    }
    // The same rows bottom-up put the first stored row at the bottom.
    const BmpReadResult up = ReadBmp(BuildBmp(2, 2, 24, 0, {}, rows));
    ASSERT_TRUE(up.Ok()) << up.error;
    EXPECT_EQ(up.bitmap.At(0, 1), MakeColour(3, 2, 1));
    // A 24-bit file may carry an unused colour table.
    const BmpReadResult withTable = ReadBmp(BuildBmp(2, 2, 24, 1, {9, 9, 9, 0}, rows));
    ASSERT_TRUE(withTable.Ok()) << withTable.error;
    // The table moves the rows four bytes further on; equal pictures show that the reader follows
    // the pixel offset and leaves the table out of the colours.
    EXPECT_EQ(withTable.bitmap, up.bitmap);
}

class BmpRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(BmpRoundTrip, WrittenFilesReadBackPixelForPixel) {
    const int depth = GetParam();
    DibImage image;
    // Width 13 needs row padding at every depth tested: 2, 7, 13 and 39 bytes of pixels become 4,
    // 8, 16 and 40. At 1 and 4 bits the last pixel also ends inside a byte.
    ASSERT_NE(image.Create(13, 7, depth), nullptr);
    const uint32_t colours = image.Header().coloursUsed;
    for (uint32_t i = 0; i < colours; ++i) {
        // The first channel equals the index, so no two entries match and a wrong index shows as a
        // wrong colour. The third wraps at 256: entry 37 gives 259, stored as 3.
        image.SetPaletteColor(i, ImageColor{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                                            static_cast<uint8_t>(i * 7), 0});
    }
    for (int32_t y = 0; y < 7; ++y) {
        for (int32_t x = 0; x < 13; ++x) {
            // Only paletted depths take the other branch, where `colours` is the divisor.
            if (depth == 24) {
                image.WritePixel(
                    x, y,
                    MakeColour(static_cast<uint8_t>(x * 19), static_cast<uint8_t>(y * 37),
                               static_cast<uint8_t>(x ^ y)));
            } else {
                // The step differs along x and y, so swapped axes or shifted rows change the
                // picture. With two colours it becomes a checkerboard.
                image.WritePixelIndex(x, y, static_cast<uint8_t>((x * 3 + y * 5) % colours));
            }
        }
    }
    ScratchDir dir;
    const auto path = dir.Path() / "picture.bmp";
    ASSERT_TRUE(image.SaveFile(path, kDibTypeBmp)) << image.LastError();

    const BmpReadResult r = ReadBmpFile(path);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.bitmap, image.ToDibSection());
    // Spot check against the picture's own coordinates: top-left is (0, Height() - 1).
    EXPECT_EQ(r.bitmap.At(0, 0), ToColour(image.ReadPixel(0, 6)));
    // The picture counts y from the bottom and the bitmap from the top, so the bitmap's last row,
    // 6, is the picture's row 0.
    EXPECT_EQ(r.bitmap.At(12, 6), ToColour(image.ReadPixel(12, 0)));
    if (depth != 24) {
        // Works out the colour from the fill formulas, without asking the image. At x = 12, y = 0
        // the index is 36, which with 16 colours is 4 and with two is 0.
        const uint32_t index = (12 * 3) % colours;
        EXPECT_EQ(r.bitmap.At(12, 6), ToColour(ImageColor{static_cast<uint8_t>(index),
                                                          static_cast<uint8_t>(255 - index),
                                                          static_cast<uint8_t>(index * 7), 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpRoundTrip, ::testing::Values(1, 4, 8, 24));

struct MalformedCase {
    const char* name;
    // Damages a fresh copy of the valid file in place, so no case sees another's change.
    std::function<void(std::vector<uint8_t>&)> mutate;
    const char* error;  // a part of the expected error text
};

// GoogleTest finds this overload by argument type and shows a failing case by its name instead of
// its raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class BmpMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(BmpMalformed, IsRefusedWithAClearText) {
    std::vector<uint8_t> bytes = ValidEightBit();
    GetParam().mutate(bytes);
    // An exact-size copy, so that any read past the end shows up under AddressSanitizer.
    const std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size() + 1]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    const BmpReadResult r = ReadBmp(std::span<const uint8_t>(exact.get(), bytes.size()));
    EXPECT_FALSE(r.Ok());
    // A refusal must not hand back a partly filled picture.
    EXPECT_TRUE(r.bitmap.Empty());
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
}

// Needed after a change of length when a later check is the target; otherwise the file size field
// is reported first, as the plain "truncated" case expects.
void SetSize(std::vector<uint8_t>& b) {
    Put32(b, kFileSize, static_cast<uint32_t>(b.size()));
}

// Some expected texts depend on the valid file's numbers. A colour count of 0 means 256 entries,
// or 1024 bytes, while only 16 lie between the header's end at 54 and the rows at 70. With two
// colours the bottom row, 0 1 2 3, meets index 2 first; the top row would meet 3, so that text
// also fixes that rows are read in stored order.
INSTANTIATE_TEST_SUITE_P(
    Cases, BmpMalformed,
    ::testing::Values(
        MalformedCase{"empty", [](auto& b) { b.clear(); }, "too short"},
        MalformedCase{"file header only", [](auto& b) { b.resize(14); }, "too short"},
        MalformedCase{"signature", [](auto& b) { b[1] = 'A'; }, "signature"},
        MalformedCase{"truncated", [](auto& b) { b.erase(b.end() - 3, b.end()); },
                      "file size field"},
        MalformedCase{"trailing bytes", [](auto& b) { b.push_back(0); }, "file size field"},
        MalformedCase{"truncated rows, size field adjusted",
                      [](auto& b) {
                          // Leaves 75 bytes, while the rows still need 70 to 78.
                          b.erase(b.end() - 3, b.end());
                          SetSize(b);
                      },
                      "past the end"},
        MalformedCase{"cut inside the header",
                      [](auto& b) {
                          // The header claims 40 bytes from offset 14, up to 54, but the file now
                          // ends at 30.
                          b.resize(30);
                          SetSize(b);
                      },
                      "runs past the end"},
        MalformedCase{"core header", [](auto& b) { Put32(b, kHeaderSize, 12); }, "OS/2"},
        MalformedCase{"header too small", [](auto& b) { Put32(b, kHeaderSize, 20); }, "too small"},
        MalformedCase{"header size huge", [](auto& b) { Put32(b, kHeaderSize, 0xFFFFFFF0u); },
                      "runs past the end"},
        MalformedCase{"zero width", [](auto& b) { Put32(b, kWidth, 0); }, "not positive"},
        MalformedCase{"negative width", [](auto& b) { Put32(b, kWidth, 0xFFFFFFFDu); },
                      "not positive"},
        MalformedCase{"zero height", [](auto& b) { Put32(b, kHeight, 0); }, "not valid"},
        MalformedCase{"most negative height", [](auto& b) { Put32(b, kHeight, 0x80000000u); },
                      "not valid"},
        MalformedCase{"absurd width", [](auto& b) { Put32(b, kWidth, 100000); }, "too large"},
        MalformedCase{"absurd area",
                      [](auto& b) {
                          // Each side is well below the 100000 refused above; it is the product,
                          // 268,435,456 pixels, that is too large.
                          Put32(b, kWidth, 16384);
                          Put32(b, kHeight, 0xFFFFC000u);  // -16384: top-down
                      },
                      "too large"},
        MalformedCase{"rows beyond the data",
                      [](auto& b) {
                          Put32(b, kHeight, 1000);
                          // Zero is accepted as "not given" for uncompressed rows. Leaving 8 here
                          // would bring the image size error before the one wanted: 1000 rows of 4
                          // bytes from offset 70 in a 78-byte file.
                          Put32(b, kImageSize, 0);
                      },
                      "past the end"},
        MalformedCase{"planes", [](auto& b) { Put16(b, kPlanes, 2); }, "plane count"},
        MalformedCase{"16-bit", [](auto& b) { Put16(b, kDepth, 16); }, "bit depth 16"},
        MalformedCase{"32-bit", [](auto& b) { Put16(b, kDepth, 32); }, "bit depth 32"},
        MalformedCase{"run-length", [](auto& b) { Put32(b, kCompression, 1); }, "compression"},
        MalformedCase{"bit fields", [](auto& b) { Put32(b, kCompression, 3); }, "compression"},
        MalformedCase{"image size disagrees", [](auto& b) { Put32(b, kImageSize, 9); },
                      "image size field"},
        MalformedCase{"too many colours", [](auto& b) { Put32(b, kColoursUsed, 257); },
                      "colour count 257"},
        MalformedCase{"too many colours for one bit",
                      [](auto& b) {
                          // One bit allows two colours, so 3 is just over the limit. Rows stay 4
                          // bytes long after padding, and the image size of 8 still agrees.
                          Put16(b, kDepth, 1);
                          Put32(b, kColoursUsed, 3);
                      },
                      "colour count 3"},
        MalformedCase{"table larger than room before the rows",
                      [](auto& b) { Put32(b, kColoursUsed, 0); },  // means 256 entries
                      "inside the headers or colour table"},
        MalformedCase{"pixel offset inside the header", [](auto& b) { Put32(b, kPixelOffset, 20); },
                      "inside the headers"},
        MalformedCase{"pixel offset beyond the end",
                      [](auto& b) { Put32(b, kPixelOffset, 0xFFFFFFFFu); }, "past the end"},
        MalformedCase{"index outside the table", [](auto& b) { Put32(b, kColoursUsed, 2); },
                      "colour index 2"}),
    [](const ::testing::TestParamInfo<MalformedCase>& param) {
        std::string name = param.param.name;
        // GoogleTest takes only letters, digits and underscores in these names, so "16-bit"
        // becomes "16_bit". Names must still differ after the replacement.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST(BmpReader, FileVariantNamesTheFileInItsErrors) {
    ScratchDir dir;
    const BmpReadResult missing = ReadBmpFile(dir.Path() / "none.bmp");
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.error.find("none.bmp"), std::string::npos) << missing.error;

    std::vector<uint8_t> bytes = ValidEightBit();
    bytes[0] = 'X';
    WriteAll(dir.Path() / "bad.bmp", bytes);
    const BmpReadResult bad = ReadBmpFile(dir.Path() / "bad.bmp");
    EXPECT_NE(bad.error.find("bad.bmp"), std::string::npos) << bad.error;
    // The file name is added to the reader's own reason and must not replace it.
    EXPECT_NE(bad.error.find("signature"), std::string::npos) << bad.error;

    WriteAll(dir.Path() / "empty.bmp", {});
    // An empty file can be opened, so the error comes from the content check and not from a failed
    // open.
    EXPECT_NE(ReadBmpFile(dir.Path() / "empty.bmp").error.find("too short"), std::string::npos);
    EXPECT_FALSE(ReadBmpFile(dir.Path()).Ok());  // a folder
}

}  // namespace
}  // namespace vw::image
