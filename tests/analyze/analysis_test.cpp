/*
 * Checks the analysis tools by counting and by worked hands. The deal classes have to add up to
 * every possible deal, and a seeded random run tests the suit symmetry that this counting rests
 * on. The other tests pin the holds, the pattern names and the pay options to literal answers.
 * Hands are written as text and turned into cards by one helper, and a hold is a bit mask over the
 * card positions.
 */
#include "tools/analyze/analysis.h"

#include <algorithm>
#include <numeric>
#include <random>

#include <gtest/gtest.h>

#include "engine/card_text.h"
#include "tools/analyze/pay_options.h"

namespace vw {

using engine::card;
using tools::DealClasses;
using tools::HoldPattern;
using tools::RuleTableHold;

namespace {

// Each card takes two characters and a separator, hence the step of 3: in "2C 3S" the cards start
// at 0 and 3. Text that does not parse becomes a default card and its error is dropped, so a typo
// shows up as a wrong answer further on.
std::vector<card> Cards(const std::string& text) {
    std::vector<card> hand;
    for (size_t at = 0; at < text.size(); at += 3) {
        std::string error;
        hand.push_back(engine::ParseCard(text.substr(at, 2), error).value_or(card{}));
    }
    return hand;
}

TEST(DealClasses, CoverEveryDealOnce) {
    const auto classes = DealClasses();
    EXPECT_EQ(classes.size(), 134459u);
    int64_t deals = 0;
    for (const auto& d : classes) {
        deals += d.deals;
        // The size of a class is the number of different hands that renaming the four suits can
        // produce. Two suits in unlike roles give 4 * 3 = 12, and three unlike roles give 4 * 3 *
        // 2 = 24.
        EXPECT_TRUE(d.deals == 4 || d.deals == 12 || d.deals == 24) << d.deals;
    }
    EXPECT_EQ(deals, tools::kAllDeals);
    // A flush is one class of 4 deals; four of a kind with a kicker, 24.
    auto find = [&](const std::string& text) {
        const auto hand = Cards(text);
        // Cards are compared position by position, so the text must give the class's own
        // representative, with its suits and its card order; an equivalent hand in other suits is
        // not found.
        return std::find_if(classes.begin(), classes.end(), [&](const tools::DealClass& d) {
            return std::equal(
                hand.begin(), hand.end(), d.hand.begin(), d.hand.end(),
                [](const card& a, const card& b) { return a.rank == b.rank && a.suit == b.suit; });
        });
    };
    ASSERT_NE(find("2C 3C 4C 5C 7C"), classes.end());
    EXPECT_EQ(find("2C 3C 4C 5C 7C")->deals, 4);
    ASSERT_NE(find("2C 2S 2H 2D 3C"), classes.end());
    // All four twos are present whatever the suits are called, so only the kicker's suit varies: 4
    // deals.
    EXPECT_EQ(find("2C 2S 2H 2D 3C")->deals, 4);
    ASSERT_NE(find("2C 3S 4C 5C 7C"), classes.end());
    EXPECT_EQ(find("2C 3S 4C 5C 7C")->deals, 12);
}

// Classes are counted by one hand each, which is sound only when renaming the suits changes
// neither the rule table's hold nor the best hold.
TEST(DealClasses, HoldsDoNotDependOnSuitNames) {
    const auto tables = engine::BuildBestHoldTables();
    const auto pays = engine::DefaultPayTable();
    // The fixed seed makes a failing hand come up again on the next run.
    std::mt19937 random(7);
    std::array<int, 52> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    std::array<int32_t, 4> suits{1, 2, 3, 4};
    for (int n = 0; n < 3000; ++n) {
        std::shuffle(deck.begin(), deck.end(), random);
        std::shuffle(suits.begin(), suits.end(), random);
        std::array<card, 5> hand{};
        std::array<card, 5> renamed{};
        for (size_t i = 0; i < 5; ++i) {
            // Card numbers 0 to 51 map to suits 1 to 4 and ranks 2 to 14: 51 gives suit 51 % 4 + 1
            // = 4 and rank 51 / 4 + 2 = 14.
            hand[i] = card{-1, -1, false, deck[i] % 4 + 1, deck[i] / 4 + 2};
            renamed[i] = hand[i];
            renamed[i].suit = suits[static_cast<size_t>(hand[i].suit - 1)];
        }
        // Renaming keeps every card at its position, so the two masks can be compared directly.
        EXPECT_EQ(RuleTableHold(hand), RuleTableHold(renamed));
        EXPECT_EQ(engine::BestHold(*tables, hand, pays).best.mask,
                  engine::BestHold(*tables, renamed, pays).best.mask);
    }
}

TEST(Analysis, RuleTableHoldIsWhereItsClicksEnd) {
    // Bit 0 stands for the first card: 0b01111 holds the four kings and leaves the 3H.
    EXPECT_EQ(RuleTableHold(Cards("KS KH KD KC 3H")), 0b01111);
    EXPECT_EQ(RuleTableHold(Cards("AS 9D 7H 4C 2D")), 0);
    // Held flags of the hand given are ignored: the walk starts from nothing held.
    auto hand = Cards("7C 8D 8H 9S TC");
    hand[0].held = true;
    EXPECT_EQ(RuleTableHold(hand), 0b00110);
}

TEST(Analysis, HoldPatternsNameRanksAndSuitedness) {
    // Held cards are named from the highest down. Low ranks become letters, the same letter for
    // equal ranks, so mask 0b10011 picks 2C, 2S and KC and reads "Kxx". A single card gets no
    // "suited".
    const struct {
        const char* hand;
        uint8_t mask;
        const char* pattern;
    } kCases[] = {
        {"2C 2S 3C 4S KC", 0b10011, "Kxx"},         {"2C 2S 3C 4S KC", 0b00011, "xx"},
        {"9H 2H 5H KH 5C", 0b01111, "Kxyz suited"}, {"TH JH QH KH 4C", 0b01111, "KQJT suited"},
        {"9S 8D 7C 6H 2C", 0b01111, "xyzw"},        {"AS 3D 7H 4C 2D", 0b00001, "A"},
        {"AS 3D 7H 4C 2D", 0, "nothing"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(HoldPattern(Cards(c.hand), c.mask), c.pattern) << c.hand;
    }
}

TEST(PayOptions, TakeThePayTableAndTheRoyal) {
    std::string error;
    auto options = tools::TakePayOptions(
        {"--royal", "800", "KS", "--paytable", "250,50,25,8,5,4,3,2,1", "--x"}, true, error);
    ASSERT_TRUE(options.has_value()) << error;
    // --royal applies after --paytable, wherever it stands.
    EXPECT_EQ(engine::FormatPayTable(options->pays), "800,50,25,8,5,4,3,2,1");
    EXPECT_EQ(options->rest, (std::vector<std::string>{"KS", "--x"}));

    // With the flag false, --royal is not taken as an option: it stays in the rest with its value,
    // and the pays remain the default.
    options = tools::TakePayOptions({"--royal", "800"}, false, error);
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->pays, engine::DefaultPayTable());
    EXPECT_EQ(options->rest, (std::vector<std::string>{"--royal", "800"}));

    // In turn: a missing value, too few pays, a negative number, trailing text, an empty value and
    // a number too large for 32 bits.
    const std::vector<std::string> kBad[] = {
        {"--paytable"},    {"--royal"},     {"--paytable", "1,2"},     {"--royal", "-1"},
        {"--royal", "8x"}, {"--royal", ""}, {"--royal", "99999999999"}};
    for (const auto& args : kBad) {
        error.clear();
        EXPECT_FALSE(tools::TakePayOptions(args, true, error).has_value()) << args.back();
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace vw
