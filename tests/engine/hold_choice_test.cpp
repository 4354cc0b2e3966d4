// The decision service under a hold choice: the best hold when it is chosen and its tables are
// ready, the rule table otherwise, and one strategy for the whole of a hand.
#include "engine/hold_choice.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/best_hold.h"
#include "engine/engine.h"
#include "engine/strategy_hold_set.h"
#include "tests/engine/engine_fixture.h"

namespace vw {

using engine::BestHold;
using engine::BestHoldTables;
using engine::card;
using engine::HoldChoice;
using engine::kTargetMove;
using engine::MoveList;
using engine::PayTable;

namespace {

using test::Hand;
using test::kHandScreen;

const std::shared_ptr<const BestHoldTables>& Tables() {
    static const std::shared_ptr<const BestHoldTables> tables = engine::BuildBestHoldTables();
    return tables;
}

PayTable Pays(const char* text) {
    auto table = engine::ParsePayTable(text);
    EXPECT_TRUE(table.has_value()) << text;
    return table.value_or(engine::DefaultPayTable());
}

// The cards a mask holds, as text.
std::string HeldText(const std::vector<card>& hand, unsigned mask) {
    std::string text;
    for (size_t i = 0; i < hand.size(); ++i) {
        if ((mask >> i) & 1U) {
            text += (text.empty() ? "" : " ") + engine::CardText(hand[i]);
        }
    }
    return text.empty() ? "none" : text;
}

unsigned HeldMask(const std::vector<card>& hand) {
    unsigned mask = 0;
    for (size_t i = 0; i < hand.size(); ++i) {
        mask |= hand[i].held ? 1U << i : 0U;
    }
    return mask;
}

// What the rule table ends up holding on a dealt hand.
unsigned RuleTableMask(const std::vector<card>& hand) {
    std::vector<std::string> texts;
    for (const card& c : hand) {
        texts.push_back(engine::CardText(c));
    }
    const auto held = engine::StrategyHoldSet(texts);
    EXPECT_TRUE(held.has_value());
    unsigned mask = 0;
    for (size_t i = 0; held && i < held->size(); ++i) {
        mask |= (*held)[i] ? 1U << i : 0U;
    }
    return mask;
}

unsigned BestMask(const std::vector<card>& hand, const PayTable& pays) {
    return BestHold(*Tables(), hand, pays).best.mask;
}

// Hands on which the best hold of the practice table's pays and the rule table differ.
const char* const kDisagreeing[] = {
    "TS 5H KH QH TH",  // four to a flush beats three to a royal here
    "AC 3D 4D 6H JS",  // ace and jack, not the jack alone
    "3C 6C AS QS 8D",  // suited ace and queen, not the queen alone
};

class HoldChoiceService : public test::EngineFixture {
  protected:
    void SetUp() override {
        model_.drawButtonPos.Store(kDraw);
        engine_.SetHoldChoiceSource([this] {
            ++choicesAsked_;
            return choice_;
        });
    }

    // Plays the hand the way the play loop does: asks, lets the decision thread run, clicks
    // the card answered (holding it) until the draw button is answered. Answers the cards
    // held then; "stuck" when an answer is neither a card nor the draw button.
    std::string PlayHand(
        const std::string& dealt, const std::function<void(int)>& beforeClick = [](int) {}) {
        model_.handCards = Hand(dealt);
        for (int click = 0; click < 6; ++click) {
            engine_.RequestMove(kHandScreen);
            RunJobs();
            if (engine_.RequestMove(kHandScreen) != MoveList{kTargetMove}) {
                return "stuck";
            }
            const Point target = model_.decisionTarget.Load();
            if (target == kDraw) {
                return HeldText(model_.handCards, HeldMask(model_.handCards));
            }
            beforeClick(click);
            bool clicked = false;
            for (card& c : model_.handCards) {
                if (c.ClickPoint() == target && !c.held) {
                    c.held = clicked = true;
                }
            }
            if (!clicked) {
                return "stuck";
            }
        }
        return "stuck";
    }

