/*
 * Pins down how ParseCard reads a card token and CardText writes it back, and the exact error for
 * each refused token.
 */
#include "engine/card_text.h"

#include <gtest/gtest.h>

namespace vw {

using engine::CardText;
using engine::ParseCard;

namespace {

TEST(CardText, ParsesRanksSuitsAndTheHeldMark) {
    struct Case {
        const char* token;
        int rank, suit;
        bool held;
        const char* text;
    };
    // Suits are numbered C 1, S 2, H 3, D 4, and the ace ranks 14. Input may be lower case or
    // spell ten as "10", but the text comes back normalised and without the star: "10d" gives
    // "TD", "jc*" gives "JC".
    const Case cases[] = {
        {"2C", 2, 1, false, "2C"},   {"9S", 9, 2, false, "9S"},  {"TH", 10, 3, false, "TH"},
        {"10d", 10, 4, false, "TD"}, {"jc*", 11, 1, true, "JC"}, {"QS", 12, 2, false, "QS"},
        {"KH*", 13, 3, true, "KH"},  {"AD", 14, 4, false, "AD"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto k = ParseCard(c.token, error);
        // Must be an ASSERT: the lines below dereference the optional.
        ASSERT_TRUE(k.has_value()) << c.token << ": " << error;
        EXPECT_EQ(k->rank, c.rank) << c.token;
        EXPECT_EQ(k->suit, c.suit) << c.token;
        EXPECT_EQ(k->held, c.held) << c.token;
        EXPECT_EQ(CardText(*k), c.text);
    }
}

TEST(CardText, RejectsBadTokensNamingThem) {
    struct Case {
        const char* token;
        const char* error;
    };
    // The message quotes the whole token, stars included. Only one star is a held mark, so "KS**"
    // is refused.
    const Case cases[] = {
        {"1S", "unknown rank in '1S'"},
        {"ZH", "unknown rank in 'ZH'"},
        {"KX", "unknown suit in 'KX'"},
        {"K", "not a card: 'K'"},
        {"", "not a card: ''"},
        {"*", "not a card: '*'"},
        {"KSS", "unknown rank in 'KSS'"},
        {"11H", "unknown rank in '11H'"},
        {"KS**", "unknown rank in 'KS**'"},
        {"QHAS", "not a card: 'QHAS'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseCard(c.token, error).has_value()) << c.token;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace vw
