// Clicking like a person: random points inside the target, swapped buttons, the pointer put
// back, nothing sent to a window that has gone; and the random numbers behind it.
#include "desktop/mouse_input.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/input.h"
#include "sim_world.h"

namespace vw::desktop {
namespace {

using platform::MouseInput;
using platform::sim::LogEntry;
using Kind = MouseInput::Kind;

// Drives the click, pointer and random-number functions against a simulated desktop and judges
// them by its log, whose mouse entries carry kind, target, tick and cursor position. The fixture
// opens one window with its corner at (200, 100), parks the pointer outside it at (5, 6) and then
// empties the log, so a test starts with no entries. Entries add up, so a fixture test that acts
// again either clears the log first or reads just the last entry. The RandomBelow and RandomSource
// tests do without the fixture and its window.
class MouseInputTest : public ::testing::Test {
  protected:
    MouseInputTest() {
        window = world.Open("Game", "firefox", {200, 100, 1000, 700});
        world.desktop.SetCursor({5, 6});
        world.desktop.ClearLog();
    }

    // Keeps the log's order and drops the other kinds of entry, so tests can index the steps of a
    // click directly. The result is a copy and stays valid after ClearLog.
    std::vector<LogEntry> Mouse() const {
        std::vector<LogEntry> out;
        for (const LogEntry& e : world.desktop.Log())
            if (e.kind == LogEntry::Kind::Mouse)
                out.push_back(e);
        return out;
    }

    testing::SimWorld world;
    // The seed is fixed and gtest builds a new fixture for each test, so the drawn points repeat
    // from run to run; a check such as "every column was hit" cannot fail by chance.
    RandomSource random{42};
    WindowId window = kNoWindow;
};

TEST_F(MouseInputTest, ClicksLandInsideTheRectangleAndThePointerComesBack) {
    // Right and bottom are exclusive for a click: 10 to 16 allows the columns 10 to 15, six
    // values, and 20 to 26 likewise six rows.
    const Rect target{10, 20, 16, 26};
    std::set<int32_t> xs, ys;
    for (int i = 0; i < 200; ++i) {
        world.desktop.ClearLog();
        ASSERT_TRUE(ClickInRect(world.desktop, world.clock, random, window, target, {}));
        const auto log = Mouse();
        ASSERT_EQ(log.size(), 4u);
        EXPECT_EQ(log[0].mouse.kind, Kind::Move);
        EXPECT_EQ(log[1].mouse.kind, Kind::LeftDown);
        EXPECT_EQ(log[2].mouse.kind, Kind::LeftUp);
        EXPECT_EQ(log[3].mouse.kind, Kind::Move);
        // The log holds screen positions; taking off the window's corner (200, 100) gives window
        // coordinates, in which the target is stated. A press logged at (213, 122) is (13, 22) in
        // the window.
        const Point at{log[1].cursor.x - 200, log[1].cursor.y - 100};
        EXPECT_GE(at.x, 10);
        EXPECT_LE(at.x, 15);
        EXPECT_GE(at.y, 20);
        EXPECT_LE(at.y, 25);
        xs.insert(at.x);
        ys.insert(at.y);
        EXPECT_EQ(log[1].target, window);
        // 50 ms before the press, 8 to 15 ms held, 50 ms before the pointer goes back.
        EXPECT_EQ(log[1].tick - log[0].tick, 50u);
        EXPECT_GE(log[2].tick - log[1].tick, 8u);
        EXPECT_LE(log[2].tick - log[1].tick, 15u);
        EXPECT_EQ(log[3].tick - log[2].tick, 50u);
        EXPECT_EQ(world.desktop.CursorPos(), (Point{5, 6}));
    }
    // Every column and row of the range is reached.
    EXPECT_EQ(xs.size(), 6u);
    EXPECT_EQ(ys.size(), 6u);
}

TEST_F(MouseInputTest, SwappedButtonsSendTheRightButtonAndWatchIt) {
    world.desktop.SetButtonsSwapped(true);
    // The button is left at its default, so the swap alone turns the presses into right ones. The
    // double click adds a second down and up between the same two pointer moves.
    ClickOptions o;
    o.doubleClick = true;
    ASSERT_TRUE(ClickInRect(world.desktop, world.clock, random, window, {10, 10, 20, 20}, o));
    std::vector<Kind> kinds;
    for (const LogEntry& e : Mouse())
        kinds.push_back(e.mouse.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Move, Kind::RightDown, Kind::RightUp, Kind::RightDown,
                                        Kind::RightUp, Kind::Move}));