    static constexpr Point kDraw{700, 450};
    HoldChoice choice_;
    int choicesAsked_ = 0;
};

TEST_F(HoldChoiceService, TheBestHoldAnswersWhenChosenAndReady) {
    choice_.bestHold = Tables();
    for (const char* dealt : kDisagreeing) {
        const std::vector<card> hand = Hand(dealt);
        const unsigned best = BestMask(hand, engine::DefaultPayTable());
        ASSERT_NE(best, RuleTableMask(hand)) << dealt;
        EXPECT_EQ(PlayHand(dealt), HeldText(hand, best)) << dealt;
    }
    // Holding nothing is answered with the draw button at once.
    const char* nothing = "2C 7D 9H 4S 3S";
    ASSERT_EQ(BestMask(Hand(nothing), engine::DefaultPayTable()), 0U);
    EXPECT_EQ(PlayHand(nothing), "none");
}

TEST_F(HoldChoiceService, TheRuleTableAnswersWithoutTablesOrWithoutASource) {
    for (const char* dealt : kDisagreeing) {
        const std::vector<card> hand = Hand(dealt);
        EXPECT_EQ(PlayHand(dealt), HeldText(hand, RuleTableMask(hand))) << dealt;
    }
    EXPECT_GT(choicesAsked_, 0);

    engine_.SetHoldChoiceSource(nullptr);
    for (const char* dealt : kDisagreeing) {
        const std::vector<card> hand = Hand(dealt);
        EXPECT_EQ(PlayHand(dealt), HeldText(hand, RuleTableMask(hand))) << dealt;
    }
}

TEST_F(HoldChoiceService, TheBestHoldIsThatOfTheChosenPayTable) {
    // With flushes paying nothing the low pair beats four to a flush.
    const char* dealt = "4H 4D 7H 9H KH";
    const PayTable noFlush = Pays("250,50,25,9,0,4,3,2,1");
    const std::vector<card> hand = Hand(dealt);
    ASSERT_NE(BestMask(hand, noFlush), BestMask(hand, engine::DefaultPayTable()));

    choice_.bestHold = Tables();
    EXPECT_EQ(PlayHand(dealt), "4H 7H 9H KH");
    choice_.payTable = noFlush;
    EXPECT_EQ(PlayHand(dealt), "4H 4D");
}

TEST_F(HoldChoiceService, AHandIsHeldToTheEndByTheStrategyItBeganWith) {
    // The tables become ready after the rule table's first click: the rule table finishes the
    // hand, and the next hand is the best hold's.
    const char* dealt = kDisagreeing[0];
    const std::vector<card> hand = Hand(dealt);
    EXPECT_EQ(PlayHand(dealt,
                       [&](int click) {
                           if (click == 0) {
                               choice_.bestHold = Tables();
                           }
                       }),
              HeldText(hand, RuleTableMask(hand)));
    EXPECT_EQ(PlayHand(dealt), HeldText(hand, BestMask(hand, engine::DefaultPayTable())));

    // The rule table chosen again in the middle of a best-hold hand: that hand ends as the
    // best hold has it, the next is the rule table's.
    EXPECT_EQ(PlayHand(dealt,
                       [&](int click) {
                           if (click == 0) {
                               choice_ = HoldChoice{};
                               model_.settingsChanged = true;
                           }
                       }),
              HeldText(hand, BestMask(hand, engine::DefaultPayTable())));
    EXPECT_EQ(PlayHand(dealt), HeldText(hand, RuleTableMask(hand)));
}

TEST_F(HoldChoiceService, AHandNotOfFiveRecognisedCardsGetsNoMove) {
    choice_.bestHold = Tables();
    model_.handCards = Hand("KS KH KD KC");
    engine_.RequestMove(kHandScreen);
    RunJobs();
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
    EXPECT_EQ(model_.decisionTarget.Load(), kNoPoint);

    model_.handCards = Hand("KS KH KD KC 3H");
    model_.handCards[4].rank = 0;  // not recognised
    engine_.RequestMove(kHandScreen);
    RunJobs();
    EXPECT_EQ(engine_.RequestMove(kHandScreen), MoveList{});
}

}  // namespace
}  // namespace vw
