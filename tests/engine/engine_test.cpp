// The decision service on the user-interface thread, with decision threads run by the test.
#include "engine/engine.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

namespace vw {

using engine::card;
using engine::Engine;
using engine::GameModel;
using engine::kTargetMove;
using engine::MoveList;

namespace {

using test::Hand;
using test::kHandScreen;
using test::Sig;

class DecisionService : public test::EngineFixture {
  protected:
    void SetUp() override {
        model_.handCards = Hand("4C 4D JH 7S 2C");  // low pair: first click 4C at (10, 20)
        model_.drawButtonPos.Store(Point{700, 450});
    }
    static constexpr Point kFirstCard{10, 20};
};

TEST_F(DecisionService, ConstructionClearsTheTarget) {
    GameModel model;
    model.decisionTarget.Store(Point{5, 5});
    Engine engine(model);
    EXPECT_EQ(model.decisionTarget.Load(), kNoPoint);
}

TEST_F(DecisionService, AnswersTheLowestButtonPositionUpTo16) {
    struct Case {
        std::string signature;
        MoveList answer;
    };
    const Case cases[] = {
        {Sig({3, 7, 18, 19}), {3}},
        {Sig({0, 16}), {0}},
        {Sig({16, 17, 25}), {16}},
        {Sig({17, 20, 25}), {}},  // nothing at 0..16: no button code (and no move here)
    };
    for (const Case& c : cases) {
        model_.decisionTarget.Store(Point{1, 1});
        MoveList answer = engine_.RequestMove(c.signature);
        RunJobs();
        EXPECT_EQ(answer, c.answer) << c.signature;
        if (!c.answer.empty()) {
            EXPECT_EQ(model_.decisionTarget.Load(), kNoPoint) << c.signature;
        }
    }
}

TEST_F(DecisionService, ButtonCodeForcesAFreshDecisionOnTheSameHand) {
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    RunJobs();
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{kTargetMove});
    EXPECT_EQ(threadsStarted_, 1);

    EXPECT_EQ(engine_.RequestMove(Sig({3, 7, 18, 19})), MoveList{3});
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    EXPECT_EQ(threadsStarted_, 2);
}

TEST_F(DecisionService, ButtonCodeIsAnsweredWhileADecisionRuns) {
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    ASSERT_TRUE(model_.engineBusy.Load());
    EXPECT_EQ(engine_.RequestMove(Sig({5, 18, 19})), MoveList{5});
    EXPECT_EQ(model_.decisionTarget.Load(), kNoPoint);
}

TEST_F(DecisionService, PresetChoiceIsAnsweredOnEveryCall) {
    model_.screen4Points = {{10, 10}, {20, 20}, {30, 30}, {40, 40}};
    model_.screen4Choice = 2;
    model_.screen5Points = {{1, 1}};
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{kTargetMove});
        EXPECT_EQ(model_.decisionTarget.Load(), (Point{30, 30}));
    }
    EXPECT_EQ(threadsStarted_, 0);
    // A button still comes first.
    EXPECT_EQ(engine_.RequestMove(Sig({9})), MoveList{9});
}

