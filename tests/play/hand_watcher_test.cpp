/*
 * Checks how a series of screen readings is turned into finished poker hands. Each reading passed
 * to Observe is a signature, the cards and perhaps a coin balance; a holding screen starts or
 * updates a hand and a game end closes it. Observe returns a hand once its balance is known or the
 * next deal begins, and Finish gives up one still waiting when the run ends. The readings build on
 * each other, so their order within a test matters.
 */
#include "tools/play/hand_watcher.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/card_text.h"
#include "engine/signature.h"

namespace vw::play {
namespace {

// A signature with the given positions showing.
std::string Showing(std::initializer_list<int32_t> positions) {
    // Positions not listed stay as dots, and each listed one must lie below kSignatureLength.
    std::string s(engine::kSignatureLength, '.');
    for (int32_t p : positions) {
        s[static_cast<size_t>(p)] = 'X';
    }
    return s;
}

const std::string kHolding = Showing({engine::kDrawButton, engine::kHoldMarker});
const std::string kDealAgain = Showing({engine::kDealButton});
const std::string kBonus = Showing({engine::kPickMarker});

// "KS* KH 7C 2D 9S": cards, '*' for the held ones.
std::vector<engine::card> Hand(const std::string& text) {
    std::vector<engine::card> cards;
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        std::string error;
        const auto c = engine::ParseCard(token, error);
        // A token that fails to parse is reported but still adds a default card, so the cards
        // after it keep their places.
        EXPECT_TRUE(c) << error;
        cards.push_back(c.value_or(engine::card{}));
    }
    return cards;
}

TEST(HandWatcher, AHandRunsFromTheDealtCardsThroughItsHoldsToTheNextGameEnd) {
    HandWatcher w;
    // Auto-play starts on a finished game: no hand yet.
    EXPECT_FALSE(w.Observe(kDealAgain, Hand("2C 3D 4H 5S 7C"), 1000));
    EXPECT_FALSE(w.Observe(kHolding, Hand("KS KH 7C 2D 9S"), std::nullopt));
    EXPECT_TRUE(w.InHand());
    EXPECT_FALSE(w.Observe(kHolding, Hand("KS* KH 7C 2D 9S"), std::nullopt));
    // Holds are taken from the latest reading: one star before, two now, hence held KS KH in the
    // line below.
    EXPECT_FALSE(w.Observe(kHolding, Hand("KS* KH* 7C 2D 9S"), std::nullopt));
    // A bonus screen after the draw does not end the hand; its game end does.
    EXPECT_FALSE(w.Observe(kBonus, {}, std::nullopt));
    // The balance comes with the game end, so the hand is answered in this same call.
    const auto hand = w.Observe(kDealAgain, Hand("KS KH KD 4C 2H"), 990);
    ASSERT_TRUE(hand);
    EXPECT_EQ(HandLine(*hand),
              "hand 1: dealt KS KH 7C 2D 9S | held KS KH | drawn KS KH KD 4C 2H (three of a "
              "kind) | coins 990");
    // With no hand under way, the same game end read again has nothing to close and the count
    // stays at 1.
    EXPECT_FALSE(w.InHand());
    // The game end read again is not another hand.
    EXPECT_FALSE(w.Observe(kDealAgain, Hand("KS KH KD 4C 2H"), 990));
    EXPECT_EQ(w.Hands(), 1);
}

TEST(HandWatcher, UnreadCardsAreNeitherADealNorADrawnHand) {
    HandWatcher w;
    std::vector<engine::card> unread = Hand("AS AH 7C 2D 9S");
    // A rank of 0 stands for a card that was not read.
    unread[2].rank = 0;
    EXPECT_FALSE(w.Observe(kHolding, unread, std::nullopt));
    EXPECT_FALSE(w.InHand()) << "a deal is taken only with all five cards read";
    EXPECT_FALSE(w.Observe(kHolding, Hand("AS AH 7C 2D 9S"), std::nullopt));
    // A new deal read before any game end replaces the first (it was a hand under way).
    EXPECT_FALSE(w.Observe(kHolding, Hand("QS QH* 8C 3D 4S"), std::nullopt));
    // Unread drawn cards do not hold the answer back when the balance is there; the line says
    // drawn not read instead.
    const auto hand = w.Observe(kDealAgain, unread, 1200);
    ASSERT_TRUE(hand);
    EXPECT_EQ(HandLine(*hand),
              "hand 1: dealt QS QH 8C 3D 4S | held QH | drawn not read | coins 1200");
}

TEST(HandWatcher, AHandWaitsOnItsGameEndForTheBalance) {
    HandWatcher w;
    EXPECT_FALSE(w.Observe(kHolding, Hand("2S 5H* 8C JD 4S"), std::nullopt));
    // The game end shows before the balance and the drawn cards are read.
    EXPECT_FALSE(w.Observe(kDealAgain, {}, std::nullopt));
    // The hand is counted and closed at its game end, before it has been returned to the caller.
    EXPECT_EQ(w.Hands(), 1);
    EXPECT_FALSE(w.InHand());
    // The drawn cards are filled in by this later reading, but the hand still waits for its
    // balance.
    EXPECT_FALSE(w.Observe(kDealAgain, Hand("3S 5H 9C TD KS"), std::nullopt));
    const auto hand = w.Observe(kDealAgain, Hand("3S 5H 9C TD KS"), 975);
    ASSERT_TRUE(hand);
    EXPECT_EQ(HandLine(*hand),
              "hand 1: dealt 2S 5H 8C JD 4S | held 5H | drawn 3S 5H 9C TD KS (nothing) | "
              "coins 975");
    EXPECT_FALSE(w.Finish()) << "the hand was answered once";
}

TEST(HandWatcher, ABalanceNotReadAtTheGameEndIsSaidToBeNotRead) {
    // A game end can show the play-again button instead of the deal button; both close a hand.
    const std::string kPlayAgain = Showing({engine::kPlayAgainButton});
    {
        SCOPED_TRACE("the next deal comes first");
        HandWatcher w;
        EXPECT_FALSE(w.Observe(kHolding, Hand("2S 5H 8C JD 4S"), std::nullopt));
        EXPECT_FALSE(w.Observe(kPlayAgain, Hand("3S 6H 9C TD KS"), std::nullopt));
        // One call does two things here: it returns the waiting hand without coins and starts the
        // next hand from the same reading.
        const auto hand = w.Observe(kHolding, Hand("AS AH 7C 2D 9S"), std::nullopt);
        ASSERT_TRUE(hand);
        EXPECT_EQ(HandLine(*hand),
                  "hand 1: dealt 2S 5H 8C JD 4S | held none | drawn 3S 6H 9C TD KS (nothing) | "
                  "coins not read");
        EXPECT_TRUE(w.InHand()) << "the next hand is under way";
    }
    {
        SCOPED_TRACE("the run ends first");
        HandWatcher w;
        EXPECT_FALSE(w.Observe(kHolding, Hand("2S 5H 8C JD 4S"), std::nullopt));
        EXPECT_FALSE(w.Observe(kDealAgain, Hand("3S 6H 9C TD KS"), std::nullopt));
        // Finish hands over the waiting hand and clears it, so the second call below returns
        // nothing.
        const auto hand = w.Finish();
        ASSERT_TRUE(hand);
        EXPECT_EQ(hand->number, 1);
        EXPECT_FALSE(hand->coins);
        EXPECT_FALSE(w.Finish());
    }
    {
        SCOPED_TRACE("the only balance was read before the deal");
        HandWatcher w;
        EXPECT_FALSE(w.Observe(kDealAgain, Hand("2C 3D 4H 5S 7C"), 1000));
        EXPECT_FALSE(w.Observe(kHolding, Hand("KS KH 7C 2D 9S"), 1000));
        // The balance is still the 1000 seen before and during the hand, so it is not taken as
        // this hand's result. In the first test 990 followed 1000 and was accepted at once.
        EXPECT_FALSE(w.Observe(kDealAgain, Hand("KS KH KD 4C 2H"), 1000));
        const auto hand = w.Finish();
        ASSERT_TRUE(hand);
        EXPECT_FALSE(hand->coins) << "1000 is the balance of the game before";
    }
}

}  // namespace
}  // namespace vw::play
