/*
 * Checks the bytes that come out when a picture is written as BMP, and what is left behind when
 * writing fails. The first tests drive DibImage: Create makes the block, WritePixel fills it, and
 * Encode or SaveFile sends it to a stream or a path. The later ones drive the free functions
 * WriteBmp and WriteBmpFile, holding their output against the DibImage encoder and the reader.
 * Encoded and Bytes turn results into byte vectors so they compare directly. Files are made in a
 * ScratchDir local to the test; the exceptions are the devices /dev/full and /dev/null.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "image/bmp_reader.h"
#include "image/bmp_writer.h"
#include "image/dib_image.h"
#include "image_test_files.h"
#include "test_pictures.h"

namespace vw::image {
namespace {

using vw::testing::ReadAll;
using vw::testing::ScratchDir;
using vw::testing::WriteAll;
namespace fs = std::filesystem;

// Runs Encode into a string stream. A failed Encode is reported with EXPECT, so the caller still
// gets whatever bytes were written and its own comparison runs too.
std::vector<uint8_t> Encoded(DibImage& image) {
    std::ostringstream out;
    DibIOFile sink(out);
    EXPECT_TRUE(image.Encode(&sink, kDibTypeBmp)) << image.LastError();
    const std::string s = out.str();
    return std::vector<uint8_t>(s.begin(), s.end());
}

// A sink that accepts a given number of Write calls and then fails.
class FailingSink : public DibFile {
  public:
    explicit FailingSink(int okCalls) : okCalls_(okCalls) {}
    size_t Write(const void*, size_t, size_t itemCount) override {
        // Returning 0 items instead of itemCount is how the sink signals failure. The counter
        // drops on each call, so with okCalls 1 the first call passes and later ones fail.
        return okCalls_-- > 0 ? itemCount : 0;
    }

  private:
    int okCalls_;
};

TEST(BmpWriter, TenByFive24BitImageIsWrittenByteForByte) {
    DibImage image;
    ASSERT_NE(image.Create(10, 5, 24), nullptr);
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 10; ++x) {
            // The three channels get different values, so swapped colours or rows would show: x 9,
            // y 4 gives red 90, green 80, blue 14.
            image.WritePixel(x, y,
                             MakeColour(static_cast<uint8_t>(10 * x), static_cast<uint8_t>(20 * y),
                                        static_cast<uint8_t>(x + y + 1)));
        }
    }
    std::vector<uint8_t> expected = {
        'B',  'M',  214, 0, 0,    0,  // file size 14 + 40 + 160
        0,    0,    0,   0,           // reserved
        54,   0,    0,   0,           // pixel offset
        40,   0,    0,   0, 10,   0,    0, 0, 5, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,  // uncompressed
        160,  0,    0,   0,                    // image size: stride 32 x 5
        0xC4, 0x0E, 0,   0, 0xC4, 0x0E, 0, 0,  // 3780 pixels per metre
        0,    0,    0,   0, 0,    0,    0, 0,  // colours used, important
    };
    // Bottom row first, blue-green-red, two zero pad bytes per row.
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 10; ++x) {
            expected.insert(expected.end(),
                            {static_cast<uint8_t>(x + y + 1), static_cast<uint8_t>(20 * y),
                             static_cast<uint8_t>(10 * x)});
        }
        expected.insert(expected.end(), {0, 0});
    }
    // Guards the hand-built expectation itself: 54 header bytes plus 5 rows of 30 colour and 2 pad
    // bytes make 214.
    ASSERT_EQ(expected.size(), 214u);
    EXPECT_EQ(Encoded(image), expected);

    ScratchDir dir;
    const auto path = dir.Path() / "rank.bmp";
    ASSERT_TRUE(image.SaveFile(path, kDibTypeBmp)) << image.LastError();
    EXPECT_EQ(ReadAll(path), expected);
}

TEST(BmpWriter, OneBitImageCarriesColourTableAndPackedRows) {
    DibImage image;
    ASSERT_NE(image.Create(3, 2, 1), nullptr);
    // ImageColor lists blue, green, red, reserved, while MakeColour takes red first, so this entry
    // equals the colour written below. Entry 0 stays zero from Create.
    image.SetPaletteColor(1, ImageColor{0x10, 0x20, 0x30, 0});
    // The leftmost pixel is the highest bit. Row 0 sets x 0 and 2, 0x80 + 0x20 = 0xA0; row 1 sets
    // x 1 and 2, 0x40 + 0x20 = 0x60.
    for (auto [x, y] : {std::pair{0, 0}, {2, 0}, {1, 1}, {2, 1}}) {
        image.WritePixel(x, y, MakeColour(0x30, 0x20, 0x10));
    }
    // Three one-bit pixels need one byte, padded to a stride of 4, so two rows take 8 bytes and
    // the file 62 + 8 = 70.
    const std::vector<uint8_t> expected = {
        'B',  'M', 70, 0, 0, 0, 0, 0, 0,    0,    62, 0, 0,    0,  // 14 + 40 + 2 entries x 4
        40,   0,   0,  0, 3, 0, 0, 0, 2,    0,    0,  0, 1,    0,    1,    0,
        0,    0,   0,  0, 8, 0, 0, 0, 0xC4, 0x0E, 0,  0, 0xC4, 0x0E, 0,    0,
        2,    0,   0,  0, 0, 0, 0, 0, 0,    0,    0,  0, 0x10, 0x20, 0x30, 0,  // colour table
        0xA0, 0,   0,  0,                                                      // bottom row: 1 0 1
        0x60, 0,   0,  0,                                                      // top row:    0 1 1
    };
    EXPECT_EQ(Encoded(image), expected);
}

TEST(BmpWriter, FileAlwaysCarriesTheImagesOwnHeader) {
    DibImage image;
    uint8_t* block = image.Create(1, 1, 24);
    ASSERT_NE(block, nullptr);
    const std::vector<uint8_t> clean = Encoded(image);
    // Overwrites just the 40 header bytes at the start of the block; the pixel data behind them is
    // unchanged, so equal output means the header was not copied from here.
    std::fill(block, block + 40, 0xEE);  // whatever someone left in the block
    EXPECT_EQ(Encoded(image), clean);
}

TEST(BmpWriter, EncodeFailuresLeaveTheirText) {
    DibImage image;
    std::ostringstream out;
    DibIOFile sink(out);
    EXPECT_FALSE(image.Encode(&sink, kDibTypeBmp));
    EXPECT_EQ(image.LastError(), "null image!!!");

    ASSERT_NE(image.Create(2, 2, 24), nullptr);
    // The image now has a block, so the missing sink is the one thing left to refuse.
    EXPECT_FALSE(image.Encode(nullptr, kDibTypeBmp));
    EXPECT_EQ(image.LastError(), "null file handler");
    EXPECT_FALSE(image.Encode(&sink, 2));
    EXPECT_EQ(image.LastError(), "Encode: Unknown format");
    // The sink was valid in two of the three refusals, so an empty stream shows they came before
    // the first write.
    EXPECT_TRUE(out.str().empty());

    // With 1 the first write succeeds and a later one must fail, which covers an output cut off
    // partway.
    for (int okCalls : {0, 1}) {
        FailingSink failing(okCalls);
        EXPECT_FALSE(image.Encode(&failing, kDibTypeBmp)) << okCalls;
        EXPECT_EQ(image.LastError(), "Encode: write failed");
    }
}

TEST(BmpWriter, SaveFileLeavesAnEmptyFileWhenEncodingFails) {
    ScratchDir dir;
    const auto path = dir.Path() / "out.bmp";

    DibImage empty;
    // SaveFile opens the path before it encodes, so even an image without a block leaves a file of
    // length zero.
    EXPECT_FALSE(empty.SaveFile(path, kDibTypeBmp));
    EXPECT_EQ(empty.LastError(), "null image!!!");
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);

    DibImage image;
    ASSERT_NE(image.Create(2, 2, 24), nullptr);
    ASSERT_TRUE(image.SaveFile(path, kDibTypeBmp));
    // Makes sure there is content to lose before the refused save below.
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    EXPECT_FALSE(image.SaveFile(path, 2));  // truncates what was there
    EXPECT_EQ(image.LastError(), "Encode: Unknown format");
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST(BmpWriter, SaveFileThatCannotOpenKeepsTheErrorText) {
    ScratchDir dir;
    DibImage image;
    ASSERT_NE(image.Create(2, 2, 24), nullptr);
    // Plants a known error text. Both saves below fail at opening, before Encode could set another
    // one, so this text must survive.
    ASSERT_FALSE(image.Encode(nullptr, kDibTypeBmp));
    EXPECT_FALSE(image.SaveFile(dir.Path() / "missing" / "out.bmp", kDibTypeBmp));
    EXPECT_FALSE(image.SaveFile(dir.Path(), kDibTypeBmp));  // a folder
    EXPECT_EQ(image.LastError(), "null file handler");
}

TEST(BmpWriter, SaveFileReportsAFailedWrite) {
    // On Linux this device accepts an open but fails writes as if the disk were full.
    const std::filesystem::path full = "/dev/full";
    if (!std::filesystem::exists(full)) {
        GTEST_SKIP() << "no /dev/full here";
    }
    DibImage image;
    ASSERT_NE(image.Create(4, 4, 24), nullptr);
    EXPECT_FALSE(image.SaveFile(full, kDibTypeBmp));
    EXPECT_FALSE(image.LastError().empty());
}

// Where char is signed, a byte such as 0xC4 is held as -60; converting to uint8_t brings it back
// to 196.
std::vector<uint8_t> Bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

TEST(WriteBmp, GivesTheEncodersBytesWhichReadBackAsThePicture) {
    // Widths 1 to 5 cover every amount of row padding.
    for (int32_t w = 1; w <= 5; ++w) {
        for (int32_t h : {1, 3}) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
            // The last argument differs for each size, from 11 for 1 x 1 to 53 for 5 x 3.
            const Bitmap picture = testing::Pattern(w, h, static_cast<uint32_t>(10 * w + h));
            std::string error;
            const std::string bytes = WriteBmp(picture, &error);
            ASSERT_FALSE(bytes.empty()) << error;
            DibImage image;
            ASSERT_TRUE(image.LoadFromBitmap(picture));
            EXPECT_EQ(Bytes(bytes), Encoded(image));
            // Matching the encoder would not reveal a mistake both share, so the bytes must also
            // read back as the same picture.
            const BmpReadResult back = ReadBmp(Bytes(bytes));
            ASSERT_TRUE(back.Ok()) << back.error;
            EXPECT_EQ(back.bitmap, picture);
        }
    }
}

TEST(WriteBmp, AnEmptyPictureGivesNoBytesButAReason) {
    std::string error;
    EXPECT_TRUE(WriteBmp(Bitmap(), &error).empty());
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(WriteBmp(Bitmap()).empty());
}

TEST(WriteBmpFile, WritesANewFileAndReplacesAnOldOneWhole) {
    ScratchDir dir;
    const fs::path path = dir.Path() / "picture.bmp";
    const Bitmap big = testing::Pattern(9, 7, 1);
    const Bitmap small = testing::Pattern(2, 1, 2);
    std::string error;

    ASSERT_TRUE(WriteBmpFile(big, path, &error)) << error;
    EXPECT_EQ(ReadAll(path), Bytes(WriteBmp(big)));
    // A longer file keeps no tail, a shorter one is grown.
    ASSERT_TRUE(WriteBmpFile(small, path, &error)) << error;
    // The file shrinks from 250 bytes (54 + 7 rows of 28) to 62 (54 + one row of 8), so leftovers
    // would break the comparison.
    EXPECT_EQ(ReadAll(path), Bytes(WriteBmp(small)));
    WriteAll(path, {'x'});
    ASSERT_TRUE(WriteBmpFile(big, path, &error)) << error;
    EXPECT_EQ(ReadAll(path), Bytes(WriteBmp(big)));
}

TEST(WriteBmpFile, RefusesAnythingButARegularFileAndLeavesItAsItWas) {
    ScratchDir dir;
    const fs::path target = dir.Path() / "target.txt";
    WriteAll(target, {'k', 'e', 'e', 'p'});
    // This link leads to a regular file, so a check that followed links would accept it and
    // overwrite the target.
    const fs::path link = dir.Path() / "link.bmp";
    fs::create_symlink(target, link);
    const fs::path dangling = dir.Path() / "dangling.bmp";
    fs::create_symlink(dir.Path() / "nowhere.bmp", dangling);
    const fs::path folder = dir.Path() / "folder.bmp";
    fs::create_directory(folder);
    const fs::path fifo = dir.Path() / "fifo.bmp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    struct Case {
        fs::path path;
        // Type of the entry before the call, and the type it must still have afterwards.
        fs::file_type kind;
    };
    std::vector<Case> cases = {{link, fs::file_type::symlink},
                               {dangling, fs::file_type::symlink},
                               {folder, fs::file_type::directory},
                               {fifo, fs::file_type::fifo}};
    // Only root could harm /dev/null, and only root is not asked to write it.
    if (::geteuid() != 0 && fs::exists("/dev/null"))
        cases.push_back({"/dev/null", fs::file_type::character});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        // A FIFO without a reader would block an ordinary open for ever.
        EXPECT_FALSE(WriteBmpFile(testing::Pattern(3, 3, 3), c.path, &error));
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        // symlink_status looks at the link itself, so a link swapped for a regular file would be
        // noticed.
        EXPECT_EQ(fs::symlink_status(c.path).type(), c.kind);
    }
    EXPECT_EQ(ReadAll(target), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
    // Opening the dangling link for writing could have created its target.
    EXPECT_FALSE(fs::exists(dir.Path() / "nowhere.bmp"));
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(WriteBmpFile, ReportsWhatCannotBeWritten) {
    ScratchDir dir;
    std::string error;
    EXPECT_FALSE(WriteBmpFile(testing::Pattern(2, 2, 4), dir.Path() / "missing" / "a.bmp", &error));
    EXPECT_FALSE(error.empty());

    // Otherwise the message from the first failure could satisfy the second check.
    error.clear();
    const fs::path path = dir.Path() / "empty.bmp";
    EXPECT_FALSE(WriteBmpFile(Bitmap(), path, &error));
    EXPECT_FALSE(error.empty());
    // Unlike DibImage::SaveFile, a picture that cannot be encoded leaves no empty file behind.
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace vw::image
