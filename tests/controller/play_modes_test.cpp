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
    // The first step only reads; the next one, a tick later, agrees and clicks.
    EXPECT_EQ(game_.playTicks, (std::vector<TickCount>{1403}));
    EXPECT_FALSE(model_.autoPlayActive);
    EXPECT_FALSE(model_.playHintActive);
    EXPECT_EQ(status_.buttons, (std::vector<bool>{true, false}));
}

TEST_F(PlayModesTest, PlayHintPlaysTheMoveFromThePlayResultPoll) {
    holdThreads_ = true;
    game_.screen = kHandScreen;
    controller_.PlayHint();
    RunUntil(1460);  // read at 500, agreed at 1403
    EXPECT_TRUE(model_.engineBusy.Load());
    EXPECT_FALSE(state_.stepReady);
    EXPECT_TRUE(game_.Clicked().empty());
    RunJobs();
    RunUntil(1463);  // the next 20 ms poll
    ASSERT_EQ(game_.Clicked(), (std::vector<MoveList>{{kTargetMove}}));
    EXPECT_EQ(game_.playTicks.back(), 1463u);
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
    RunUntil(1500);
    controller_.ToggleAutoPlay();
    EXPECT_FALSE(state_.stepReady);

    // Show Hint and Play Hint wait until the step has been completed.
    controller_.ShowHint();
    controller_.PlayHint();
    EXPECT_FALSE(model_.autoPlayActive);
    EXPECT_EQ(game_.reads.size(), 2u);

    RunJobs();
    RunUntil(1600);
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
    RunUntil(1800);  // read at 500 and 801; ticks at 1102, 1403, 1704 find the step waiting
    EXPECT_EQ(game_.reads, (std::vector<TickCount>{500, 801}));
    RunJobs();
    RunUntil(1801);  // the next 20 ms poll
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
    RunUntil(1460);
    ASSERT_TRUE(model_.engineBusy.Load());
    game_.whollyVisible = false;
    RunJobs();
    RunUntil(1500);
    EXPECT_TRUE(game_.Clicked().empty());
    EXPECT_EQ(status_.slots[kSlotState], kTextNotWhollyVisible);
}

// A screen still changing from one reading to the next (cards being turned one by one) is
// never acted on; the first tick whose reading agrees with the one before it is.
TEST_F(PlayModesTest, OnlyAScreenReadTheSameTwiceInARowIsActedOn) {
    settings_.PlaySpeed = 1;
    game_.screen = kHandScreen;
    int turned = 0;  // the cards turned so far; one more at every reading until all five show
    game_.script = [&] {
        if (turned < 5) {
            ++turned;
        }
        for (int i = 0; i < 5; ++i) {
            model_.handCards[static_cast<size_t>(i)].rank = i < turned ? 14 - i : 0;
        }
        return kHandScreen;
    };
    SwitchOn();
    RunUntil(500 + 4 * 301);  // five readings, each with one more card turned
    EXPECT_EQ(game_.reads.size(), 5u);
    EXPECT_TRUE(game_.played.empty());
    EXPECT_EQ(threadsStarted_, 0);
    RunUntil(500 + 5 * 301);  // the sixth reads as the fifth did
    ASSERT_EQ(game_.Clicked().size(), 1u);
    EXPECT_EQ(threadsStarted_, 1);

    // The point lists and the draw button count too: a moved draw button is read again.
    game_.script = nullptr;
    game_.played.clear();
    model_.drawButtonPos.Store({610, 450});
    RunUntil(Now() + 301);
    EXPECT_TRUE(game_.played.empty());
    RunUntil(Now() + 301);
    EXPECT_EQ(game_.Clicked().size(), 1u);
}

// What became of the moves decides what comes next: a click held back for the game's answer
// says so in the state slot and is tried again; a target refused where it points is decided
// afresh; a Play Hint ends only once its move was clicked.
TEST_F(PlayModesTest, TheOutcomeOfTheClicksDecidesTheNextStep) {
    settings_.PlaySpeed = 1;
    game_.screen = kHandScreen;
    game_.playResult = engine::PlayRefused(engine::Refusal::WaitingForGame);
    controller_.Start();
    SwitchOn();
    RunUntil(1000);  // read at 500, agreed and held back at 801, heartbeat at 1000
    ASSERT_EQ(game_.Clicked().size(), 1u);
    EXPECT_EQ(status_.slots[kSlotState], kTextWaitingForGame);
    const int decisions = threadsStarted_;
    RunUntil(1102);  // the same answer is offered again, no new decision
    EXPECT_EQ(game_.Clicked().size(), 2u);
    EXPECT_EQ(threadsStarted_, decisions);

    game_.playResult = engine::PlayRefused(engine::Refusal::TargetNotOnScreen);
    RunUntil(1403);
    EXPECT_EQ(threadsStarted_, decisions);
    RunUntil(1704);  // the refused target is decided again on the same screen
    EXPECT_EQ(threadsStarted_, decisions + 1);
    EXPECT_EQ(game_.Clicked().size(), 4u);

    game_.playResult = engine::kPlayClicked;
    RunUntil(2005);
    RunUntil(2500);  // the heartbeat: playing again
    EXPECT_EQ(status_.slots[kSlotState], kTextPlaying);
    controller_.ToggleAutoPlay();

    // A Play Hint whose click is held back stays on and tries again; it ends with the click.
    game_.playResult = engine::PlayRefused(engine::Refusal::WaitingForGame);
    controller_.PlayHint();
    RunUntil(Now() + 500 + 2 * 301);
    EXPECT_TRUE(model_.playHintActive);
    game_.playResult = engine::kPlayClicked;
    RunUntil(Now() + 301);
    EXPECT_FALSE(model_.autoPlayActive);
    EXPECT_FALSE(model_.playHintActive);
}

}  // namespace
}  // namespace vw::controller::test
