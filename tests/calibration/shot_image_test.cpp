// Loading screenshots: every kind of PNG a screenshot tool writes comes in as the same 24-bit
// pixels, BMP files go through the BMP reader, and malformed or oversized files are refused
// with a reason instead of a partial picture.
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calibration/shot_image.h"
#include "image/bmp_writer.h"
#include "platform/temp_folder.h"

namespace vw::calibration {
namespace {

// A PNG of any colour type and depth, rows given as raw bytes, written with libpng as a
// screenshot tool would.
struct RawPng {
    uint32_t width = 1;
    uint32_t height = 1;
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    std::vector<std::vector<uint8_t>> rows;
    std::vector<png_color> palette;
    std::vector<uint8_t> paletteAlpha;
    bool interlaced = false;
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

// What writing a test PNG changes, kept outside the frame that libpng's error jump leaves.
struct RawEncoding {
    const RawPng* raw = nullptr;
    png_infop info = nullptr;
    std::string bytes;
    std::vector<png_bytep> rows;
};

void WriteRaw(png_structp png, RawEncoding* e) {
    const RawPng& raw = *e->raw;
    png_set_write_fn(png, &e->bytes, AppendBytes, NoFlush);
    png_set_IHDR(png, e->info, raw.width, raw.height, raw.bitDepth, raw.colourType,
                 raw.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!raw.palette.empty())
        png_set_PLTE(png, e->info, raw.palette.data(), static_cast<int>(raw.palette.size()));
    if (!raw.paletteAlpha.empty())
        png_set_tRNS(png, e->info, raw.paletteAlpha.data(),
                     static_cast<int>(raw.paletteAlpha.size()), nullptr);
    png_write_info(png, e->info);
    for (const auto& r : raw.rows)
        e->rows.push_back(const_cast<png_bytep>(r.data()));
    png_write_image(png, e->rows.data());
    png_write_end(png, nullptr);
}

// Nothing in this frame changes after setjmp.
bool WriteRawGuarded(png_structp png, RawEncoding* e) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    WriteRaw(png, e);
    return true;
}

std::string Encode(const RawPng& raw) {
    RawEncoding e;
    e.raw = &raw;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    e.info = png_create_info_struct(png);
    const bool written = WriteRawGuarded(png, &e);
    png_destroy_write_struct(&png, &e.info);
    if (!written) {
        ADD_FAILURE() << "the test PNG could not be written";
        return {};
    }
    return e.bytes;
}

class ShotImage : public ::testing::Test {
  protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const auto path = folder_.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    platform::TempFolder folder_{"vw-shots"};
};

struct PngCase {
    const char* name;
    RawPng png;
    std::vector<Colour> expected;  // left to right, top to bottom
};

class PngConversion : public ShotImage, public ::testing::WithParamInterface<PngCase> {};

TEST_P(PngConversion, GivesTheSameRgbPixels) {
    const PngCase& c = GetParam();
    const ShotPicture shot = LoadShot(Write("shot.png", Encode(c.png)));
    ASSERT_TRUE(shot.Ok()) << shot.error;
    ASSERT_EQ(shot.bitmap.Width(), static_cast<int32_t>(c.png.width));
    ASSERT_EQ(shot.bitmap.Height(), static_cast<int32_t>(c.png.height));
    for (size_t i = 0; i < c.expected.size(); ++i) {
        const int32_t x = static_cast<int32_t>(i % c.png.width);
        const int32_t y = static_cast<int32_t>(i / c.png.width);
        EXPECT_EQ(shot.bitmap.At(x, y), c.expected[i]) << "pixel " << x << ", " << y;
    }
}

RawPng Png(uint32_t w, uint32_t h, int type, int depth, std::vector<std::vector<uint8_t>> rows) {
    RawPng p;
    p.width = w;
    p.height = h;
    p.colourType = type;
    p.bitDepth = depth;
    p.rows = std::move(rows);
    return p;
}

RawPng Paletted(int depth, std::vector<uint8_t> row, std::vector<uint8_t> alpha = {}) {
    RawPng p = Png(4, 1, PNG_COLOR_TYPE_PALETTE, depth, {std::move(row)});
    p.palette = {{10, 20, 30}, {200, 100, 50}, {0, 255, 0}, {255, 255, 255}};
    p.paletteAlpha = std::move(alpha);
    return p;
}

RawPng Interlaced() {
    // 9 x 9 so that every Adam7 pass holds pixels; each pixel's colour comes from its place.
    RawPng p = Png(9, 9, PNG_COLOR_TYPE_RGB, 8, {});
    p.interlaced = true;
    for (uint8_t y = 0; y < 9; ++y) {
        std::vector<uint8_t> row;
        for (uint8_t x = 0; x < 9; ++x)
            row.insert(row.end(), {static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 20), 7});
        p.rows.push_back(row);
    }
    return p;
}

std::vector<Colour> InterlacedColours() {
    std::vector<Colour> c;
    for (uint8_t y = 0; y < 9; ++y)
        for (uint8_t x = 0; x < 9; ++x)
            c.push_back(MakeColour(static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 20), 7));
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PngConversion,
    ::testing::Values(
        PngCase{"Rgb8",
                Png(2, 1, PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3, 250, 251, 252}}),
                {MakeColour(1, 2, 3), MakeColour(250, 251, 252)}},
        PngCase{"Rgb16KeepsTheHighBytes",
                Png(1, 1, PNG_COLOR_TYPE_RGB, 16, {{0xAB, 0xCD, 0x12, 0x34, 0xFF, 0x00}}),
                {MakeColour(0xAB, 0x12, 0xFF)}},
        PngCase{"Grey8",
                Png(2, 1, PNG_COLOR_TYPE_GRAY, 8, {{0x40, 0xFE}}),
                {MakeColour(0x40, 0x40, 0x40), MakeColour(0xFE, 0xFE, 0xFE)}},
        PngCase{"Grey16",
                Png(1, 1, PNG_COLOR_TYPE_GRAY, 16, {{0x9A, 0x01}}),
                {MakeColour(0x9A, 0x9A, 0x9A)}},
        PngCase{"Grey1",
                Png(3, 1, PNG_COLOR_TYPE_GRAY, 1, {{0b10100000}}),
                {MakeColour(255, 255, 255), 0, MakeColour(255, 255, 255)}},
        PngCase{"GreyAlphaOnBlack",
                Png(2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{200, 255, 200, 0}}),
                {MakeColour(200, 200, 200), 0}},
        PngCase{"RgbaOnBlack",
                Png(3, 1, PNG_COLOR_TYPE_RGBA, 8,
                    {{10, 20, 30, 255, 200, 100, 50, 0, 255, 255, 255, 128}}),
                {MakeColour(10, 20, 30), 0, MakeColour(128, 128, 128)}},
        PngCase{"Palette8",
                Paletted(8, {1, 0, 3, 2}),
                {MakeColour(200, 100, 50), MakeColour(10, 20, 30), MakeColour(255, 255, 255),
                 MakeColour(0, 255, 0)}},
        PngCase{"Palette2",
                Paletted(2, {0b01001110}),
                {MakeColour(200, 100, 50), MakeColour(10, 20, 30), MakeColour(255, 255, 255),
                 MakeColour(0, 255, 0)}},
        PngCase{"PaletteWithTransparency",
                Paletted(8, {1, 0, 3, 2}, {255, 0}),
                {0, MakeColour(10, 20, 30), MakeColour(255, 255, 255), MakeColour(0, 255, 0)}},
        PngCase{"Interlaced", Interlaced(), InterlacedColours()}),
    [](const auto& test) { return std::string(test.param.name); });

