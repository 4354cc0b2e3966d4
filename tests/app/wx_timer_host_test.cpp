// The wxWidgets timer host: timers by id, one-shot and periodic, and no expiry handled while
// another handler still runs.
#include "app/wx_timer_host.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/ui_test_support.h"

namespace vw::app::testing {
namespace {

using ui::testing::Pump;
using ui::testing::PumpUntil;

TEST(WxTimerHostTest, OneShotFiresOncePeriodicUntilKilled) {
    std::vector<int> fired;
    WxTimerHost host([&](int id) { fired.push_back(id); });
    host.SetTimer(1, 20, controller::TimerKind::OneShot);
    host.SetTimer(2, 20, controller::TimerKind::Periodic);
    ASSERT_TRUE(PumpUntil([&] { return std::count(fired.begin(), fired.end(), 2) >= 3; }));
    host.KillTimer(2);
    EXPECT_FALSE(host.IsArmed(1));
    EXPECT_FALSE(host.IsArmed(2));
    const std::vector<int> atKill = fired;
    Pump(std::chrono::milliseconds(100));
    EXPECT_EQ(fired, atKill);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), 1), 1);
}

TEST(WxTimerHostTest, AnExpiryDuringANestedEventLoopWaitsForTheRunningHandler) {
    std::vector<std::string> log;
    WxTimerHost* hostPtr = nullptr;
    WxTimerHost host([&](int id) {
        log.push_back("begin " + std::to_string(id));
        if (id == 1) {
            // A handler that waits in an event loop (as a message box does) while timer 2 and
            // the periodic timer 3 fall due, several times.
            hostPtr->SetTimer(2, 10, controller::TimerKind::OneShot);
            hostPtr->SetTimer(3, 10, controller::TimerKind::Periodic);
            Pump(std::chrono::milliseconds(150));
            hostPtr->KillTimer(3);
        }
        log.push_back("end " + std::to_string(id));
    });
    hostPtr = &host;
    host.SetTimer(1, 10, controller::TimerKind::OneShot);
    ASSERT_TRUE(PumpUntil([&] { return log.size() >= 4; }, std::chrono::seconds(30)));
    Pump(std::chrono::milliseconds(50));
    // Timer 3 was killed before its waiting expiry got its turn: it never ran.
    EXPECT_EQ(log, (std::vector<std::string>{"begin 1", "end 1", "begin 2", "end 2"}));
}

}  // namespace
}  // namespace vw::app::testing
