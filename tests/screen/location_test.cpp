// Locating the game: the rotation over the window's sub-areas, tracking the anchor, losing
// it on a resize or a move, the play-again colour checks, and standing back while the user
// holds the mouse button.
#include <gtest/gtest.h>

#include <string>

#include "screen_fixture.h"

namespace vw::screen {

using engine::ScreenNumber;
using engine::ScreenType;

namespace {

constexpr Colour kDarkBand = MakeColour(33, 33, 33);
constexpr Colour kOrange = MakeColour(255, 150, 0);

class LocationTest : public testing::ScreenTest {
  protected:
    // The play-again edge 998 at `a`, with the dark band to its right and, if asked, the
    // orange mark below it.
    void PutPlayAgain(Point a, bool dark, bool orange) {
        Put(998, a);
        if (dark)
            page.FillRect({a.x + 35, a.y - 8, a.x + 140, a.y + 10}, kDarkBand);
        if (orange)
            page.FillRect({a.x + 20, a.y + 12, a.x + 30, a.y + 28}, kOrange);
    }
};

TEST_F(LocationTest, RotationFindsTheAnchorWithinSixStepsThenTracksIt) {
    // Wholly inside the bottom-right quarter: phases 1 to 3 miss it, phase 4 finds it.
    Put(994, {800, 600});
    Show();
    for (int phase = 1; phase <= 3; ++phase) {
        EXPECT_FALSE(screen.FindGame());
        EXPECT_EQ(screen.locator().SearchPhase(), phase);
        EXPECT_EQ(screen.screenType(), ScreenType::None);
        EXPECT_FALSE(screen.HasGameArea());
    }
    ASSERT_TRUE(screen.FindGame());
    EXPECT_EQ(screen.screenType(), ScreenType::Welcome);
    EXPECT_EQ(screen.originX(), 800);
    EXPECT_EQ(screen.originY(), 600);
    EXPECT_TRUE(screen.HasGameArea());
    EXPECT_EQ(screen.probeRect()[1], (Rect{890, 717, 1110, 809}));

    // From now on only the square around it, also when the anchor moves a little.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(screen.FindGame());
        EXPECT_EQ(screen.locator().SearchPhase(), 7);
    }
    ClearPage();
    Put(994, {812, 590});
    Show();
    ASSERT_TRUE(screen.FindGame());
    EXPECT_EQ(screen.locator().SearchPhase(), 7);
    EXPECT_EQ(screen.originX(), 812);

