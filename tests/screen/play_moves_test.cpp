// Playing moves: clicks land in the probe rectangle or around the target and the pointer
// comes back; the list stops when auto-play ends, when play-again may not be clicked, or when
// the game window is no longer in front; a window that went away gets no click.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "screen_fixture.h"

namespace vw::screen {

using engine::kPlayClicked;
using engine::kPlayNothingToDo;
using engine::kTargetMove;
using engine::MoveList;
using engine::PlayRefused;
using engine::PlayResult;
using engine::Refusal;
using engine::ScreenType;

namespace {

using platform::MouseInput;
using platform::sim::LogEntry;

// The game page, which runs a hook when it is clicked (as a page that opens a window would).
class HookedPicture : public platform::sim::PictureSource {
  public:
    HookedPicture(Bitmap picture, std::function<void()> onRelease)
        : PictureSource(std::move(picture), MakeColour(255, 255, 255)),
          onRelease_(std::move(onRelease)) {}
    void OnMouseButton(MouseInput::Kind kind, Point) override {
        if (kind == MouseInput::Kind::LeftUp && onRelease_)
            onRelease_();
    }

  private:
    std::function<void()> onRelease_;
};

class PlayMovesTest : public testing::ScreenTest {
  protected:
    // The welcome screen with the whole game area (800 x 600 around the origin) in the window.
    PlayMovesTest() {
        Put(994, {400, 250});
        Show();
        EXPECT_EQ(Locate(), 1);  // in the top-left quarter
        model.autoPlayActive = true;
        world.desktop.SetCursor({3, 4});
        world.desktop.ClearLog();
    }

