/*
 * Checks that a timer host fires its timers in the right order and at the right tick, using a
 * virtual clock that moves when something sleeps on it. Each test arms timers, sets a handler and
 * calls RunNext, which waits for the next expiry, calls the handler with the timer's id and
 * returns true. It returns false when nothing is armed or when the stop condition ends the wait.
 * The handler reads the same clock, so the expected times are exact.
 */
#include "tools/play/clock_timer_host.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/sim/virtual_clock.h"

namespace vw::play {
namespace {

using controller::TimerKind;

// Runs expiries until `count` have fired, noting each id with the time it fired at.
std::vector<std::pair<int, TickCount>> Fire(ClockTimerHost& host,
                                            platform::sim::VirtualClock& clock, int count) {
    std::vector<std::pair<int, TickCount>> fired;
    host.SetHandler([&](int id) { fired.emplace_back(id, clock.Ticks()); });
    // Stops early once RunNext has nothing left to fire, so a count above the number of one-shot
    // timers is harmless.
    for (int i = 0; i < count && host.RunNext({}); ++i) {
    }
    return fired;
}

TEST(ClockTimerHost, FiresInTimeOrderThenArmingOrderSleepingUntilEachIsDue) {
    platform::sim::VirtualClock clock(1000);
    ClockTimerHost host(clock);
    host.SetTimer(7, 300, TimerKind::OneShot);
    host.SetTimer(3, 100, TimerKind::OneShot);
    // Due at 1300 like timer 7, but armed after it, so it fires second although its id is lower.
    host.SetTimer(5, 300, TimerKind::OneShot);
    const auto fired = Fire(host, clock, 10);
    const std::vector<std::pair<int, TickCount>> expected{{3, 1100}, {7, 1300}, {5, 1300}};
    EXPECT_EQ(fired, expected);
    EXPECT_FALSE(host.RunNext({})) << "one-shot timers are disarmed once fired";
}

TEST(ClockTimerHost, PeriodicTimerCountsFromWhenItFiredAndRearmingReplaces) {
    platform::sim::VirtualClock clock(0);
    ClockTimerHost host(clock);
    host.SetTimer(1, 100, TimerKind::Periodic);
    std::vector<std::pair<int, TickCount>> fired;
    host.SetHandler([&](int id) {
        fired.emplace_back(id, clock.Ticks());
        // The first expiry at 100 sets the next for 200, but the handler holds the clock until
        // 350, so it fires then. Counting from the end of the handler would have given 450
        // instead. The third comes at 600 in the same way, and expiries missed meanwhile are not
        // made up.
        clock.Sleep(250);  // a handler that runs long makes the next expiry late, once
    });
    ASSERT_TRUE(host.RunNext({}));
    ASSERT_TRUE(host.RunNext({}));
    ASSERT_TRUE(host.RunNext({}));
    // The clock stands at 850 after the third handler, so the new timer is due at 890. It takes
    // the place of the periodic one under the same id.
    host.SetTimer(1, 40, TimerKind::OneShot);
    ASSERT_TRUE(host.RunNext({}));
    EXPECT_FALSE(host.IsArmed(1));
    const std::vector<std::pair<int, TickCount>> expected{{1, 100}, {1, 350}, {1, 600}, {1, 890}};
    EXPECT_EQ(fired, expected);
}

TEST(ClockTimerHost, KilledTimersAndTimersKilledByAHandlerDoNotFire) {
    platform::sim::VirtualClock clock(0);
    ClockTimerHost host(clock);
    host.SetTimer(1, 50, TimerKind::Periodic);
    host.SetTimer(2, 60, TimerKind::OneShot);
    host.SetTimer(3, 70, TimerKind::OneShot);
    host.KillTimer(3);
    host.KillTimer(99);  // never armed: harmless
    std::vector<int> fired;
    host.SetHandler([&](int id) {
        fired.push_back(id);
        // Timer 1 is periodic and is killed from inside its own expiry. If that did not hold, it
        // would be armed again and the loop below would not end.
        host.KillTimer(1);
        host.KillTimer(2);
    });
    while (host.RunNext({})) {
    }
    EXPECT_EQ(fired, std::vector<int>{1});
}

TEST(ClockTimerHost, StopIsAskedBetweenNapsAndEndsTheWaitWithoutFiring) {
    platform::sim::VirtualClock clock(0);
    ClockTimerHost host(clock);
    host.SetTimer(1, 1000, TimerKind::OneShot);
    int fired = 0;
    host.SetHandler([&](int) { ++fired; });
    // Naps of 50 bring the clock to 200, where the condition first holds.
    EXPECT_FALSE(host.RunNext([&] { return clock.Ticks() >= 200; }, 50));
    EXPECT_EQ(clock.Ticks(), 200u) << "the wait is taken in naps of at most 50 ms";
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(host.IsArmed(1));
    // The interrupted wait leaves the due time alone: the timer fires at 1000, not 1000 after the
    // stop.
    EXPECT_TRUE(host.RunNext({}));
    EXPECT_EQ(clock.Ticks(), 1000u);
}

TEST(ClockTimerHost, KeepsOrderAcrossTheTickCountWrapAndNeverArmsZero) {
    platform::sim::VirtualClock clock(0xFFFFFF00u);
    ClockTimerHost host(clock);
    // 0xFFFFFF00 + 0x200 wraps to 0x100. Compared as plain numbers that would come before
    // 0xFFFFFF80, the due time of timer 2, and the order would be wrong.
    host.SetTimer(1, 0x200, TimerKind::OneShot);  // due after the wrap
    host.SetTimer(2, 0x80, TimerKind::OneShot);   // due before it
    host.SetTimer(3, 0, TimerKind::OneShot);      // the shortest interval
    const auto fired = Fire(host, clock, 10);
    const std::vector<std::pair<int, TickCount>> expected{
        {3, 0xFFFFFF00u + ClockTimerHost::kMinimumMs}, {2, 0xFFFFFF80u}, {1, 0x100u}};
    EXPECT_EQ(fired, expected);
}

}  // namespace
}  // namespace vw::play