    // A jump out of the square loses it for that step; the rotation restarts at phase 1.
    ClearPage();
    Put(994, {200, 150});
    Show();
    EXPECT_FALSE(screen.FindGame());
    EXPECT_EQ(screen.originX(), 0);
    EXPECT_TRUE(screen.FindGame());
    EXPECT_EQ(screen.locator().SearchPhase(), 1);
    EXPECT_EQ(screen.originX(), 200);
}

TEST_F(LocationTest, AnAnchorAcrossTheQuarterBordersIsFoundByACentreStrip) {
    Put(994, {500, 200});  // across the vertical centre line
    Show();
    EXPECT_EQ(Locate(), 5);
    ClearPage();
    Put(210, {250, 400});  // across the horizontal centre line
    Show();
    screen.FindGame();  // tracking is lost
    EXPECT_EQ(Locate(), 6);
    EXPECT_EQ(screen.screenType(), ScreenType::Hand);
}

TEST_F(LocationTest, AResizeDropsTrackingInThatVeryStep) {
    Put(994, {800, 600});
    Show();
    ASSERT_EQ(Locate(), 4);
    ASSERT_TRUE(screen.FindGame());
    world.desktop.ResizeWindow(window, {1000, 801});
    EXPECT_FALSE(screen.FindGame());
    EXPECT_EQ(screen.locator().SearchPhase(), 1);
    EXPECT_FALSE(screen.locator().AnchorKnown());
    // A move keeps the size and keeps tracking.
    EXPECT_EQ(Locate(), 3);
    world.desktop.MoveWindow(window, {10, 10});
    EXPECT_TRUE(screen.FindGame());
    EXPECT_EQ(screen.locator().SearchPhase(), 7);
}

TEST_F(LocationTest, PlayAgainColourChecksDecideBetweenScreenEightAndScreenOne) {
    struct Case {
        const char* name;
        bool dark, orange;
        int32_t screenType;
    };
    for (const Case c :
         {Case{"both checks pass", true, true, 8}, Case{"no dark band", false, true, 1},
          Case{"no orange mark", true, false, 1}}) {
        SCOPED_TRACE(c.name);
        ClearPage();
        PutPlayAgain({100, 100}, c.dark, c.orange);
        Put(994, {300, 300});  // the welcome anchor in the same quarter
        Show();
        // A fresh reader: its first step searches the top-left quarter, which holds both.
        GameScreen fresh{world.desktop, world.clock, model, settings, templates, random};
        ASSERT_TRUE(fresh.FindGame());
        EXPECT_EQ(ScreenNumber(fresh.screenType()), c.screenType);
        EXPECT_EQ(fresh.originX(), c.screenType == 8 ? 100 : 300);
    }
}

TEST_F(LocationTest, BlackBandAndTheUpperMarkAlsoConfirmScreenEight) {
    const Point a{150, 120};
    Put(998, a);
    page.FillRect({a.x + 35, a.y - 8, a.x + 140, a.y + 10}, 0);
    page.FillRect({a.x + 20, a.y - 23, a.x + 30, a.y - 14}, MakeColour(240, 170, 30));
    Show();
    ASSERT_EQ(Locate(), 1);
    EXPECT_EQ(screen.screenType(), ScreenType::PlayAgain);
}

TEST_F(LocationTest, AFailedEdgeIsNotReplacedByTheOtherEdgeTemplates) {
    PutPlayAgain({100, 100}, false, false);
    // 997 with everything around it comes after 998 and is not tried.
    const Point b{100, 250};
    Put(997, b);
    page.FillRect({b.x + 35, b.y - 8, b.x + 140, b.y + 10}, kDarkBand);
    page.FillRect({b.x + 20, b.y + 12, b.x + 30, b.y + 28}, kOrange);
    Show();
    EXPECT_FALSE(screen.FindGame());
    // Without 998, 997 is the edge found.
    page.FillRect({90, 80, 110, 120}, testing::kWhite);
    Show();
    ASSERT_GT(Locate(), 0);
    EXPECT_EQ(screen.screenType(), ScreenType::PlayAgain);
    EXPECT_EQ(screen.originY(), 250);
}

TEST_F(LocationTest, StandsBackWhileThePrimaryButtonIsHeld) {
    Put(994, {200, 150});
    Show();
    ASSERT_EQ(Locate(), 1);
    const Rect rect1 = screen.probeRect()[1];
    ClearPage();
    Show();
    world.desktop.SetKeyState(platform::kVkLeftButton, true);
    EXPECT_TRUE(screen.FindGame());
    EXPECT_EQ(screen.screenType(), ScreenType::None);
    EXPECT_EQ(screen.originX(), 200);
    EXPECT_EQ(screen.probeRect()[1], rect1);
    world.desktop.SetKeyState(platform::kVkLeftButton, false);
    EXPECT_FALSE(screen.FindGame());
    EXPECT_EQ(screen.originX(), 0);
    world.desktop.SetKeyState(platform::kVkLeftButton, true);
    EXPECT_FALSE(screen.FindGame());
}

// A capture the system refuses (a locked screen) is no picture at all: the game is not read
// from it and nothing is clicked, however well it was tracked a step before.
TEST_F(LocationTest, AFailedCaptureIsNoReadingAndGetsNoClick) {
    Put(994, {200, 150});
    Show();
    ASSERT_EQ(Locate(), 1);
    ASSERT_TRUE(screen.HasGameArea());
    model.autoPlayActive = true;
    world.desktop.SetCaptureFails(true);
    world.desktop.ClearLog();
    for (int step = 0; step < 3; ++step) {
        EXPECT_FALSE(screen.FindGame());
        EXPECT_EQ(screen.screenType(), ScreenType::None);
        EXPECT_FALSE(screen.HasGameArea());
    }
    EXPECT_EQ(screen.ReadScreen(), std::string(26, '.'));
    screen.PlayMoves(engine::MoveList{1});
    for (const platform::sim::LogEntry& e : world.desktop.Log())
        EXPECT_NE(e.kind, platform::sim::LogEntry::Kind::Mouse);

    world.desktop.SetCaptureFails(false);
    EXPECT_GT(Locate(), 0);
}

TEST_F(LocationTest, ALockedWindowThatIsMinimisedIsReleasedAndTheGameForgotten) {
    Put(994, {200, 150});
    Show();
    ASSERT_EQ(Locate(), 1);
    ASSERT_TRUE(screen.FindGame());  // the window is locked on this step
    EXPECT_EQ(screen.windows().PreferredWindow(), window);
    world.desktop.SetMinimised(window, true);
    const WindowId other = world.Open("Other", "firefox", {0, 0, 900, 700});
    EXPECT_FALSE(screen.FindGame());
    EXPECT_FALSE(screen.HasWindow());
    EXPECT_EQ(screen.originX(), 0);
    EXPECT_FALSE(screen.FindGame());
    EXPECT_EQ(screen.gameWindow(), other);
}

}  // namespace
}  // namespace vw::screen