TEST_F(DecisionService, CandidateListsAreTriedInOrderWithARandomPick) {
    const std::vector<Point> six = {{60, 1}, {60, 2}};
    const std::vector<Point> five = {{50, 1}, {50, 2}, {50, 3}};
    const std::vector<Point> two = {{20, 1}, {20, 2}, {20, 3}, {20, 4}};
    struct Case {
        bool withSix, withFive, withTwo;
        uint32_t random;
        Point expected;
    };
    const Case cases[] = {
        {true, true, true, 3, {60, 2}},   // screen 6 first; 3 mod 2 = 1
        {false, true, true, 7, {50, 2}},  // then screen 5; 7 mod 3 = 1
        {false, true, false, 2, {50, 3}},
        {false, false, true, 4, {20, 1}},  // then screen 2; 4 mod 4 = 0
        {false, false, true, 0xFFFFFFFF, {20, 4}},
    };
    // A four-way choice without a preset index does not count.
    model_.screen4Points = {{10, 10}, {20, 20}, {30, 30}, {40, 40}};
    model_.screen4Choice = -1;
    for (const Case& c : cases) {
        model_.screen6Points = c.withSix ? six : std::vector<Point>{};
        model_.screen5Points = c.withFive ? five : std::vector<Point>{};
        model_.screen2Points = c.withTwo ? two : std::vector<Point>{};
        randomValues_ = {c.random};
        EXPECT_EQ(engine_.RequestMove(Sig({})), MoveList{kTargetMove});
        EXPECT_EQ(model_.decisionTarget.Load(), c.expected) << c.random;
    }
    EXPECT_EQ(threadsStarted_, 0);
}

TEST_F(DecisionService, RandomPickReachesEveryCandidate) {
    model_.screen5Points = {{50, 1}, {50, 2}, {50, 3}};
    randomValues_ = {0, 1, 2, 3, 4, 5};
    std::vector<Point> seen;
    for (int call = 0; call < 6; ++call) {
        engine_.RequestMove(Sig({}));
        seen.push_back(model_.decisionTarget.Load());
    }
    EXPECT_EQ(seen, (std::vector<Point>{{50, 1}, {50, 2}, {50, 3}, {50, 1}, {50, 2}, {50, 3}}));
}

TEST_F(DecisionService, UnchangedScreenStartsOneThreadAndRepeatsItsAnswer) {
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    EXPECT_TRUE(model_.engineBusy.Load());
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});  // still deciding
    EXPECT_EQ(threadsStarted_, 1);

    RunJobs();
    EXPECT_FALSE(model_.engineBusy.Load());
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{kTargetMove});
        EXPECT_EQ(model_.decisionTarget.Load(), kFirstCard);
    }
    EXPECT_EQ(threadsStarted_, 1);
}

TEST_F(DecisionService, EachKindOfChangeStartsANewDecision) {
    struct Change {
        const char* what;
        std::function<void(GameModel&)> apply;
        bool starts;
    };
    const Change changes[] = {
        {"a card's click point (the page moved)", [](GameModel& m) { m.handCards[1].x += 7; },
         true},
        {"draw button moved",
         [](GameModel& m) {
             m.drawButtonPos.Store({1, 1});
         },
         true},
        {"a card became held", [](GameModel& m) { m.handCards[0].held = true; }, true},
        {"another card", [](GameModel& m) { m.handCards[4].rank = 9; }, true},
        {"a screen item",
         [](GameModel& m) {
             m.screenItems.push_back({3, 4, 5});
         },
         true},
        {"an item's point", [](GameModel& m) { m.screenItems[0].y = 6; }, true},
        {"settings applied", [](GameModel& m) { m.settingsChanged = true; }, true},
    };
    engine_.RequestMove(kHandScreen);
    RunJobs();
    for (const Change& c : changes) {
        int before = threadsStarted_;
        c.apply(model_);
        engine_.RequestMove(kHandScreen);
        RunJobs();
        EXPECT_EQ(threadsStarted_ - before, c.starts ? 1 : 0) << c.what;
        EXPECT_FALSE(model_.settingsChanged) << c.what;
    }
    // A different signature with the same hand.
    int before = threadsStarted_;
    engine_.RequestMove(Sig({18, 19, 22}));
    EXPECT_EQ(threadsStarted_ - before, 1);
}

