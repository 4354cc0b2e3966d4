#include "engine/hold_strategy.h"

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "tests/engine/hand_text.h"

namespace vw {

using engine::card;
using engine::CardText;
using engine::DecideHold;
using engine::kNoHoldAnswer;
using engine::NextHoldClick;

namespace {

using test::ClickWalk;
using test::Hand;

struct HoldCase {
    const char* hand;  // screen order; '*' = held by the player
    const char* walk;  // the cards clicked one after another, then "draw"
};

const HoldCase kCases[] = {
    // Four of a kind, then the draw button.
    {"KS KH KD KC 3H", "KS KH KD KC draw"},
    // Four to a royal beats the pair of kings.
    {"TH JH QH KH KS", "TH JH QH KH draw"},
    // Straight flush nine to king is not a royal draw: the flush rule holds all five.
    {"9H TH JH QH KH", "9H TH JH QH KH draw"},
    // Nine to ace with a gap: four to the royal, the nine is thrown.
    {"9H TH JH QH AH", "TH JH QH AH draw"},
    {"TH JH QH KH AH", "TH JH QH KH AH draw"},
    // Full house and three of a kind.
    {"3C 9S 3D 9C 3H", "3C 9S 3D 9C 3H draw"},
    {"3C 3D KC 9S 3H", "3C 3D 3H draw"},
    // Flush.
    {"2H 5H 9H KH 3H", "2H 5H 9H KH 3H draw"},
    // Straights, clicked in ascending rank order; the wheel clicks its ace last.
    {"2C 3D 4H 5S AC", "2C 3D 4H 5S AC draw"},
    {"AC 5S 3D 2C 4H", "2C 3D 4H 5S AC draw"},
    {"9C KD JH QS TC", "9C TC JH QS KD draw"},
    // Not a straight: four to a straight with the ace high, never the 2.
    {"2C JD QH KS AC", "JD QH KS AC draw"},
    // Four to a straight flush, also over a low pair.
    {"5H 6H 7H 8H KS", "5H 6H 7H 8H draw"},
    {"7H 8H 8C 9H TH", "7H 8H 9H TH draw"},
    // A rank already held by the player is skipped, even in the wrong suit.
    {"7H 8H 8C* 9H TH", "7H 9H TH draw"},
    // Two pair; high pair beats three to a royal.
    {"3C 3D 9H 9S KC", "3C 3D 9H 9S draw"},
    {"JC 4D JD 9S 2C", "JC JD draw"},
    {"AC 4D AD 9S 2C", "AC AD draw"},
    {"JH JS QH KH 2C", "JH JS draw"},
    // Three to a royal; four to a flush.
    {"TH QH KH 9S 2C", "TH QH KH draw"},
    {"2H 5H 9H KH 3S", "2H 5H 9H KH draw"},
    // Low pair beats four to a straight; a Jack, Queen or King kicker, never the ace.
    {"7C 8D 8H 9S TC", "8D 8H draw"},
    {"4C 4D JH 7S 2C", "4C 4D JH draw"},
    {"4C 4D AH 7S 2C", "4C 4D draw"},
    {"4C* 4D* 7S QH KC", "QH KC draw"},
    // Four to a straight of mixed suits; a run with a low ace is not one.
    {"5C 6D 7H 8S KC", "5C 6D 7H 8S draw"},
    {"AC 2D 3H 4S 9C", "draw"},
    // Three to a flush needs exactly two high cards; else the high cards alone.
    {"QH 9H 3H KS 2D", "QH KS draw"},
    {"QH KH 3H 8S 2D", "QH KH 3H draw"},
    // Nothing to hold.
    {"AS 9D 7H 4C 2D", "draw"},
    // Cards held by the player that the pattern does not want stay held.
    {"3C* KS KH 8D 2C", "KS KH draw"},
    {"9C* 4D 2S 6H 8C*", "draw"},
};

// The suit letters stand for four distinct numbers; every assignment gives the same walk.
TEST(HoldStrategy, HandsClickTheirPatternUnderEverySuitNumbering) {
    std::array<int32_t, 4> perm = {1, 2, 3, 4};
    int numberings = 0;
    do {
        for (const HoldCase& c : kCases) {
            auto hand = Hand(c.hand);
            for (card& k : hand) {
                k.suit = perm[static_cast<size_t>(k.suit - 1)];
            }
            // Name the clicked cards by their original suit letters.
            auto original = [&perm](card k) {
                auto at = std::find(perm.begin(), perm.end(), k.suit);
                k.suit = static_cast<int32_t>(at - perm.begin()) + 1;
                return CardText(k);
            };
            std::string walk = ClickWalk(hand, original);
            EXPECT_EQ(walk, c.walk)
                << c.hand << " with suits " << perm[0] << perm[1] << perm[2] << perm[3];
        }
        ++numberings;
    } while (std::next_permutation(perm.begin(), perm.end()));
    EXPECT_EQ(numberings, 24);
}

TEST(HoldStrategy, UnrecognisedRanksFormNoGroup) {
    // Two and three cards of rank 0 make neither a pair nor three of a kind.
    auto hand = Hand("4C 7S 9D 2H 5C");
    hand[1].rank = 0;
    hand[3].rank = 0;
    EXPECT_EQ(ClickWalk(hand), "draw");
    hand[4].rank = 0;
    EXPECT_EQ(ClickWalk(hand), "draw");
    // A pair beside them still counts.
    hand = Hand("4C 7S 9D 4H 5C");
    hand[1].rank = 0;
    hand[2].rank = 0;
    EXPECT_EQ(ClickWalk(hand), "4C 4H draw");
}

TEST(HoldStrategy, AnswersPointsAndRejectsHandsThatAreNotFive) {
    const Point draw{700, 450};
    auto hand = Hand("AS 9D 7H QC 2D");
    EXPECT_EQ(DecideHold(hand, draw), (Point{310, 20}));  // the Queen's click point
    hand[3].held = true;
    EXPECT_EQ(DecideHold(hand, draw), draw);
    EXPECT_EQ(DecideHold(hand, kNoPoint), kNoPoint);

    // Shorter and longer hands get no answer; the span stops reads at its end.
    std::vector<card> four(hand.begin(), hand.begin() + 4);
    EXPECT_EQ(NextHoldClick(four), kNoHoldAnswer);
    EXPECT_EQ(DecideHold(four, draw), kNoPoint);
    hand.push_back(card{});
    EXPECT_EQ(DecideHold(hand, draw), kNoPoint);
    EXPECT_EQ(DecideHold({}, draw), kNoPoint);
}

}  // namespace
}  // namespace vw
