#include "engine/best_hold.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/hand_text.h"
#include "tests/engine/hold_reference.h"

namespace vw {

using engine::BestHold;
using engine::BestHoldTables;
using engine::card;
using engine::kClickDraw;
using engine::kNoHoldAnswer;
using engine::NextBestHoldClick;
using engine::PayTable;

namespace {

using test::BruteForce;
using test::Hand;
using test::HoldText;
using test::ReferenceBest;

const BestHoldTables& Tables() {
    static const std::shared_ptr<const BestHoldTables> tables = engine::BuildBestHoldTables();
    return *tables;
}

PayTable Pays(const char* text) {
    auto table = engine::ParsePayTable(text);
    EXPECT_TRUE(table.has_value()) << text;
    return table.value_or(PayTable{});
}

struct SubtleCase {
    const char* hand;
    const char* pays;
    const char* best;  // the cards of the best hold
};

// Hands where the best play turns on the pay table. Each answer is also the reference's.
TEST(BestHold, SubtleHandsFollowThePayTable) {
    const SubtleCase kCases[] = {
        // A low pair against four to a flush: with the flush at 6 the flush draw is worth
        // more; with the flush at 3 the pair is.
        {"5H 5C 9H 2H KH", "800,50,25,9,6,4,3,2,1", "5H 9H 2H KH"},
        {"5H 5C 9H 2H KH", "800,50,25,9,3,4,3,2,1", "5H 5C"},
        // Three to a royal against a high pair: the pair at the usual royal; three to the
        // royal only when the royal pays far more.
        {"KH QH JH KC 4D", "800,50,25,9,6,4,3,2,1", "KH KC"},
        {"KH QH JH KC 4D", "250,50,25,9,6,4,3,2,1", "KH KC"},
        {"KH QH JH KC 4D", "4000,50,25,9,6,4,3,2,1", "KH QH JH"},
        // Four to an inside straight with three high cards: the straight draw when the
        // straight pays 4, the high cards when it pays 2.
        {"KS QD JC 9H 3S", "800,50,25,9,6,4,3,2,1", "KS QD JC 9H"},
        {"KS QD JC 9H 3S", "800,50,25,9,6,2,3,2,1", "QD JC"},
    };
    for (const SubtleCase& c : kCases) {
        const auto hand = Hand(c.hand);
        const PayTable pays = Pays(c.pays);
        const uint8_t reference = ReferenceBest(BruteForce(hand), pays);
        const auto evaluation = BestHold(Tables(), hand, pays);
        EXPECT_EQ(HoldText(hand, reference), c.best) << c.hand << " at " << c.pays;
        EXPECT_EQ(HoldText(hand, evaluation.best.mask), c.best) << c.hand << " at " << c.pays;
    }
}

// Equal values go to the hold of fewer cards, then to the lower mask.
TEST(BestHold, TiesGoToFewerCardsThenTheLowerMask) {
    // Nothing pays: every hold is worth 0, so holding nothing wins.
    auto evaluation = BestHold(Tables(), Hand("TH JH QH KH AH"), Pays("0,0,0,0,0,0,0,0,0"));
    EXPECT_EQ(evaluation.best.mask, 0);
    // Only four of a kind pays: with four kings dealt, holding the four kings or all five is
    // worth the same 25; the four are fewer cards.
    evaluation = BestHold(Tables(), Hand("KS KH KD KC 3H"), Pays("0,0,25,0,0,0,0,0,0"));
    EXPECT_EQ(evaluation.best.mask, 0b01111);
    EXPECT_DOUBLE_EQ(evaluation.byMask[0b11111].expectedPay, 25);
    // Only a royal pays, and the hand has two aces of different suits: holding either ace
    // alone is worth the same; the lower mask (the first ace) wins.
    evaluation = BestHold(Tables(), Hand("2C 3D AH 7S AS"), Pays("1000,0,0,0,0,0,0,0,0"));
    EXPECT_EQ(evaluation.best.mask, 0b00100);
    EXPECT_NEAR(evaluation.byMask[0b00100].expectedPay, evaluation.byMask[0b10000].expectedPay,
                1e-12);
}

TEST(BestHold, NextClickWalksTheBestHoldThenDraws) {
    const PayTable pays = Pays("800,50,25,9,6,4,3,2,1");
    auto hand = Hand("5H 5C 9H 2H KH");
    std::string walk;
    for (int step = 0; step < 6; ++step) {
        int i = NextBestHoldClick(Tables(), hand, pays);
        if (i < 0) {
            walk += i == kClickDraw ? "draw" : "none";
            break;
        }
        walk += engine::CardText(hand[static_cast<size_t>(i)]) + " ";
        hand[static_cast<size_t>(i)].held = true;
    }
    EXPECT_EQ(walk, "5H 9H 2H KH draw");
    // A card the player held beyond the best hold is left held; the answer is the draw.
    EXPECT_EQ(NextBestHoldClick(Tables(), Hand("5H 5C* 9H* 2H* KH* "), pays), 0);
    EXPECT_EQ(NextBestHoldClick(Tables(), Hand("5H* 5C* 9H* 2H* KH* "), pays), kClickDraw);
}

TEST(BestHold, HandsThatAreNotFiveDistinctCardsGetNoAnswer) {
    const PayTable pays = engine::DefaultPayTable();
    std::vector<std::vector<card>> bad = {
        Hand("KS KH KD KC"), Hand("KS KH KD KC 3H 4H"), Hand("KS KH KD KS 3H"), {}};
    auto unrecognised = Hand("KS KH KD KC 3H");
    unrecognised[4].rank = 0;
    bad.push_back(unrecognised);
    unrecognised[4] = card{-1, -1, false, 9, 5};
    bad.push_back(unrecognised);
    for (const auto& hand : bad) {
        EXPECT_EQ(NextBestHoldClick(Tables(), hand, pays), kNoHoldAnswer);
        const auto evaluation = BestHold(Tables(), hand, pays);
        EXPECT_EQ(evaluation.best.mask, 0);
        EXPECT_EQ(evaluation.best.expectedPay, 0);
    }
}

}  // namespace
}  // namespace vw
