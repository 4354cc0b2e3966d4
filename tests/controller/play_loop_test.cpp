// The timers of the play loop: heartbeat, auto-play tick, hold-to-stop, elapsed time,
// play-time limit, keep-in-front, tray hide.
#include <gtest/gtest.h>

#include "tests/controller/controller_fixture.h"

namespace vw::controller::test {

using engine::MoveList;

namespace {

using PlayLoopTest = ControllerFixture;

TEST_F(PlayLoopTest, HeartbeatShowsWhereTheSearchStands) {
    const struct {
        const char* name;
        bool window, area, areaOnFind, pending;
        const char* text;
        bool reads;
    } cases[] = {
        {"no window", false, false, false, false, "Game Not Found", false},
        {"window without area", true, false, false, false, "Searching for game area", false},
        {"zoom reset pending", true, false, false, true, "searching for game area", false},
        {"area found now", true, false, true, false, "Monitoring game...", true},
        {"area known", true, true, false, false, "Monitoring game...", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game_.window = c.window;
        game_.area = c.area;
        game_.areaOnFind = c.areaOnFind;
        game_.activatePending = c.pending;
        game_.reads.clear();
        controller_.OnTimer(kTimerMonitor);
        EXPECT_EQ(status_.slots[kSlotState], c.text);
        EXPECT_EQ(!game_.reads.empty(), c.reads);
        EXPECT_EQ(timers_.Remaining(kTimerMonitor), kMonitorMs);
    }
}

TEST_F(PlayLoopTest, HeartbeatRunsEvery500MsAndMonitorsWithHints) {
    settings_.AlwaysHint = true;
    game_.screen = Sig({13});
    controller_.Start();
    EXPECT_EQ(status_.slots[kSlotSpins], "Spins: 0");
    EXPECT_EQ(status_.slots[kSlotWins], "Wins: 0");
    EXPECT_EQ(status_.slots[kSlotCoins], "Coins: 0");
    EXPECT_EQ(status_.slots[kSlotState], "");
    RunUntil(1600);
    EXPECT_EQ(game_.reads, (std::vector<TickCount>{500, 1000, 1500}));
    EXPECT_EQ(hint_.signatures.size(), 3u);
    ASSERT_EQ(hint_.moves.size(), 3u);
    EXPECT_EQ(hint_.moves.back(), (MoveList{13}));
    EXPECT_TRUE(game_.played.empty());  // monitoring never clicks

    settings_.AlwaysHint = false;
    RunUntil(2100);
    EXPECT_EQ(hint_.signatures.size(), 4u);
    EXPECT_EQ(hint_.moves.size(), 3u);  // the signature, but no moves
}

TEST_F(PlayLoopTest, HeartbeatWhileAutoPlayOnlyShowsTheState) {
    holdThreads_ = true;
    controller_.Start();
    SwitchOn();
    game_.screen = kHandScreen;
    RunUntil(500);  // the first tick only reads: nothing is asked of one reading
    EXPECT_FALSE(model_.engineBusy.Load());
    RunUntil(1403);  // the second agrees and asks the engine
    EXPECT_EQ(game_.reads, (std::vector<TickCount>{500, 1403}));
    EXPECT_TRUE(model_.engineBusy.Load());
    RunUntil(1600);
    EXPECT_EQ(status_.slots[kSlotState], "Thinking...");
    RunJobs();
    RunUntil(2100);
    EXPECT_EQ(status_.slots[kSlotState], "Playing...");
}

TEST_F(PlayLoopTest, BugReportWindowFreezesTheHeartbeat) {
    game_.window = false;
    controller_.Start();
    RunUntil(500);
    EXPECT_EQ(status_.slots[kSlotState], "Game Not Found");
    const WindowId report = desktop_.AddWindow(BugReportWindow());
    game_.window = true;
    const int finds = game_.finds;
    RunUntil(3000);
    EXPECT_EQ(game_.finds, finds);
    EXPECT_EQ(status_.slots[kSlotState], "Game Not Found");
    EXPECT_TRUE(timers_.IsArmed(kTimerMonitor));
    desktop_.RemoveWindow(report);
    RunUntil(3500);
    EXPECT_EQ(status_.slots[kSlotState], "Monitoring game...");
}

TEST_F(PlayLoopTest, FirstTickAfter500MsThenSpeedTimes301) {
    for (int speed : {1, 3, 10}) {
        SCOPED_TRACE(speed);
        settings_.PlaySpeed = speed;
        game_.reads.clear();
        const TickCount on = Now();
        SwitchOn();
        const TickCount step = static_cast<TickCount>(speed) * 301;
        RunUntil(on + 500 + 3 * step);
        EXPECT_EQ(game_.reads, (std::vector<TickCount>{on + 500, on + 500 + step,
                                                       on + 500 + 2 * step, on + 500 + 3 * step}));
        controller_.ToggleAutoPlay();
        EXPECT_FALSE(timers_.IsArmed(kTimerAutoPlay));
    }
}

TEST_F(PlayLoopTest, NextTickCountsFromTheEndOfTheClicks) {
    settings_.PlaySpeed = 1;
    game_.screen = Sig({7});  // the raise-bet button: clicked at every tick
    game_.clickMs = 200;
    SwitchOn();
    RunUntil(2000);
    // The first tick only reads; from the second on every tick clicks.
    EXPECT_EQ(game_.playTicks, (std::vector<TickCount>{801, 1302, 1803}));
}

TEST_F(PlayLoopTest, HoldingTheButtonStillFor3SecondsStopsAutoPlay) {
    settings_.PlaySpeed = 1;
    game_.readMs = 24;  // each tick reads for 24 ms, so its checks come 325 ms apart
    SwitchOn();         // the first tick reads at 500 and checks at 524
    RunUntil(600);
    HoldButton(true);  // first seen by the check at 849, which takes the cursor as reference
    RunUntil(3774);    // 849 + 2925
    EXPECT_TRUE(model_.autoPlayActive);
    RunUntil(4099);  // 849 + 3250: the first check 3 s or more after
    EXPECT_FALSE(model_.autoPlayActive);
    EXPECT_FALSE(timers_.IsArmed(kTimerAutoPlay));
}

TEST_F(PlayLoopTest, HoldingTheButtonFor2Point9SecondsStopsNothing) {
    settings_.PlaySpeed = 1;
    SwitchOn();
    RunUntil(800);
    HoldButton(true);
    RunUntil(3700);  // the last tick that saw it held, 3510, came 2709 ms after the first
    HoldButton(false);
    RunUntil(3900);  // the tick at 3811 sees it released: the three seconds start again
    HoldButton(true);
    RunUntil(6820);
    EXPECT_TRUE(model_.autoPlayActive);
    RunUntil(6821);  // the first tick 3 s or more after the release was seen at 3811
    EXPECT_FALSE(model_.autoPlayActive);
}

TEST_F(PlayLoopTest, HoldingWhileDraggingOrOnTheAutoPlayButtonNeverStops) {
    settings_.PlaySpeed = 1;
    SwitchOn();
    RunUntil(800);
    HoldButton(true);
    for (int i = 0; i < 30; ++i) {  // nine seconds, 20 pixels between ticks
        desktop_.SetCursor({300 + 20 * (i % 2), 400});
        RunUntil(Now() + 301);
    }
    EXPECT_TRUE(model_.autoPlayActive);

    desktop_.SetCursor({kAutoPlayButton.left + 10, kAutoPlayButton.bottom - 5});
    RunUntil(Now() + 10'000);
    EXPECT_TRUE(model_.autoPlayActive);

    // Seven pixels down, just off the button: still held still, so it stops at once.
    desktop_.SetCursor({kAutoPlayButton.left + 10, kAutoPlayButton.bottom + 2});
    RunUntil(Now() + 400);
    EXPECT_FALSE(model_.autoPlayActive);
}

TEST_F(PlayLoopTest, ElapsedTimeShownOnlyAfter60Seconds) {
    controller_.Start();
    SwitchOn();
    RunUntil(59'999);
    EXPECT_EQ(status_.slots[kSlotElapsed], "");
    RunUntil(60'000);
    EXPECT_EQ(status_.slots[kSlotElapsed], "00:01:00");

    controller_.ToggleAutoPlay();
    RunUntil(65'000);
    EXPECT_FALSE(timers_.IsArmed(kTimerElapsed));
    EXPECT_EQ(status_.slots[kSlotElapsed], "00:01:00");  // frozen while stopped
    SwitchOn();
    RunUntil(72'000);
    EXPECT_EQ(status_.slots[kSlotElapsed], "00:00:07");
}

TEST_F(PlayLoopTest, PlayTimeLimitFinishesTheGameAndANewLimitIsArmedOnRestart) {
    const uint32_t hour = 3'600'000;
    settings_.PlayTime = 0;
    settings_.PlaySpeed = 1;
    TwoScreenGame twoScreens(game_);
    SwitchOn();
    EXPECT_EQ(timers_.Remaining(kTimerPlayLimit), hour);
    RunUntil(hour - 1);
    EXPECT_TRUE(model_.autoPlayActive);
    EXPECT_TRUE(settings_.AlwaysPlayAgain);
    const int gamesBefore = twoScreens.games();
    EXPECT_GT(gamesBefore, 2500);  // two ticks a screen: one to read, one to agree and click

    RunUntil(hour);
    EXPECT_FALSE(settings_.AlwaysPlayAgain);
    EXPECT_TRUE(model_.autoPlayActive);
    RunUntil(hour + 2000);
    EXPECT_FALSE(model_.autoPlayActive);
    EXPECT_TRUE(settings_.AlwaysPlayAgain);      // restored by switching off, in memory
    EXPECT_EQ(twoScreens.games(), gamesBefore);  // the running game was finished, none begun
    EXPECT_EQ(game_.Clicked().back(), (MoveList{7}));
    EXPECT_LE(game_.reads.back(), hour + 2 * 301);
    for (int id : {kTimerAutoPlay, kTimerPlayLimit, kTimerElapsed, kTimerKeepInFront}) {
        EXPECT_FALSE(timers_.IsArmed(id)) << id;
    }

    SwitchOn();
    EXPECT_EQ(timers_.Remaining(kTimerPlayLimit), hour);
}

TEST_F(PlayLoopTest, PlayTimeSettingChoosesTheLimit) {
    settings_.PlayTime = 2;
    SwitchOn();
    EXPECT_EQ(timers_.Remaining(kTimerPlayLimit), 14'400'000u);
    clock_.Advance(1000);

    settings_.PlayTime = 7;  // an unknown value neither arms nor kills
    controller_.ArmPlayTimeLimit();
    EXPECT_EQ(timers_.Remaining(kTimerPlayLimit), 14'399'000u);
    settings_.PlayTime = 6;  // never stop
    controller_.ArmPlayTimeLimit();
    EXPECT_FALSE(timers_.IsArmed(kTimerPlayLimit));

    controller_.ToggleAutoPlay();
    settings_.PlayTime = 7;
    SwitchOn();
    EXPECT_FALSE(timers_.IsArmed(kTimerPlayLimit));
}

TEST_F(PlayLoopTest, GameBroughtBackToFrontAfterTheGraceAndNeverWhileButtonHeld) {
    SwitchOn();  // checks at 500, 1000, 1500, ...
    RunUntil(1200);
    game_.inFront = false;  // the user clicked another window
    RunUntil(4499);         // the check at 1500 started the grace
    EXPECT_EQ(game_.brings, 0);
    RunUntil(4500);
    EXPECT_EQ(game_.brings, 1);
    EXPECT_TRUE(game_.inFront);

    game_.inFront = false;  // a new grace after a bring, but nothing while the button is held
    desktop_.SetCursor({kAutoPlayButton.left + 5, kAutoPlayButton.top + 5});  // not to stop
    HoldButton(true);
    RunUntil(10'000);
    EXPECT_EQ(game_.brings, 1);
    HoldButton(false);
    RunUntil(10'500);  // grace starts now
    EXPECT_EQ(game_.brings, 1);
    RunUntil(13'500);
    EXPECT_EQ(game_.brings, 2);
}

TEST_F(PlayLoopTest, GraceIsGrantedOnce) {
    SwitchOn();
    RunUntil(1200);
    game_.inFront = false;
    RunUntil(2000);        // grace from 1500 to 4500
    game_.inFront = true;  // came back by itself
    RunUntil(6000);
    game_.inFront = false;
    RunUntil(6499);
    EXPECT_EQ(game_.brings, 0);
    RunUntil(6500);  // the next check brings it back without a new grace
    EXPECT_EQ(game_.brings, 1);
}

TEST_F(PlayLoopTest, LostGameWindowStopsAutoPlayAndTheHeartbeatSearches) {
    controller_.Start();
    SwitchOn();
    RunUntil(1500);
    game_.window = false;
    RunUntil(2500);
    EXPECT_FALSE(model_.autoPlayActive);
    EXPECT_EQ(status_.buttons.back(), false);
    EXPECT_EQ(status_.slots[kSlotState], "Game Not Found");
    const int finds = game_.finds;
    RunUntil(4500);
    EXPECT_EQ(game_.finds, finds + 4);
    for (int id : {kTimerAutoPlay, kTimerElapsed, kTimerKeepInFront}) {
        EXPECT_FALSE(timers_.IsArmed(id)) << id;
    }
}

TEST_F(PlayLoopTest, TrayHideAfter100Ms) {
    controller_.ArmTrayHide();
    RunUntil(99);
    EXPECT_EQ(status_.trayHides, 0);
    RunUntil(100);
    EXPECT_EQ(status_.trayHides, 1);
    EXPECT_FALSE(timers_.IsArmed(kTimerTrayHide));
}

}  // namespace
}  // namespace vw::controller::test
