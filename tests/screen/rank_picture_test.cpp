// The player's rank picture: replaced on the rank screen from whichever side shows it, saved
// when the reader ends and loaded when the next one starts; a file that is not a small BMP
// picture is ignored.
#include <gtest/gtest.h>

#include <fstream>

#include "image/pixel_ops.h"
#include "reading_fixture.h"
#include "screen/rank_picture.h"

namespace vw::screen {
namespace {

using table::Screen;

class RankPictureTest : public testing::ReadingTest {};

TEST_F(RankPictureTest, TheRankScreenReplacesThePictureFromTheSideThatShowsIt) {
    int repaints = 0;
    screen->SetRankPictureListener([&] { ++repaints; });
    EXPECT_TRUE(screen->pictures().rankImage.Empty());

    ShowAndRead(table::SampleView(Screen::Rank, 0));
    const Bitmap right = shown.Crop(AtOrigin(layout::kRankPictureRight));
    EXPECT_EQ(screen->pictures().rankImage, right);
    EXPECT_EQ(right.Width(), 62);
    EXPECT_EQ(right.Height(), 16);
    EXPECT_EQ(repaints, 1);

    table::TableView left = table::SampleView(Screen::Rank, 1);
    left.playerRank = 12;
    ShowAndRead(left);
    EXPECT_EQ(screen->pictures().rankImage, shown.Crop(AtOrigin(layout::kRankPictureLeft)));
    EXPECT_NE(screen->pictures().rankImage, right);
    EXPECT_EQ(repaints, 2);

    // Other screens leave it alone.
    ShowAndRead(table::SampleView(Screen::Popup, 0));
    EXPECT_EQ(repaints, 2);
    EXPECT_FALSE(screen->pictures().rankImage.Empty());
}

TEST_F(RankPictureTest, ThePictureOutlivesTheReader) {
    ShowAndRead(table::SampleView(Screen::Rank, 0));
    const Bitmap seen = screen->pictures().rankImage;
    screen.reset();
    ASSERT_TRUE(std::filesystem::exists(rankFile));
    screen = MakeScreen();
    EXPECT_EQ(screen->pictures().rankImage, seen);
    EXPECT_EQ(screen->rankFile(), rankFile);
}

TEST_F(RankPictureTest, WithoutAPictureNoFileIsWritten) {
    ShowAndRead(table::SampleView(Screen::Hand, 0));
    screen.reset();
    EXPECT_FALSE(std::filesystem::exists(rankFile));
}

TEST_F(RankPictureTest, AFileThatIsNotASmallBmpPictureIsIgnored) {
    const auto write = [&](const std::string& bytes) {
        std::ofstream(rankFile, std::ios::binary) << bytes;
    };
    write("BM this is not a picture");
    EXPECT_TRUE(LoadRankPicture(rankFile).Empty());
    write("");
    EXPECT_TRUE(LoadRankPicture(rankFile).Empty());
    // A picture over the size limit, though a valid BMP file.
    ASSERT_TRUE(image::SaveBitmapFile(Bitmap(kMaxRankPictureSide + 1, 2), rankFile));
    EXPECT_TRUE(LoadRankPicture(rankFile).Empty());
    // A file over the byte limit is not even read.
    write(std::string(kMaxRankFileBytes + 1, 'B'));
    EXPECT_TRUE(LoadRankPicture(rankFile).Empty());
    std::filesystem::remove(rankFile);
    // A folder of that name.
    std::filesystem::create_directory(rankFile);
    EXPECT_TRUE(LoadRankPicture(rankFile).Empty());
    std::filesystem::remove(rankFile);

    write("garbage");
    screen = MakeScreen();
    EXPECT_TRUE(screen->pictures().rankImage.Empty());
}

TEST_F(RankPictureTest, SavingCreatesTheFolderAndAnUnwritablePlaceIsQuiet) {
    const std::filesystem::path folder =
        rankFile.parent_path() / (rankFile.stem().string() + "_dir");
    std::filesystem::remove_all(folder);
    const Bitmap picture(62, 16, MakeColour(1, 2, 3));
    EXPECT_TRUE(SaveRankPicture(picture, folder / "rank.bmp"));
    EXPECT_EQ(LoadRankPicture(folder / "rank.bmp"), picture);
    std::filesystem::remove_all(folder);

    EXPECT_FALSE(SaveRankPicture(picture, "/proc/velloway-no-such/rank.bmp"));
    EXPECT_FALSE(SaveRankPicture(Bitmap(), folder / "rank.bmp"));
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace vw::screen
