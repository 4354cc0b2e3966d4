// The best hold's tables built on a background thread while the decision service goes on
// answering with real decision threads.
#include "engine/best_hold_source.h"

#include <atomic>
#include <chrono>
#include <future>
#include <new>
#include <thread>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/engine_fixture.h"

namespace vw {

using engine::BestHoldSource;
using engine::BestHoldTables;
using engine::Engine;
using engine::GameModel;
using engine::HoldChoice;
using engine::kTargetMove;
using engine::MoveList;

namespace {

using test::Hand;
using test::kHandScreen;

const std::shared_ptr<const BestHoldTables>& Built() {
    static const std::shared_ptr<const BestHoldTables> tables = engine::BuildBestHoldTables();
    return tables;
}

bool WaitIdle(const GameModel& model) {
    for (int i = 0; i < 5000 && model.engineBusy.Load(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !model.engineBusy.Load();
}

constexpr Point kDraw{700, 450};
// The rule table holds the three to a royal (K, Q, T of hearts: first click KH at (210, 20));
// the best hold the four to a flush (first click 5H at (110, 20)).
const char* const kHand = "TS 5H KH QH TH";
constexpr Point kRuleFirst{210, 20};
constexpr Point kBestFirst{110, 20};

// The first click the engine answers on a freshly dealt kHand.
Point FirstClick(Engine& engine, GameModel& model) {
    model.handCards = Hand("2C 3D 4H 5S 7C");  // another screen in between
    engine.RequestMove(kHandScreen);
    EXPECT_TRUE(WaitIdle(model));
    model.handCards = Hand(kHand);
    engine.RequestMove(kHandScreen);
    EXPECT_TRUE(WaitIdle(model));
    EXPECT_EQ(engine.RequestMove(kHandScreen), MoveList{kTargetMove});
    return model.decisionTarget.Load();
}

TEST(BestHoldSource, TheRuleTableAnswersUntilTheBuildHasFinished) {
    Built();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    BestHoldSource source;
    ASSERT_TRUE(source.StartBuilding([released] {
        released.wait();
        return Built();
    }));
    GameModel model;
    model.drawButtonPos.Store(kDraw);
    Engine engine(model);
    engine.SetHoldChoiceSource([&source] {
        HoldChoice choice;
        choice.bestHold = source.Tables();
        return choice;
    });

    EXPECT_EQ(source.Tables(), nullptr);
    EXPECT_EQ(FirstClick(engine, model), kRuleFirst);

    // Play goes on while the build finishes on its thread.
    release.set_value();
    bool sawBest = false;
    for (int round = 0; round < 2000 && !sawBest; ++round) {
        const Point first = FirstClick(engine, model);
        ASSERT_TRUE(first == kRuleFirst || first == kBestFirst) << first.x;
        sawBest = first == kBestFirst;
    }
    source.Wait();
    EXPECT_EQ(source.Tables(), Built());
    EXPECT_EQ(FirstClick(engine, model), kBestFirst);
}

TEST(BestHoldSource, BuildsOnceAndAFailedBuildLeavesTheTablesNotReady) {
    std::atomic<int> builds{0};
    {
        BestHoldSource source;
        const auto build = [&builds] {
            ++builds;
            return Built();
        };
        EXPECT_TRUE(source.StartBuilding(build));
        EXPECT_TRUE(source.StartBuilding(build));
        source.Wait();
        EXPECT_TRUE(source.StartBuilding(build));
        source.Wait();
        EXPECT_EQ(builds.load(), 1);
        EXPECT_EQ(source.Tables(), Built());
    }

    BestHoldSource failing;
    EXPECT_TRUE(failing.StartBuilding(
        []() -> std::shared_ptr<const BestHoldTables> { throw std::bad_alloc(); }));
    failing.Wait();
    EXPECT_EQ(failing.Tables(), nullptr);
}

TEST(BestHoldSource, DestructionWaitsForARunningBuild) {
    std::atomic<bool> finished{false};
    {
        BestHoldSource source;
        source.StartBuilding([&finished] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            finished = true;
            return Built();
        });
    }
    EXPECT_TRUE(finished.load());
}

}  // namespace
}  // namespace vw