    // Key states are those of the physical buttons. With the swap on, a held left button does not
    // count as the primary one; a held right button does.
    world.desktop.SetKeyState(platform::kVkLeftButton, true);
    EXPECT_FALSE(IsPrimaryButtonDown(world.desktop));
    world.desktop.SetKeyState(platform::kVkRightButton, true);
    EXPECT_TRUE(IsPrimaryButtonDown(world.desktop));
    world.desktop.SetButtonsSwapped(false);
    world.desktop.SetKeyState(platform::kVkRightButton, false);
    // The left button is still held from the first SetKeyState, so with the swap off it counts as
    // primary again.
    EXPECT_TRUE(IsPrimaryButtonDown(world.desktop));

    // The middle button is unaffected by the swap, and without restoreCursor the closing move is
    // missing: three entries instead of four.
    world.desktop.ClearLog();
    o.button = MouseButton::Middle;
    o.doubleClick = false;
    o.restoreCursor = false;
    world.desktop.SetButtonsSwapped(true);
    ASSERT_TRUE(ClickInRect(world.desktop, world.clock, random, window, {10, 10, 20, 20}, o));
    kinds.clear();
    for (const LogEntry& e : Mouse())
        kinds.push_back(e.mouse.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Move, Kind::MiddleDown, Kind::MiddleUp}));
}

TEST_F(MouseInputTest, ARectangleWithoutWidthOrHeightIsClickedOnItsEdge) {
    // No width, no height, and neither. An exclusive right edge would leave no column here, so the
    // left edge itself is used: for 30 to 30 the upper bound is max(30, 29) = 30, and x must be
    // exactly 30.
    for (const Rect r : {Rect{30, 40, 30, 50}, Rect{30, 40, 35, 40}, Rect{30, 40, 30, 40}}) {
        world.desktop.ClearLog();
        ASSERT_TRUE(ClickInRect(world.desktop, world.clock, random, window, r, {}));
        const Point at{Mouse()[1].cursor.x - 200, Mouse()[1].cursor.y - 100};
        EXPECT_GE(at.x, r.left);
        EXPECT_LE(at.x, std::max(r.left, r.right - 1));
        EXPECT_GE(at.y, r.top);
        EXPECT_LE(at.y, std::max(r.top, r.bottom - 1));
    }
}

TEST_F(MouseInputTest, AWindowThatIsGoneGetsNoInput) {
    world.desktop.RemoveWindow(window);
    EXPECT_FALSE(ClickInRect(world.desktop, world.clock, random, window, {1, 1, 9, 9}, {}));
    EXPECT_TRUE(Mouse().empty());
    EXPECT_FALSE(PointInWindow(world.desktop, window, 1, 1));
}

TEST_F(MouseInputTest, PointsInWindowIncludeTheFarEdge) {
    EXPECT_TRUE(PointInWindow(world.desktop, window, 0, 0));
    // The window measures 800 x 600 (1000 - 200 by 700 - 100). Unlike a click target's far edge,
    // the point at the full width and height still counts as inside.
    EXPECT_TRUE(PointInWindow(world.desktop, window, 800, 600));
    EXPECT_FALSE(PointInWindow(world.desktop, window, 801, 600));
    EXPECT_FALSE(PointInWindow(world.desktop, window, 5, -1));
}