// The page scrolled: the same hand and screen, every point moved. The answer is the moved
// card's new point or the draw button's new place, never the old one; and an answer the caller
// could not click is decided again on request.
TEST_F(DecisionService, AMovedGameGetsANewDecisionWithItsNewPoints) {
    engine_.RequestMove(kHandScreen);
    RunJobs();
    ASSERT_EQ(model_.decisionTarget.Load(), kFirstCard);

    for (card& c : model_.handCards) {
        c.y += 40;
    }
    model_.drawButtonPos.Store(Point{700, 490});
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    RunJobs();
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{kTargetMove});
    EXPECT_EQ(model_.decisionTarget.Load(), (Point{kFirstCard.x, kFirstCard.y + 40}));

    // The draw button without a hand to hold: its new place.
    const std::string drawOnly = Sig({18});
    engine_.RequestMove(drawOnly);
    RunJobs();
    ASSERT_EQ(model_.decisionTarget.Load(), (Point{700, 490}));
    model_.drawButtonPos.Store(Point{650, 300});
    engine_.RequestMove(drawOnly);
    RunJobs();
    EXPECT_EQ(engine_.RequestMove(drawOnly), MoveList{kTargetMove});
    EXPECT_EQ(model_.decisionTarget.Load(), (Point{650, 300}));

    const int before = threadsStarted_;
    engine_.RequestMove(drawOnly);
    EXPECT_EQ(threadsStarted_, before);  // unchanged: the answer stands
    engine_.ForgetDecision();
    EXPECT_EQ(engine_.RequestMove(drawOnly), MoveList{});
    EXPECT_EQ(threadsStarted_, before + 1);
    RunJobs();
    EXPECT_EQ(engine_.RequestMove(drawOnly), MoveList{kTargetMove});
}

TEST_F(DecisionService, SettingsChangeIsConsumedEvenWhenAButtonIsAnswered) {
    engine_.RequestMove(kHandScreen);
    RunJobs();
    model_.settingsChanged = true;
    EXPECT_EQ(engine_.RequestMove(Sig({2, 18, 19})), MoveList{2});
    EXPECT_FALSE(model_.settingsChanged);
}

TEST_F(DecisionService, CopiesStayFrozenWhileADecisionRuns) {
    engine_.RequestMove(kHandScreen);
    ASSERT_TRUE(model_.engineBusy.Load());
    // The reader replaces the hand meanwhile: no second thread, and the running decision
    // answers for the hand it was started on.
    model_.handCards = Hand("AS 9D 7H QC 2D");
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    EXPECT_EQ(threadsStarted_, 1);
    RunJobs();
    EXPECT_EQ(model_.decisionTarget.Load(), kFirstCard);

    // The next request sees the new hand and decides again: the Queen.
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    RunJobs();
    EXPECT_EQ(threadsStarted_, 2);
    EXPECT_EQ(model_.decisionTarget.Load(), (Point{310, 20}));
}

TEST_F(DecisionService, DrawButtonAndHandPositionsChooseTheDecision) {
    struct Case {
        std::string signature;
        Point target;
        MoveList answer;
    };
    const Case cases[] = {
        {Sig({}), kNoPoint, {}},  // no draw button: no move
        {Sig({19}), kNoPoint, {}},
        {Sig({18}), {700, 450}, {kTargetMove}},  // draw button without a hand: draw
        {Sig({18, 19}), kFirstCard, {kTargetMove}},
    };
    for (const Case& c : cases) {
        model_.settingsChanged = true;  // a fresh decision for every case
        engine_.RequestMove(c.signature);
        RunJobs();
        EXPECT_EQ(model_.decisionTarget.Load(), c.target) << c.signature;
        for (int call = 0; call < 2; ++call) {
            EXPECT_EQ(engine_.RequestMove(c.signature), c.answer) << c.signature;
        }
    }
}

TEST_F(DecisionService, TargetWithOneNegativeCoordinateIsNoMove) {
    model_.drawButtonPos.Store(Point{700, -1});
    engine_.RequestMove(Sig({18}));
    RunJobs();
    EXPECT_EQ(engine_.RequestMove(Sig({18})), MoveList{});
}

