/*
 * Runs timers on a virtual clock, so that firing order and firing times can be checked to the
 * millisecond without waiting. The fixture's handler records each firing with the clock's reading
 * and then calls an optional hook, through which a test can kill, re-arm or sleep in the middle of
 * a firing. RunFor() drives both the clock and the timers, whereas Advance() moves the clock
 * alone.
 */
#include "controller/virtual_timer_host.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace vw::controller {
namespace {

struct Firing {
    int id;
    TickCount at;
    friend bool operator==(const Firing&, const Firing&) = default;
};

class VirtualTimerHostTest : public ::testing::Test {
  protected:
    VirtualTimerHostTest() {
        host_.SetHandler([this](int id) {
            fired_.push_back({id, clock_.Ticks()});
            // The firing is recorded before the hook runs, so a hook that looks at fired_ already
            // finds the current one in it.
            if (onFire_) {
                onFire_(id);
            }
        });
    }

    // Must be declared before host_, which is constructed with it. Starting at 1000 makes a delay
    // of 100 fall due at tick 1100.
    platform::sim::VirtualClock clock_{1000};
    VirtualTimerHost host_{clock_};
    std::vector<Firing> fired_;
    std::function<void(int)> onFire_;
};

TEST_F(VirtualTimerHostTest, FiresInTimeOrderAndEqualTimesInArmingOrder) {
    host_.SetTimer(3, 300, TimerKind::OneShot);
    host_.SetTimer(1, 100, TimerKind::OneShot);
    host_.SetTimer(2, 100, TimerKind::OneShot);
    host_.RunFor(1000);
    EXPECT_EQ(fired_, (std::vector<Firing>{{1, 1100}, {2, 1100}, {3, 1300}}));
    // RunFor() carries the clock to the end of the span, although the last timer fired at 1300.
    EXPECT_EQ(clock_.Ticks(), 2000u);
    EXPECT_FALSE(host_.RunNext());
}

TEST_F(VirtualTimerHostTest, PeriodicTimerCountsFromItsFiringAndStopsWhenKilled) {
    host_.SetTimer(7, 20, TimerKind::Periodic);
    onFire_ = [this](int) {
        if (fired_.size() == 3) {
            // Killing a periodic timer from its own handler must hold: it may not be armed again
            // once the handler returns.
            host_.KillTimer(7);
        }
    };
    host_.RunFor(500);
    EXPECT_EQ(fired_, (std::vector<Firing>{{7, 1020}, {7, 1040}, {7, 1060}}));
    EXPECT_FALSE(host_.IsArmed(7));
}

TEST_F(VirtualTimerHostTest, SleepingHandlerDelaysOtherTimersAndRearmingReplaces) {
    host_.SetTimer(1, 100, TimerKind::OneShot);
    host_.SetTimer(2, 150, TimerKind::OneShot);
    host_.SetTimer(3, 120, TimerKind::Periodic);
    onFire_ = [this](int id) {
        if (id == 1) {
            // The sleep takes the clock from 1100 to 1500, past timer 3's due time of 1120 and
            // timer 2's first one of 1150. Re-arming then puts timer 2 at 1550.
            clock_.Sleep(400);                          // a long click
            host_.SetTimer(2, 50, TimerKind::OneShot);  // re-armed: the old due time is gone
        }
        if (id == 3) {
            host_.KillTimer(3);
        }
    };
    host_.RunFor(1000);
    // Timer 3 fell due during the sleep and fires at once, late; 2 fires 50 ms after re-arming.
    EXPECT_EQ(fired_, (std::vector<Firing>{{1, 1100}, {3, 1500}, {2, 1550}}));
}

TEST_F(VirtualTimerHostTest, RemainingAndMinimumInterval) {
    host_.SetTimer(5, 0, TimerKind::OneShot);
    EXPECT_EQ(host_.Remaining(5), VirtualTimerHost::kMinimumMs);
    EXPECT_EQ(host_.Remaining(6), std::nullopt);
    host_.KillTimer(6);  // harmless
    host_.SetTimer(6, 3000, TimerKind::OneShot);
    clock_.Advance(1000);
    EXPECT_EQ(host_.Remaining(6), 2000u);
    clock_.Advance(5000);
    // Advance() fired nothing, so the timer is still armed 3000 ms after its due time. The rest is
    // held at 0 and does not wrap round as an unsigned difference would.
    EXPECT_EQ(host_.Remaining(6), 0u);  // overdue
}

TEST(VirtualTimerHostWrap, OrderHoldsAcrossTheTickCountWrap) {
    // Timer 1 falls due at 0x100 after the wrap and timer 2 at 0xFFFFFF80 before it. Comparing the
    // due times as plain numbers would fire timer 1 first.
    platform::sim::VirtualClock clock(0xFFFF'FF00u);
    VirtualTimerHost host(clock);
    std::vector<int> order;
    host.SetHandler([&](int id) { order.push_back(id); });
    host.SetTimer(1, 0x200, TimerKind::OneShot);  // due after the wrap
    host.SetTimer(2, 0x80, TimerKind::OneShot);   // due before it
    host.RunFor(0x300);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_EQ(clock.Ticks(), 0x200u);
}

}  // namespace
}  // namespace vw::controller
