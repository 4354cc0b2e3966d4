// A game that is found but not wholly visible (its window too small for it, or reaching below
// the screen) is never clicked and never said to be played; once the user makes it wholly
// visible, auto-play plays on. Run on velloway-sim's world: the real reader, engine and
// controller against the practice table.
#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "controller/status_texts.h"
#include "controller/timers.h"
#include "table/event_log_reader.h"
#include "tools/sim/sim_world.h"

namespace vw::sim {
namespace {

// The table's events that only a click makes.
int ClickEvents(const std::string& log) {
    static const std::set<std::string> kClicked = {"button", "deal", "hold", "draw",
                                                   "pick",   "miss", "bet",  "refill"};
    std::istringstream lines(log);
    int n = 0;
    for (std::string line; std::getline(lines, line);) {
        n += kClicked.count(table::EventName(line)) != 0 ? 1 : 0;
    }
    return n;
}

struct CutCase {
    const char* what;
    Rect window;  // screen pixels, right and bottom one past the last
};

class CutOffGame : public ::testing::TestWithParam<CutCase> {};

// The page puts the game area at window pixels (120, 196) to (919, 795).
INSTANTIATE_TEST_SUITE_P(
    Cases, CutOffGame,
    ::testing::Values(
        // The bottom 59 pixels of the game lie below the window.
        CutCase{"window 59 pixels short", {40, 30, 1140, 767}},
        // A 1024 x 768 window, as on a 1024 x 768 screen: the bottom 28 pixels are cut.
        CutCase{"window of 1024 x 768", {0, 0, 1024, 768}},
        // The window is large enough, but its lower part is below the screen's edge.
        CutCase{"window reaching below the screen", {40, 300, 1140, 1200}}),
    [](const ::testing::TestParamInfo<CutCase>& param) {
        std::string name;
        for (const char* c = param.param.what; *c != '\0'; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

TEST_P(CutOffGame, ClicksNothingSaysWhyAndPlaysOnOnceWhollyVisible) {
    std::ostringstream log;
    SimOptions options;
    options.seed = 7;
    SimWorld world(options, &log);
    const Rect r = GetParam().window;
    ASSERT_TRUE(world.desktop.MoveWindow(world.browserWindow, {r.left, r.top}));
    ASSERT_TRUE(
        world.desktop.ResizeWindow(world.browserWindow, {r.right - r.left, r.bottom - r.top}));
    world.controller.Start();
    while (!world.game.HasGameArea()) {
        ASSERT_LT(world.clock.Ticks(), 30'000u) << "the game is never found";
        ASSERT_TRUE(world.timers.RunNext());
    }
    EXPECT_FALSE(world.screen.IsGameWhollyVisible());
    EXPECT_TRUE(world.screen.gameCut().Any());

    // AutoPlay is taken, as the game is there, but nothing is clicked and nothing is played.
    world.controller.ToggleAutoPlay();
    ASSERT_TRUE(world.model.autoPlayActive);
    const std::string& state = world.status.slots[controller::kSlotState];
    std::set<std::string> shown;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(world.timers.RunNext());
        shown.insert(state);
    }
    EXPECT_GE(world.clock.Ticks(), 20'000u);
    EXPECT_EQ(ClickEvents(log.str()), 0) << log.str();
    EXPECT_EQ(shown, (std::set<std::string>{std::string(controller::kTextNotWhollyVisible),
                                            std::string(controller::kTextNotWhollyVisibleAdvice)}));
    EXPECT_TRUE(world.model.autoPlayActive);

    // The user enlarges the window and moves it onto the screen: the game is played.
    ASSERT_TRUE(world.desktop.MoveWindow(
        world.browserWindow, {SimWorld::kBrowserRect.left, SimWorld::kBrowserRect.top}));
    ASSERT_TRUE(world.desktop.ResizeWindow(
        world.browserWindow, {SimWorld::kBrowserRect.right - SimWorld::kBrowserRect.left,
                              SimWorld::kBrowserRect.bottom - SimWorld::kBrowserRect.top}));
    for (int i = 0; i < 400 && ClickEvents(log.str()) < 3; ++i) {
        ASSERT_TRUE(world.timers.RunNext());
    }
    EXPECT_GE(ClickEvents(log.str()), 3);
    EXPECT_TRUE(world.screen.IsGameWhollyVisible());
    EXPECT_TRUE(state == controller::kTextPlaying || state == controller::kTextThinking) << state;
}

}  // namespace
}  // namespace vw::sim