    // The window points where the button went down, one per click.
    std::vector<Point> Presses() const {
        std::vector<Point> out;
        for (const LogEntry& e : world.desktop.Log()) {
            if (e.kind == LogEntry::Kind::Mouse && e.mouse.kind == MouseInput::Kind::LeftDown)
                out.push_back({e.cursor.x - kWindowRect.left, e.cursor.y - kWindowRect.top});
        }
        return out;
    }
    static bool Inside(Point p, const Rect& r) {
        return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
    }
};

TEST_F(PlayMovesTest, ClicksEachProbeRectangleAndPutsThePointerBack) {
    const MoveList moves{1, 13, 18};
    ASSERT_EQ(screen.PlayMoves(moves), kPlayClicked);
    const std::vector<Point> presses = Presses();
    ASSERT_EQ(presses.size(), 3u);
    for (size_t i = 0; i < moves.size(); ++i)
        EXPECT_TRUE(Inside(presses[i], screen.probeRect()[moves[i]])) << moves[i];
    EXPECT_EQ(world.desktop.CursorPos(), (Point{3, 4}));
}

TEST_F(PlayMovesTest, ClicksAroundTheTargetOnlyWhereTheScreenHasTargets) {
    // The welcome screen has no target points: none is clicked there.
    model.decisionTarget.Store({300, 420});
    EXPECT_EQ(screen.PlayMoves({kTargetMove}), PlayRefused(Refusal::TargetNotOnScreen));
    EXPECT_TRUE(Presses().empty());

    // The hand screen with its origin at (500, 150): the first card's rank box is
    // (133, 247) to (167, 279), the draw button is looked for in (499, 605) to (584, 642).
    ClearPage();
    Put(157, {500, 150});
    Show();
    ASSERT_GT(Locate(), 0);
    ASSERT_EQ(screen.screenType(), ScreenType::Hand);
    for (const Point none : {Point{0, 0}, Point{-1, -1}}) {
        model.decisionTarget.Store(none);
        EXPECT_EQ(screen.PlayMoves({kTargetMove}), kPlayNothingToDo);
        EXPECT_TRUE(Presses().empty());
    }
    struct Case {
        Point target;
        bool clicked;
    };
    const Case cases[] = {
        {{140, 255}, true},   // on the first card
        {{540, 620}, true},   // on the draw button
        {{300, 420}, false},  // between the cards and the buttons
        {{131, 255}, false},  // the click square reaches out of the card
        {{540, 700}, false},  // below the draw button
    };
    for (const Case& c : cases) {
        world.desktop.ClearLog();
        world.clock.Advance(screen.repeatWaitMs());
        model.decisionTarget.Store(c.target);
        EXPECT_EQ(screen.PlayMoves({kTargetMove}),
                  c.clicked ? kPlayClicked : PlayRefused(Refusal::TargetNotOnScreen));
        ASSERT_EQ(Presses().size(), c.clicked ? 1u : 0u) << c.target.x << "," << c.target.y;
        if (c.clicked) {
            EXPECT_TRUE(Inside(Presses()[0],
                               {c.target.x - 3, c.target.y - 3, c.target.x + 2, c.target.y + 2}));
        }
    }

    // A target whose square reaches out of the window is not clicked: the game at the right
    // edge, its last card half outside.
    ClearPage();
    Put(157, {760, 150});
    Show();
    ASSERT_GT(Locate(), 0);
    world.desktop.ClearLog();
    world.clock.Advance(screen.repeatWaitMs());
    model.decisionTarget.Store({998, 255});
    EXPECT_NE(screen.PlayMoves({kTargetMove}), kPlayClicked);
    EXPECT_TRUE(Presses().empty());
}

// A click is not repeated while the screen still reads as it did when it was made: the game's
// answer has not been drawn yet. It is once the screen reads differently, or after the time a
// click may take to show.
TEST_F(PlayMovesTest, AClickIsNotRepeatedUntilTheScreenHasAnsweredIt) {
    Put(995, {600, 400});  // the start button, inside probe rectangle 1
    Show();
    const std::string withStart = screen.ReadScreen();
    ASSERT_EQ(withStart[1], 'X');
    EXPECT_EQ(screen.PlayMoves({1}), kPlayClicked);
    ASSERT_EQ(Presses().size(), 1u);

    // The same picture: the click has not shown yet. Before the game has answered any click,
    // its pace is unknown and the wait is the longest.
    const TickCount wait = screen.repeatWaitMs();
    EXPECT_EQ(wait, kFirstClickWaitMs);
    world.clock.Advance(wait - 400);
    EXPECT_EQ(screen.ReadScreen(), withStart);
    EXPECT_EQ(screen.PlayMoves({1}), PlayRefused(Refusal::WaitingForGame));
    EXPECT_EQ(Presses().size(), 1u);
    // Still the same picture once the time is up: the click had no effect and is tried again.
    world.clock.Advance(400);
    EXPECT_EQ(screen.ReadScreen(), withStart);
    EXPECT_EQ(screen.PlayMoves({1}), kPlayClicked);
    EXPECT_EQ(Presses().size(), 2u);

    // The screen changed 700 ms after the click: the next click goes out without waiting, and
    // from now on a click waits four times that answer, but never less than 2.5 s.
    world.clock.Advance(700);
    ClearPage();
    Put(994, {400, 250});
    Show();
    EXPECT_NE(screen.ReadScreen(), withStart);
    EXPECT_EQ(screen.repeatWaitMs(), 2800u);
    EXPECT_EQ(screen.PlayMoves({13}), kPlayClicked);
    EXPECT_EQ(Presses().size(), 3u);
}

TEST_F(PlayMovesTest, PlayAgainIsClickedOnlyWhenAllowedOrForAPlayHint) {
    settings.AlwaysPlayAgain = false;
    EXPECT_EQ(screen.PlayMoves({16, 1}), PlayRefused(Refusal::PlayAgainNotAllowed));
    EXPECT_TRUE(Presses().empty());
    model.playHintActive = true;
    EXPECT_EQ(screen.PlayMoves({16}), kPlayClicked);
    ASSERT_EQ(Presses().size(), 1u);
    EXPECT_TRUE(Inside(Presses()[0], screen.probeRect()[16]));
    world.desktop.ClearLog();
    model.playHintActive = false;
    settings.AlwaysPlayAgain = true;
    world.clock.Advance(screen.repeatWaitMs());  // the first click had no effect on this screen
    EXPECT_EQ(screen.PlayMoves({16}), kPlayClicked);
    EXPECT_EQ(Presses().size(), 1u);
}

TEST_F(PlayMovesTest, NothingIsClickedWithoutAutoPlayOrWhileTheUserHoldsTheButton) {
    model.autoPlayActive = false;
    EXPECT_EQ(screen.PlayMoves({1}), PlayRefused(Refusal::AutoPlayOff));
    model.autoPlayActive = true;
    world.desktop.SetKeyState(platform::kVkLeftButton, true);
    EXPECT_EQ(screen.PlayMoves({1}), PlayRefused(Refusal::UserHoldsButton));
    EXPECT_TRUE(world.desktop.Log().empty());
}

TEST_F(PlayMovesTest, AGameWindowClosedBeforeTheClickGetsNone) {
    world.desktop.RemoveWindow(window);
    EXPECT_NE(screen.PlayMoves({1, kTargetMove, 13}), kPlayClicked);
    EXPECT_TRUE(world.desktop.Log().empty());
}

TEST_F(PlayMovesTest, AnotherWindowInFrontStopsTheRemainingCodes) {
    const WindowId other = world.Open("Mail", "thunderbird", {0, 0, 600, 500});
    world.desktop.SetForeground(window);
    world.desktop.SetContent(
        window, std::make_shared<HookedPicture>(page, [&] { world.desktop.SetForeground(other); }));
    world.desktop.ClearLog();
    EXPECT_EQ(screen.PlayMoves({1, 13, 18}), kPlayClicked);
    EXPECT_EQ(Presses().size(), 1u);
    EXPECT_EQ(world.desktop.CursorPos(), (Point{3, 4}));
    // Not in front at all: nothing.
    world.desktop.ClearLog();
    world.clock.Advance(screen.repeatWaitMs());
    EXPECT_EQ(screen.PlayMoves({13}), PlayRefused(Refusal::GameNotInFront));
    EXPECT_TRUE(world.desktop.Log().empty());
}

TEST_F(PlayMovesTest, UnknownCodesAreSkipped) {
    EXPECT_EQ(screen.PlayMoves({30, -1, 1}), kPlayClicked);
    world.clock.Advance(screen.repeatWaitMs());
    EXPECT_EQ(screen.PlayMoves({30, -1}), kPlayNothingToDo);
    EXPECT_EQ(screen.PlayMoves({}), kPlayNothingToDo);
    ASSERT_EQ(Presses().size(), 1u);
    EXPECT_TRUE(Inside(Presses()[0], screen.probeRect()[1]));
}

// A game whose area reaches beyond the window shows something else there: nothing of it is
// clicked, not even a rectangle that lies inside the window, until the whole game shows.
TEST_F(PlayMovesTest, AGameCutOffByTheWindowGetsNoClick) {
    ClearPage();
    Put(994, {30, 150});  // the game area starts 220 pixels left of the window
    Show();
    ASSERT_GT(Locate(), 0);
    EXPECT_FALSE(screen.IsGameWhollyVisible());
    EXPECT_EQ(screen.gameCut().left, 220);
    world.desktop.ClearLog();
    EXPECT_EQ(screen.PlayMoves({6, 1, 13}), PlayRefused(Refusal::GameCutOff));
    EXPECT_TRUE(Presses().empty());

    ClearPage();
    Put(994, {400, 250});
    Show();
    ASSERT_GT(Locate(), 0);
    EXPECT_TRUE(screen.IsGameWhollyVisible());
    EXPECT_EQ(screen.PlayMoves({1}), kPlayClicked);
    EXPECT_EQ(Presses().size(), 1u);
}

}  // namespace
}  // namespace vw::screen
