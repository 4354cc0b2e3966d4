// The three play commands, the AutoPlay switch and the step routines.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "controller/status_texts.h"
#include "tests/controller/controller_fixture.h"

namespace vw::controller::test {

using engine::kTargetMove;
using engine::MoveList;

namespace {

using PlayModesTest = ControllerFixture;

TEST_F(PlayModesTest, SwitchingOnArmsTheTimersLiftsTheCursorAndBringsTheGameFront) {
    game_.inFront = false;
    clock_.Advance(5000);
    SwitchOn();
    EXPECT_EQ(desktop_.CursorPos(), (Point{640, 375}));
    EXPECT_EQ(game_.brings, 1);
    EXPECT_EQ(timers_.Remaining(kTimerAutoPlay), 500u);
    EXPECT_EQ(timers_.Remaining(kTimerElapsed), 1000u);
    EXPECT_EQ(timers_.Remaining(kTimerKeepInFront), 500u);
    EXPECT_FALSE(timers_.IsArmed(kTimerPlayLimit));  // PlayTime 6: never stop
    EXPECT_EQ(state_.autoPlayStart, kStartCalendar + 5);
    EXPECT_EQ(status_.buttons, (std::vector<bool>{true}));

    controller_.ToggleAutoPlay();
    EXPECT_FALSE(model_.autoPlayActive);
    for (int id : {kTimerAutoPlay, kTimerPlayLimit, kTimerElapsed, kTimerKeepInFront}) {
        EXPECT_FALSE(timers_.IsArmed(id)) << id;
    }
    EXPECT_EQ(status_.buttons, (std::vector<bool>{true, false}));
    EXPECT_EQ(desktop_.CursorPos(), (Point{640, 375}));  // moved only when switching on
}

TEST_F(PlayModesTest, AutoPlayWithoutTheGameChangesNothing) {
    game_.findSucceeds = false;
    controller_.ToggleAutoPlay();
    controller_.PlayHint();
    EXPECT_FALSE(model_.autoPlayActive);
    EXPECT_FALSE(model_.playHintActive);
    EXPECT_TRUE(status_.buttons.empty());
    EXPECT_EQ(desktop_.CursorPos(), (Point{640, 400}));
    EXPECT_FALSE(timers_.RunNext());

    // A Play Hint that could not start leaves no hint pending: the next AutoPlay is a real one.
    game_.findSucceeds = true;
    controller_.ToggleAutoPlay();
    EXPECT_FALSE(model_.playHintActive);
    EXPECT_EQ(desktop_.CursorPos(), (Point{640, 375}));
}

TEST_F(PlayModesTest, ShowHintAnsweredAtOnce) {
    game_.screen = Sig({13});
    controller_.ShowHint();
    EXPECT_EQ(hint_.signatures, (std::vector<std::string>{Sig({13})}));
    EXPECT_EQ(hint_.moves, (std::vector<MoveList>{{13}}));
    EXPECT_FALSE(timers_.IsArmed(kTimerHintResult));
    EXPECT_TRUE(game_.played.empty());
}

TEST_F(PlayModesTest, ShowHintWithADecisionThreadShowsItWhenThePollSeesTheEngineIdle) {
    holdThreads_ = true;
    game_.screen = kHandScreen;
    controller_.ShowHint();
    EXPECT_EQ(threadsStarted_, 1);
    EXPECT_TRUE(hint_.moves.empty());
    RunUntil(100);  // polling every 20 ms while the engine is busy
    EXPECT_TRUE(hint_.moves.empty());
    EXPECT_EQ(game_.reads.size(), 1u);
    RunJobs();
    RunUntil(120);
    EXPECT_EQ(game_.reads, (std::vector<TickCount>{0, 120}));
    EXPECT_EQ(hint_.moves, (std::vector<MoveList>{{kTargetMove}}));
    EXPECT_EQ(hint_.signatures.size(), 2u);
    EXPECT_FALSE(model_.decisionTarget.Load().IsNone());
    EXPECT_FALSE(timers_.IsArmed(kTimerHintResult));
    EXPECT_TRUE(game_.played.empty());
}

TEST_F(PlayModesTest, PlayHintPlaysOneMoveAndStops) {
    game_.screen = Sig({13});
    controller_.PlayHint();
    EXPECT_TRUE(model_.autoPlayActive);
    EXPECT_TRUE(model_.playHintActive);
    EXPECT_EQ(desktop_.CursorPos(), (Point{640, 400}));  // Play Hint leaves the cursor alone
    RunUntil(499);
    EXPECT_TRUE(game_.played.empty());
    RunUntil(5000);
    EXPECT_EQ(game_.played, (std::vector<MoveList>{{13}}));
    EXPECT_EQ(game_.playTicks, (std::vector<TickCount>{500}));
    EXPECT_FALSE(model_.autoPlayActive);
    EXPECT_FALSE(model_.playHintActive);
    EXPECT_EQ(status_.buttons, (std::vector<bool>{true, false}));
}

TEST_F(PlayModesTest, PlayHintPlaysTheMoveFromThePlayResultPoll) {
    holdThreads_ = true;
    game_.screen = kHandScreen;
    controller_.PlayHint();
    RunUntil(560);
    EXPECT_TRUE(model_.engineBusy.Load());
    EXPECT_FALSE(state_.stepReady);
    EXPECT_TRUE(game_.Clicked().empty());
    RunJobs();
    RunUntil(580);
    EXPECT_EQ(game_.Clicked(), (std::vector<MoveList>{{kTargetMove}}));
    EXPECT_EQ(game_.playTicks.back(), 580u);
    EXPECT_FALSE(model_.autoPlayActive);
    EXPECT_TRUE(state_.stepReady);
    EXPECT_FALSE(timers_.IsArmed(kTimerPlayResult));
    EXPECT_FALSE(timers_.IsArmed(kTimerAutoPlay));
}

TEST_F(PlayModesTest, PlayHintGivesUpAfter3000MsWithoutAMove) {
    controller_.PlayHint();  // the blank screen: the engine has nothing to do
    RunUntil(3208);          // ticks at 500, 1403, 2306
    EXPECT_TRUE(model_.autoPlayActive);
    RunUntil(3209);
    EXPECT_FALSE(model_.autoPlayActive);
    EXPECT_FALSE(model_.playHintActive);
    EXPECT_EQ(game_.reads, (std::vector<TickCount>{500, 1403, 2306, 3209}));
    EXPECT_TRUE(game_.Clicked().empty());
}

TEST_F(PlayModesTest, AlwaysPlayAgainOffStopsAtTheEndOfTheGame) {
    settings_.AlwaysPlayAgain = false;
    TwoScreenGame twoScreens(game_);
    SwitchOn();
    RunUntil(10'000);
    EXPECT_FALSE(model_.autoPlayActive);
    EXPECT_EQ(game_.Clicked(), (std::vector<MoveList>{{7}}));
    EXPECT_EQ(twoScreens.games(), 0);
    EXPECT_FALSE(settings_.AlwaysPlayAgain);  // PlayTime 6: the setting stays as the user set it

    // Play Hint on the end screen switches on and, at its first step, off without a click.
    controller_.PlayHint();
    EXPECT_TRUE(model_.autoPlayActive);
    RunUntil(Now() + 500);
    EXPECT_FALSE(model_.autoPlayActive);
    EXPECT_EQ(game_.Clicked().size(), 1u);
}

TEST_F(PlayModesTest, SwitchedOffWhileThinkingThePollClicksNothing) {
    holdThreads_ = true;
    game_.screen = kHandScreen;
    SwitchOn();
    RunUntil(600);
    controller_.ToggleAutoPlay();
    EXPECT_FALSE(state_.stepReady);

    // Show Hint and Play Hint wait until the step has been completed.
    controller_.ShowHint();
    controller_.PlayHint();
    EXPECT_FALSE(model_.autoPlayActive);
    EXPECT_EQ(game_.reads.size(), 1u);

    RunJobs();
    RunUntil(700);
    EXPECT_TRUE(state_.stepReady);
    EXPECT_TRUE(game_.Clicked().empty());
    EXPECT_FALSE(timers_.IsArmed(kTimerPlayResult));
    EXPECT_FALSE(timers_.IsArmed(kTimerAutoPlay));
    controller_.ShowHint();
    EXPECT_EQ(hint_.moves.back(), (MoveList{kTargetMove}));
}

TEST_F(PlayModesTest, CommandsAreRefusedWithoutGameAreaOrDuringAutoPlay) {
    game_.area = false;
    controller_.ShowHint();
    controller_.PlayHint();
    EXPECT_TRUE(game_.reads.empty());
    EXPECT_FALSE(model_.autoPlayActive);

    game_.area = true;
    SwitchOn();
    controller_.ShowHint();
    controller_.PlayHint();
    EXPECT_TRUE(game_.reads.empty());
    EXPECT_FALSE(model_.playHintActive);
}

TEST_F(PlayModesTest, AutoPlayPlaysWhileTheEngineThinksAcrossTicks) {
    holdThreads_ = true;
    settings_.PlaySpeed = 1;
    game_.screen = kHandScreen;
    SwitchOn();
    RunUntil(1500);  // ticks at 801, 1102, 1403 find the step waiting
    EXPECT_EQ(game_.reads, (std::vector<TickCount>{500}));
    RunJobs();
    RunUntil(1520);
    EXPECT_EQ(game_.Clicked(), (std::vector<MoveList>{{kTargetMove}}));
    EXPECT_TRUE(model_.autoPlayActive);
    EXPECT_EQ(timers_.Remaining(kTimerAutoPlay), 301u);
}

// A game that is found but partly cut off: nothing read on it is shown, handed to the engine
// or clicked, and the state slot says so and what to do, in turns, instead of "Playing...".
TEST_F(PlayModesTest, ACutOffGameIsNeitherPlayedNorHinted) {
    game_.screen = Sig({13});
    game_.whollyVisible = false;
    controller_.Start();
    SwitchOn();
    controller_.ShowHint();  // refused while auto-play runs; tried again below
    RunUntil(10'000);
    EXPECT_TRUE(model_.autoPlayActive);
    EXPECT_TRUE(game_.played.empty());
    EXPECT_TRUE(hint_.moves.empty());
    EXPECT_TRUE(hint_.signatures.empty());
    std::set<std::string> states;
    for (const auto& [slot, text] : status_.history) {
        if (slot == kSlotState) {
            states.insert(text);
        }
    }
    EXPECT_EQ(states, (std::set<std::string>{std::string(kTextNotWhollyVisible),
                                             std::string(kTextNotWhollyVisibleAdvice)}));

    // Once the whole game shows, the next tick plays it.
    game_.whollyVisible = true;
    RunUntil(12'000);
    EXPECT_EQ(game_.Clicked().front(), (MoveList{13}));
    EXPECT_EQ(status_.slots[kSlotState], kTextPlaying);

    controller_.ToggleAutoPlay();
    game_.whollyVisible = false;
    const size_t hintsShown = hint_.moves.size();
    controller_.ShowHint();
    EXPECT_EQ(hint_.moves.size(), hintsShown);
    EXPECT_EQ(status_.slots[kSlotState].substr(0, 4), "Game");
}

TEST_F(PlayModesTest, APlayHintOnACutOffGameGivesUpWithoutAClick) {
    game_.screen = Sig({13});
    game_.whollyVisible = false;
    controller_.PlayHint();
    RunUntil(3209);
    EXPECT_FALSE(model_.autoPlayActive);
    EXPECT_FALSE(model_.playHintActive);
    EXPECT_TRUE(game_.played.empty());
}

TEST_F(PlayModesTest, ADecisionFinishedAfterTheGameWasCutOffIsNotClicked) {
    holdThreads_ = true;
    game_.screen = kHandScreen;
    SwitchOn();
    RunUntil(560);
    ASSERT_TRUE(model_.engineBusy.Load());
    game_.whollyVisible = false;
    RunJobs();
    RunUntil(600);
    EXPECT_TRUE(game_.Clicked().empty());
    EXPECT_EQ(status_.slots[kSlotState], kTextNotWhollyVisible);
}

}  // namespace
}  // namespace vw::controller::test
