// The table behind the page: pictures made on every change and only then, the page's clicks
// and zoom reports, and the waits of the requests for a new picture.
#include "served_table.h"

#include <gtest/gtest.h>

#include <thread>

#include "table_fixture.h"

namespace vw::table_server {
namespace {

using namespace testing;
using Kind = platform::MouseInput::Kind;
using std::chrono::milliseconds;

constexpr platform::Size kSize{1100, 764};

class ServedTableTest : public ::testing::Test {
  protected:
    std::ostringstream log;
    ServedTable table{table::TableOptions{}, ServedPage(), kSize, &log};
};

TEST_F(ServedTableTest, FirstPictureIsThePageWithTheGameAtItsPlaceAndNoToolbar) {
    const Frame f = table.Current();
    EXPECT_EQ(f.version, 1u);
    const Bitmap picture = Decode(*f.bmp);
    table::PracticeTable reference({}, ServedPage(), nullptr);
    EXPECT_EQ(picture, reference.Render(kSize.width, kSize.height));
    // The page's own top band starts at the first row: no toolbar of the table's own window.
    EXPECT_EQ(picture.At(5, 0), MakeColour(214, 228, 246));
}

TEST_F(ServedTableTest, ClickOnAButtonActsAndMakesANewPicture) {
    const Point start = StartButton();
    table.Mouse(Kind::LeftDown, start);
    EXPECT_FALSE(table.WaitNewer(1, milliseconds(0)).has_value());  // pressed, not released
    table.Mouse(Kind::LeftUp, start);
    const std::optional<Frame> next = table.WaitNewer(1, milliseconds(0));
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->version, 2u);
    // The same click on a table of its own draws the same picture: the hand screen.
    table::PracticeTable reference({}, ServedPage(), nullptr);
    reference.LeftDown(start);
    reference.LeftUp(start);
    EXPECT_EQ(Decode(*next->bmp), reference.Render(kSize.width, kSize.height));
    EXPECT_EQ(Count(log.str(), "\"name\":\"start\""), 1u);
    EXPECT_EQ(Count(log.str(), "\"from\":1,\"to\":7"), 1u);
}

TEST_F(ServedTableTest, OtherButtonsAndMissesLeaveThePictureAlone) {
    const Point start = StartButton();
    table.Mouse(Kind::RightDown, start);
    table.Mouse(Kind::RightUp, start);
    table.Mouse(Kind::MiddleDown, start);
    table.Mouse(Kind::MiddleUp, start);
    table.Mouse(Kind::LeftDown, {5, 5});  // the page beside the game
    table.Mouse(Kind::LeftUp, {5, 5});
    table.SetTime(1000);
    EXPECT_EQ(table.Current().version, 1u);
    EXPECT_EQ(Count(log.str(), "\"name\":\"start\""), 0u);
    EXPECT_EQ(Count(log.str(), "\"event\":\"miss\""), 1u);
}

// With --hover the pointer's moves light the button under it in a new picture, and its
// leaving puts the plain one back; without it a move changes nothing.
TEST(ServedTableHover, MovesLightTheButtonUnderThePointerOnlyWithHover) {
    for (const bool hover : {false, true}) {
        SCOPED_TRACE(hover);
        table::TableOptions options;
        options.hover = hover;
        ServedTable served(options, ServedPage(), kSize, nullptr);
        const Bitmap plain = Decode(*served.Current().bmp);
        served.Mouse(Kind::Move, StartButton());
        const std::optional<Frame> lit = served.WaitNewer(1, milliseconds(0));
        if (!hover) {
            EXPECT_FALSE(lit.has_value());
            continue;
        }
        ASSERT_TRUE(lit.has_value());
        EXPECT_NE(Decode(*lit->bmp), plain);
        served.PointerLeft();
        const std::optional<Frame> back = served.WaitNewer(lit->version, milliseconds(0));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(Decode(*back->bmp), plain);
    }
}

TEST_F(ServedTableTest, ZoomReportsAreLoggedOnChangeAndNeverScaleThePicture) {
    table.SetTime(250);
    table.ReportZoom(100);  // where it starts: nothing to log
    table.ReportZoom(110);
    table.ReportZoom(110);
    table.ReportZoom(100);
    EXPECT_EQ(log.str(),
              "{\"t\":250,\"event\":\"zoom\",\"percent\":110}\n"
              "{\"t\":250,\"event\":\"zoom\",\"percent\":100}\n");
    EXPECT_EQ(table.Current().version, 1u);
}

TEST_F(ServedTableTest, WaitingRequestsWakeOnANewPictureOrOnClose) {
    std::optional<Frame> seen;
    std::thread waiter([&] { seen = table.WaitNewer(1, std::chrono::hours(1)); });
    const Point start = StartButton();
    table.Mouse(Kind::LeftDown, start);
    table.Mouse(Kind::LeftUp, start);
    waiter.join();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->version, 2u);

    std::thread closed([&] { seen = table.WaitNewer(2, std::chrono::hours(1)); });
    table.Close();
    closed.join();
    EXPECT_FALSE(seen.has_value());
    EXPECT_FALSE(table.WaitNewer(0, std::chrono::hours(1)).has_value());
}

}  // namespace
}  // namespace vw::table_server