TEST_F(DecisionService, ShortSignatureIsRejectedWithoutReadingPastItsEnd) {
    model_.settingsChanged = true;
    model_.decisionTarget.Store(Point{3, 3});
    // A heap block of exactly 19 characters, so a read beyond it is caught by the sanitizer.
    std::vector<char> text(19, '.');
    text[18] = 'X';
    EXPECT_EQ(engine_.RequestMove(std::string_view(text.data(), text.size())), MoveList{});
    EXPECT_EQ(engine_.RequestMove(""), MoveList{});
    EXPECT_EQ(threadsStarted_, 0);
    EXPECT_TRUE(model_.settingsChanged);
    EXPECT_EQ(model_.decisionTarget.Load(), (Point{3, 3}));
    // Twenty characters are enough.
    EXPECT_EQ(engine_.RequestMove(kHandScreen.substr(0, 20)), MoveList{});
    EXPECT_EQ(threadsStarted_, 1);
}

TEST_F(DecisionService, FailedThreadStartRetriesOnlyAfterAChange) {
    threadsFail_ = true;
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    EXPECT_FALSE(model_.engineBusy.Load());
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    EXPECT_EQ(threadsStarted_, 1);

    threadsFail_ = false;
    model_.handCards[0].held = true;
    engine_.RequestMove(kHandScreen);
    EXPECT_EQ(threadsStarted_, 2);
    RunJobs();
    EXPECT_EQ(model_.decisionTarget.Load(), (Point{110, 20}));  // 4D, the pair's second card
}

// A decision answers only the screen it was started on, however late its thread finishes.
TEST_F(DecisionService, AnswersOnlyTheScreenTheDecisionWasMadeFor) {
    // Hand A's decision is running when hand B is read: nothing is answered meanwhile.
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    model_.handCards = Hand("AS 9D 7H QC 2D");  // hand B: the Queen, at (310, 20)
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    // A's thread finishes: its answer (the first card) is not given for hand B.
    RunJobs();
    EXPECT_EQ(model_.decisionTarget.Load(), kFirstCard);
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    EXPECT_EQ(threadsStarted_, 2);
    RunJobs();
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{kTargetMove});
    EXPECT_EQ(model_.decisionTarget.Load(), (Point{310, 20}));

    // The draw decided on a hand (nothing to hold) is not answered on the next deal, even
    // though the signature reads the same.
    model_.handCards = Hand("AS 9D 7H 4C 2D");
    engine_.RequestMove(kHandScreen);
    RunJobs();
    ASSERT_EQ(engine_.RequestMove(kHandScreen), MoveList{kTargetMove});
    ASSERT_EQ(model_.decisionTarget.Load(), (Point{700, 450}));
    model_.handCards = Hand("KS KH 3D 7C 9S");
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    RunJobs();
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{kTargetMove});
    EXPECT_EQ(model_.decisionTarget.Load(), kFirstCard);
}

TEST_F(DecisionService, CandidatePointsWaitForARunningDecisionAndDoNotOutliveTheirScreen) {
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    // A bonus screen comes up while the hand's decision runs: its point comes once the
    // thread has finished, so the thread cannot overwrite it before it is clicked.
    model_.screen5Points = {{40, 40}, {60, 60}};
    EXPECT_EQ(engine_.RequestMove(Sig({})), MoveList{});
    RunJobs();
    EXPECT_EQ(engine_.RequestMove(Sig({})), MoveList{kTargetMove});
    EXPECT_EQ(model_.decisionTarget.Load(), (Point{40, 40}));
    // Back to a screen that reads exactly like the hand decided before: the bonus point is
    // not answered there, a fresh decision is made.
    model_.screen5Points.clear();
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    EXPECT_EQ(threadsStarted_, 2);
    RunJobs();
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{kTargetMove});
    EXPECT_EQ(model_.decisionTarget.Load(), kFirstCard);
}

}  // namespace
}  // namespace vw