Bitmap Pattern(int32_t w, int32_t h) {
    Bitmap b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            b.Set(x, y,
                  MakeColour(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11),
                             static_cast<uint8_t>((x ^ y) * 3)));
    return b;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::string bytes(static_cast<size_t>(std::filesystem::file_size(file)), '\0');
    std::ifstream(file, std::ios::binary)
        .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

TEST_F(ShotImage, SavedPngLoadsBackToTheSamePixelsAndBytes) {
    const Bitmap picture = Pattern(37, 23);
    const auto file = folder_.path() / "capture.png";
    std::string error;
    ASSERT_TRUE(SavePng(picture, file, &error)) << error;
    const ShotPicture shot = LoadShot(file);
    ASSERT_TRUE(shot.Ok()) << shot.error;
    EXPECT_EQ(shot.bitmap, picture);

    // The same picture gives the same file, and saving replaces an older file whole.
    const std::string bytes = ReadAll(file);
    ASSERT_TRUE(SavePng(Pattern(3, 2), file, &error)) << error;
    ASSERT_TRUE(SavePng(picture, file, &error)) << error;
    EXPECT_EQ(ReadAll(file), bytes);

    EXPECT_FALSE(SavePng(Bitmap(), folder_.path() / "empty.png", &error));
    EXPECT_EQ(error, "the picture is empty");
    EXPECT_FALSE(SavePng(picture, folder_.path(), &error));
}

