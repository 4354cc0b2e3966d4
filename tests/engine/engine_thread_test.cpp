// The decision service with real decision threads.
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/engine_fixture.h"

namespace vw {

using engine::ClockSeededRandom;
using engine::Engine;
using engine::GameModel;
using engine::kTargetMove;
using engine::MoveList;

namespace {

using test::Hand;
using test::kHandScreen;

// Polls engineBusy like the play loop does; false if the decision never finished.
bool WaitIdle(const GameModel& model) {
    for (int i = 0; i < 5000 && model.engineBusy.Load(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !model.engineBusy.Load();
}

TEST(DecisionThread, PublishesItsAnswerBeforeClearingBusy) {
    GameModel model;
    model.drawButtonPos.Store(Point{700, 450});
    Engine engine(model);
    const char* hands[] = {"KS KH KD KC 3H", "AS 9D 7H 4C 2D", "7C 8D 8H 9S TC", "QH KH 3H 8S 2D"};
    const Point expected[] = {{10, 20}, {700, 450}, {110, 20}, {10, 20}};
    for (int round = 0; round < 50; ++round) {
        size_t k = static_cast<size_t>(round) % 4;
        model.handCards = Hand(hands[k]);
        engine.RequestMove(kHandScreen);
        ASSERT_TRUE(WaitIdle(model));
        // Once busy reads false the target is the finished answer.
        EXPECT_EQ(model.decisionTarget.Load(), expected[k]) << hands[k];
        EXPECT_EQ(engine.RequestMove(kHandScreen), MoveList{kTargetMove});
    }
}

TEST(DecisionThread, RequestsWhileDecidingLeaveTheRunningDecisionAlone) {
    GameModel model;
    model.drawButtonPos.Store(Point{700, 450});
    Engine engine(model);
    for (int round = 0; round < 200; ++round) {
        // The reader keeps replacing the hand and the play loop keeps asking.
        model.handCards = Hand(round % 2 == 0 ? "4C 4D JH 7S 2C" : "AS 9D 7H 4C 2D");
        MoveList answer = engine.RequestMove(kHandScreen);
        if (answer == MoveList{kTargetMove}) {
            EXPECT_FALSE(model.decisionTarget.Load().IsNone());
        }
    }
    ASSERT_TRUE(WaitIdle(model));
}

TEST(DecisionThread, EngineDestroyedWhileDecidingWaitsForTheThread) {
    GameModel model;
    model.drawButtonPos.Store(Point{700, 450});
    model.handCards = Hand("AS 9D 7H QC 2D");
    // A decision thread that starts its work late, so it is still running when the engine
    // goes away.
    auto slowStart = [](std::function<void()> job) {
        std::thread([job = std::move(job)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            job();
        }).detach();
        return true;
    };
    auto engine = std::make_unique<Engine>(model, ClockSeededRandom(), slowStart);
    EXPECT_EQ(engine->RequestMove(kHandScreen), MoveList{});
    engine.reset();
    // The thread finished before the destructor returned.
    EXPECT_FALSE(model.engineBusy.Load());
    EXPECT_EQ(model.decisionTarget.Load(), (Point{310, 20}));
}

}  // namespace
}  // namespace vw