TEST_F(MouseInputTest, MovesInAbsoluteUnitsOfThePrimaryScreen) {
    // The screen is 1280 x 1024, so its last column, 1279, maps to the full 65535.
    MoveMouseAbsolute(world.desktop, 1279, 0);
    EXPECT_EQ(Mouse().back().mouse.dx, 65535);
    EXPECT_EQ(Mouse().back().mouse.dy, 0);
    MoveMouseAbsolute(world.desktop, 640, 512);
    // 65535 / 1279 * 640 is about 32793.1 and is cut to 32793. The lost fraction must not shift
    // the pointer, which has to read back as exactly (640, 512).
    EXPECT_EQ(Mouse().back().mouse.dx, static_cast<int32_t>(65535.0 / 1279 * 640));
    EXPECT_EQ(world.desktop.CursorPos(), (Point{640, 512}));
}

// A game on a monitor left of the primary one, as Windows places it: the click reaches it at
// its negative screen coordinates, and the pointer comes back where it was.
TEST_F(MouseInputTest, ClicksAWindowAtNegativeCoordinatesOnTheWholeScreen) {
    world.desktop.SetScreenOrigin({-1280, 0});
    world.desktop.SetCursor({-1, 6});
    world.desktop.MoveWindow(window, {-1100, 100});
    world.desktop.ClearLog();
    // A target of one pixel leaves no random choice, so the position can be checked exactly: -1100
    // + 10 = -1090 and 100 + 20 = 120.
    ASSERT_TRUE(ClickInRect(world.desktop, world.clock, random, window, {10, 20, 11, 21}, {}));
    const auto log = Mouse();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1].cursor, (Point{-1090, 120}));
    EXPECT_EQ(log[1].target, window);
    EXPECT_EQ(log[3].cursor, (Point{-1, 6}));
    // Absolute units count from the screen's origin, not from zero: the leftmost column, -1280,
    // becomes 0 and the bottom row, 1023, becomes 65535.
    MoveMouseAbsolute(world.desktop, -1280, 1023);
    EXPECT_EQ(Mouse().back().mouse.dx, 0);
    EXPECT_EQ(Mouse().back().mouse.dy, 65535);
}

TEST(RandomBelow, MirrorsTheSecondAnswerWithinOneSecond) {
    testing::SimWorld world;
    RandomSource random;
    for (int second = 0; second < 20; ++second) {
        const int32_t a = RandomBelow(random, world.clock, world.desktop, 4);
        const int32_t b = RandomBelow(random, world.clock, world.desktop, 4);
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 4);
        // The clock stands still between the two calls, so the second answer is 4 - 1 minus the
        // first: 1 is followed by 2, 0 by 3.
        EXPECT_EQ(a + b, 3);
        world.clock.Advance(1000);
    }
    EXPECT_TRUE(world.desktop.Log().empty());
}

TEST(RandomBelow, ComplainsAboutBadRangesAndStillAnswers) {
    testing::SimWorld world;
    RandomSource random;
    EXPECT_EQ(RandomBelow(random, world.clock, world.desktop, 0), 0);
    ASSERT_EQ(world.desktop.Log().size(), 1u);
    EXPECT_EQ(world.desktop.Log()[0].text, "invalid random input");
    EXPECT_EQ(world.desktop.Log()[0].caption, "bad random");
    // 30001 is one past the largest range taken without complaint: it adds a second log entry yet
    // still yields a number within the range, while 30000 below adds none.
    const int32_t big = RandomBelow(random, world.clock, world.desktop, 30001);
    EXPECT_GE(big, 0);
    EXPECT_LT(big, 30001);
    EXPECT_EQ(world.desktop.Log().size(), 2u);
    RandomBelow(random, world.clock, world.desktop, 30000);
    EXPECT_EQ(world.desktop.Log().size(), 2u);
}

TEST(RandomSource, RepeatsItsSequenceForASeed) {
    RandomSource a(7), b(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 100; ++i) {
        const int32_t v = a.Next();
        // Both sources are drawn from in step, so any state shared between them would break the
        // match.
        EXPECT_EQ(v, b.Next());
        EXPECT_GE(v, 0);
        EXPECT_LE(v, RandomSource::kMax);
        seen.insert(v);
    }
    EXPECT_GT(seen.size(), 90u);
}

}  // namespace
}  // namespace vw::desktop