TEST_F(ShotImage, BmpShotsGoThroughTheBmpReader) {
    const Bitmap picture = Pattern(5, 4);
    const ShotPicture shot = LoadShot(Write("shot.bmp", image::WriteBmp(picture)));
    ASSERT_TRUE(shot.Ok()) << shot.error;
    EXPECT_EQ(shot.bitmap, picture);

    std::string truncated = image::WriteBmp(picture);
    truncated.resize(truncated.size() - 5);
    const ShotPicture bad = LoadShot(Write("bad.bmp", truncated));
    EXPECT_FALSE(bad.Ok());
    EXPECT_TRUE(bad.bitmap.Empty());
}

TEST_F(ShotImage, MalformedFilesAreRefusedWithAReason) {
    const std::string good = Encode(Png(2, 1, PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3, 4, 5, 6}}));
    ASSERT_FALSE(good.empty());
    std::string badCrc = good;
    badCrc[29] ^= 0x01;  // the last byte of the header chunk's checksum
    std::string wrongSize = good;
    wrongSize[16 + 3] = 0;  // width 0
    RawPng huge = Png(20000, 1, PNG_COLOR_TYPE_GRAY, 1, {std::vector<uint8_t>(2500)});
    RawPng tooMany = Png(16384, 4097, PNG_COLOR_TYPE_GRAY, 1, {});
    tooMany.rows.assign(4097, std::vector<uint8_t>(2048));

    const std::vector<std::pair<std::string, std::string>> cases = {
        {"truncated", good.substr(0, good.size() - 20)},
        {"header only", good.substr(0, 8)},
        {"bad checksum", badCrc},
        {"zero width", wrongSize},
        {"too wide", Encode(huge)},
        {"too many pixels", Encode(tooMany)},
        {"not a picture", "GIF89a..."},
        {"empty", ""},
    };
    for (const auto& [name, bytes] : cases) {
        const ShotPicture shot = LoadShot(Write("bad.png", bytes));
        EXPECT_FALSE(shot.Ok()) << name;
        EXPECT_FALSE(shot.error.empty()) << name;
        EXPECT_TRUE(shot.bitmap.Empty()) << name;
    }
    EXPECT_EQ(LoadShot(Write("x.gif", "GIF89a")).error, "it is neither a PNG nor a BMP picture");
    EXPECT_EQ(LoadShot(folder_.path()).error, "it is a folder, not a picture");
    EXPECT_FALSE(LoadShot(folder_.path() / "missing.png").Ok());
}

}  // namespace
}  // namespace vw::calibration
