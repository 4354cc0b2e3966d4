// The play loop end to end: the real controller, screen reader and engine playing the
// practice table on the simulated desktop under virtual time.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/hold_strategy.h"
#include "tools/sim/sim_run.h"
#include "tools/sim/sim_world.h"

namespace vw::sim {
namespace {

// The cards the hold strategy keeps of a dealt hand.
std::array<bool, 5> StrategyHolds(const table::FiveCards& dealt) {
    std::vector<card> hand;
    for (const table::Card& c : dealt) {
        hand.push_back({0, 0, false, static_cast<int32_t>(c.suit), c.rank});
    }
    for (int i = NextHoldClick(hand); i >= 0; i = NextHoldClick(hand)) {
        hand[static_cast<size_t>(i)].held = true;
    }
    std::array<bool, 5> held{};
    for (size_t i = 0; i < 5; ++i) {
        held[i] = hand[i].held;
    }
    return held;
}

TEST(SimEndToEnd, AutoPlayHoldsWhatTheStrategyHoldsAndCountsTheGames) {
    SimOptions options;
    options.seed = 7;
    options.speed = 1;
    SimWorld world(options, nullptr);
    const table::Game& game = world.table.GetGame();

    world.controller.Start();
    while (!world.game.HasGameArea() && world.clock.Ticks() < 30'000) {
        world.timers.RunNext();
    }
    ASSERT_TRUE(world.game.HasGameArea()) << world.status.slots[controller::kSlotState];
    EXPECT_EQ(world.status.slots[controller::kSlotState], "Monitoring game...");
    world.controller.ToggleAutoPlay();
    ASSERT_TRUE(world.model.autoPlayActive);

    constexpr int kHands = 12;
    table::FiveCards dealt{};
    std::array<bool, 5> held{};
    bool holding = false;
    int hands = 0;
    while (hands < kHands && world.clock.Ticks() < 30 * 60'000) {
        world.timers.RunNext();
        ASSERT_TRUE(world.model.autoPlayActive);
        if (game.HandsPlayed() != hands) {
            hands = game.HandsPlayed();
            EXPECT_EQ(held, StrategyHolds(dealt)) << "hand " << hands;
            holding = false;
        }
        if (game.View().phase == table::HandPhase::Holding) {
            if (!holding) {
                dealt = game.View().cards;
                holding = true;
            }
            held = game.View().held;
        }
    }
    ASSERT_EQ(hands, kHands);
    // The first game end only takes the reference; the last may not have been read yet.
    EXPECT_GE(world.state.counters.spinCount, kHands - 2);
    EXPECT_LE(world.state.counters.spinCount, kHands - 1);
    EXPECT_EQ(world.status.slots[controller::kSlotSpins],
              "Spins: " + std::to_string(world.state.counters.spinCount));
}

TEST(SimEndToEnd, RunnerPrintsOneLineAHandAndTheSummary) {
    SimOptions options;
    options.hands = 3;
    options.speed = 1;
    std::ostringstream out, err, log;
    EXPECT_EQ(RunSimulation(options, &log, out, err), 0) << err.str();
    std::istringstream lines(out.str());
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) {
        all.push_back(line);
    }
    ASSERT_EQ(all.size(), 5u) << out.str();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(
            all[static_cast<size_t>(i)].rfind("hand " + std::to_string(i + 1) + ": dealt ", 0), 0u);
    }
    EXPECT_EQ(all[3].rfind("hands: 3 | Spins: ", 0), 0u) << all[3];
    EXPECT_NE(all[4].find("real time per tick"), std::string::npos);
    EXPECT_NE(log.str().find("\"deal\""), std::string::npos);
}

}  // namespace
}  // namespace vw::sim
