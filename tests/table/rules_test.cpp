/*
 * Checks the rules of the card game through its state alone, without painting or clicks. Hands
 * written as card texts go through Evaluate and PayPerCoin to test the pay table. The other tests
 * drive a Game built from quiet, seeded options: they call its moves and read View after them,
 * since a move returns only whether it was accepted. Order matters, because a hand runs from deal
 * through holds to draw, and moves made in the wrong phase must be refused. Some tests also attach
 * an EventLog and read back the text it wrote.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "table/bet_levels.h"
#include "table/game.h"
#include "table/hand_value.h"

namespace vw::table {
namespace {

// Builds a hand from two-character texts, rank first and then suit, as in "TH". A text that does
// not parse is reported by name, but the test goes on.
FiveCards H(const char* a, const char* b, const char* c, const char* d, const char* e) {
    FiveCards h;
    const char* t[] = {a, b, c, d, e};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(ParseCard(t[i], &h[i])) << t[i];
    return h;
}

TEST(PayTable, PaysEachHandPerCoin) {
    struct Case {
        FiveCards hand;
        HandRank rank;
        int32_t pay;
    };
    // Includes the edges between ranks: the ace counts low in A-2-3-4-5 and high in T-J-Q-K-A, and
    // a hand that fits several ranks takes the best one, so a royal flush is not reported as a
    // mere flush.
    const Case cases[] = {
        {H("TH", "JH", "QH", "KH", "AH"), HandRank::RoyalFlush, 250},
        {H("9S", "TS", "JS", "QS", "KS"), HandRank::StraightFlush, 50},
        {H("AD", "2D", "3D", "4D", "5D"), HandRank::StraightFlush, 50},  // wheel flush
        {H("7C", "7D", "7H", "7S", "2C"), HandRank::FourOfAKind, 25},
        {H("3C", "3D", "3H", "9S", "9C"), HandRank::FullHouse, 9},
        {H("2H", "7H", "9H", "JH", "KH"), HandRank::Flush, 6},
        {H("5C", "6D", "7H", "8S", "9C"), HandRank::Straight, 4},
        {H("AC", "2D", "3H", "4S", "5C"), HandRank::Straight, 4},
        {H("TC", "JD", "QH", "KS", "AC"), HandRank::Straight, 4},
        {H("QC", "KD", "AH", "2S", "3C"), HandRank::Nothing, 0},  // no wrap-around straight
        {H("8C", "8D", "8H", "KS", "2C"), HandRank::ThreeOfAKind, 3},
        {H("4C", "4D", "9H", "9S", "2C"), HandRank::TwoPair, 2},
        {H("JC", "JD", "3H", "7S", "2C"), HandRank::JacksOrBetter, 1},
        {H("AC", "AD", "3H", "7S", "2C"), HandRank::JacksOrBetter, 1},
        {H("TC", "TD", "3H", "7S", "2C"), HandRank::Nothing, 0},  // tens do not pay
        {H("2C", "5D", "9H", "JS", "KC"), HandRank::Nothing, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Evaluate(c.hand), c.rank) << CardText(c.hand[0]) << CardText(c.hand[1]);
        EXPECT_EQ(PayPerCoin(Evaluate(c.hand)), c.pay);
    }
}

// Starts on the hand screen and keeps bonus, popup, rank and session screens away, so that deals
// and draws can follow directly. The seed fixes the cards.
TableOptions Quiet(uint32_t seed = 7) {
    TableOptions o;
    o.seed = seed;
    o.startOnWelcome = false;
    o.bonusPercent = 0;
    o.popupPercent = 0;
    o.handsPerRank = 0;
    o.handsPerSession = 0;
    return o;
}

TEST(Game, DealHoldDrawKeepsHeldCardsAndUsesOneDeck) {
    Game g(Quiet(), nullptr);
    ASSERT_TRUE(g.Deal());
    // A copy, because the draw replaces cards in the game's view.
    const FiveCards dealt = g.View().cards;
    EXPECT_TRUE(g.ToggleHold(1));
    EXPECT_TRUE(g.ToggleHold(3));
    EXPECT_TRUE(g.ToggleHold(3));  // toggled back
    // Cards are numbered 0 to 4, so 5 is refused rather than changing anything.
    EXPECT_FALSE(g.ToggleHold(5));
    ASSERT_TRUE(g.Draw());
    const FiveCards drawn = g.View().cards;
    EXPECT_EQ(drawn[1], dealt[1]);
    std::set<std::string> seen;
    for (const Card& c : dealt)
        seen.insert(CardText(c));
    // Card 3 was released again, so only card 1 is kept. The four new cards must differ from the
    // five dealt and from each other, which makes nine different cards from one deck.
    for (size_t i : {0u, 2u, 3u, 4u})
        EXPECT_TRUE(seen.insert(CardText(drawn[i])).second);
    EXPECT_EQ(g.View().phase, HandPhase::Finished);
    EXPECT_FALSE(g.Draw());
    EXPECT_FALSE(g.ToggleHold(0));
}

TEST(Game, SameSeedSameCardsOtherSeedOtherCards) {
    Game a(Quiet(11), nullptr), b(Quiet(11), nullptr), c(Quiet(12), nullptr);
    a.Deal(), b.Deal(), c.Deal();
    EXPECT_EQ(a.View().cards, b.View().cards);
    EXPECT_NE(a.View().cards, c.View().cards);
}

TEST(Game, BetStepsThroughTheLevelsOnlyBetweenHands) {
    Game g(Quiet(), nullptr);
    std::vector<int32_t> seen{g.View().bet};
    while (g.RaiseBet())
        seen.push_back(g.View().bet);
    // Equality with the whole table shows that the bet starts at the lowest level, skips none, and
    // that RaiseBet returns false at the top.
    EXPECT_EQ(seen, std::vector<int32_t>(kBetLevels.begin(), kBetLevels.end()));
    EXPECT_TRUE(g.LowerBet());
    EXPECT_EQ(g.View().bet, 125);
    g.Deal();
    EXPECT_FALSE(g.RaiseBet());
    EXPECT_FALSE(g.LowerBet());
    EXPECT_EQ(g.View().bet, 125);
}

TEST(Game, CoinsPayTheBetAndTheWin) {
    // Many seeds, so that losing and paying hands can both occur.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        Game g(Quiet(seed), nullptr);
        g.RaiseBet();  // 15
        const int32_t before = g.View().coins;
        g.Deal();
        EXPECT_EQ(g.View().coins, before - 15);
        g.Draw();
        // The bet leaves the balance at the deal and the win arrives at the draw. A full house
        // pays 9 * 15 = 135, so the balance ends 120 above where it began.
        const int32_t win = PayPerCoin(Evaluate(g.View().cards)) * 15;
        EXPECT_EQ(g.View().lastWin, win);
        EXPECT_EQ(g.View().coins, before - 15 + win);
    }
}

TEST(Game, LowBalanceLowersTheBetAndEmptyBalanceShowsOutOfCoins) {
    TableOptions o = Quiet();
    o.startCoins = 22;
    Game g(o, nullptr);
    g.RaiseBet(), g.RaiseBet(), g.RaiseBet();  // 25, more than the balance
    ASSERT_TRUE(g.Deal());
    // With 22 coins a bet of 25 cannot be paid, so the deal drops to 20, the highest level that
    // fits, and leaves 2.
    EXPECT_EQ(g.View().bet, 20);
    EXPECT_EQ(g.View().coins, 2);
    g.Draw();
    // Whether this branch runs depends on the cards: the smallest win adds 20 coins, so only a
    // losing hand leaves the balance at 2.
    if (g.View().coins < kMinBet) {
        EXPECT_EQ(g.View().screen, Screen::OutOfCoins);
        EXPECT_TRUE(g.BuyCoins());
        EXPECT_EQ(g.View().screen, Screen::Hand);
        EXPECT_GE(g.View().coins, 1000);
    }
}

TEST(Game, RefillIsOfferedAfterItsIntervalAndLowStakesBelowTheThreshold) {
    TableOptions o = Quiet();
    o.refillInterval = 1000;
    o.startCoins = 150;
    Game g(o, nullptr);
    EXPECT_FALSE(g.View().refillShown);
    EXPECT_FALSE(g.TakeFreeCoins());
    g.SetTime(1000);
    EXPECT_TRUE(g.View().refillShown);
    EXPECT_TRUE(g.View().lowStakesShown);
    // Raised to 15 first, so that accepting low stakes has a visible effect when it brings the bet
    // back to 10.
    g.RaiseBet();
    EXPECT_TRUE(g.AcceptLowStakes());
    EXPECT_EQ(g.View().bet, 10);
    EXPECT_FALSE(g.View().lowStakesShown);
    EXPECT_TRUE(g.TakeFreeCoins());
    // 150 + 500 free coins; no hand was dealt, so changing the bet cost nothing.
    EXPECT_EQ(g.View().coins, 650);
    EXPECT_FALSE(g.View().refillShown);
    // The wait starts anew when the coins are taken, here at 1000, so the next offer comes at 2000
    // and not a millisecond sooner.
    g.SetTime(1999);
    EXPECT_FALSE(g.View().refillShown);
    g.SetTime(2000);
    EXPECT_TRUE(g.View().refillShown);
}

// All chances are at 100 percent and the hand counts at 1, so a single hand leads through bonus,
// popup, rank and play-again screens before returning to the hand.
TEST(Game, SpecialScreensComeInTurnAndReturnToTheHand) {
    TableOptions o = Quiet(3);
    o.bonusPercent = 100;
    o.popupPercent = 100;
    o.handsPerRank = 1;
    o.handsPerSession = 1;
    std::ostringstream log;
    EventLog events(&log);
    Game g(o, &events);
    g.Deal();
    g.Draw();
    const Screen bonus = g.View().screen;
    // The seed decides which bonus comes, so any of the four is accepted and the rest of the test
    // adapts to it.
    ASSERT_TRUE(bonus == Screen::PickBonus || bonus == Screen::FourWayChoice ||
                bonus == Screen::SpotPick || bonus == Screen::SpotPickWide);
    const int32_t before = g.View().coins;
    int32_t won = 0;
    for (int32_t i = 0; g.View().screen == bonus && g.View().picksLeft > 0; ++i) {
        ASSERT_TRUE(g.Pick(i));
        // The prize is read after the pick, even after the last one, so the spots have to stay
        // readable when the bonus ends.
        won += g.View().spots[static_cast<size_t>(i)].prize;
        EXPECT_FALSE(g.Pick(i));  // already revealed
    }
    // This bonus waits for Continue after its last pick; the other three move on by themselves.
    if (bonus == Screen::PickBonus) {
        EXPECT_TRUE(g.Continue());
    }
    EXPECT_EQ(g.View().coins, before + won);
    EXPECT_EQ(g.View().screen, Screen::Popup);
    // A move that belongs to a later screen is refused while the popup is open.
    EXPECT_FALSE(g.PlayAgain());
    EXPECT_TRUE(g.ClosePopup());
    EXPECT_EQ(g.View().screen, Screen::Rank);
    EXPECT_EQ(g.View().playerRank, 2);
    EXPECT_TRUE(g.ConfirmRank());
    EXPECT_EQ(g.View().screen, Screen::PlayAgain);
    EXPECT_TRUE(g.PlayAgain());
    EXPECT_EQ(g.View().screen, Screen::Hand);
    EXPECT_NE(log.str().find("\"event\":\"screen\",\"from\":7,\"to\":"), std::string::npos);
    EXPECT_NE(log.str().find("\"event\":\"pick\""), std::string::npos);
}

TEST(EventLog, WritesOneJsonObjectPerEvent) {
    std::ostringstream out;
    EventLog log(&out);
    Game g(Quiet(5), &log);
    log.SetTime(42);
    g.RaiseBet();
    g.Deal();
    g.ToggleHold(2);
    g.Draw();
    std::istringstream lines(out.str());
    std::vector<std::string> all;
    for (std::string l; std::getline(lines, l);)
        all.push_back(l);
    // Four moves give five lines, because the draw writes its own event and then the payout.
    // Creating the game writes none.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], R"({"t":42,"event":"bet","from":10,"to":15})");
    // The cards depend on the seed, so only the start of the line is compared; rfind from position
    // 0 returns 0 only for a matching prefix.
    EXPECT_EQ(all[1].rfind(R"({"t":42,"event":"deal","hand":1,"cards":[")", 0), 0u) << all[1];
    EXPECT_EQ(all[2], R"({"t":42,"event":"hold","card":2,"held":true})");
    EXPECT_NE(all[3].find(R"("held":[false,false,true,false,false])"), std::string::npos);
    EXPECT_NE(all[4].find(R"("event":"payout")"), std::string::npos);
}

}  // namespace
}  // namespace vw::table
