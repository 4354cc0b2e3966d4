// What the user types for a hand shot: cards, bet and coins, and the sentences that say what
// is wrong.
#include "app/calibration/hand_entry.h"

#include <gtest/gtest.h>

namespace vw::app {
namespace {

using calibration::LabelledCard;

// Each card is a rank and suit pair: the ace is 14, and suits 1 to 4 are C, S, H and D, so {10, 3}
// is TH. A comma, a space or a run of them separates cards once and adds no empty card.
TEST(HandEntryTest, CardsAreReadInAnyCaseWithSpacesOrCommasAndTenAsTOr10) {
    const std::vector<LabelledCard> hand = {{14, 2}, {10, 3}, {12, 4}, {7, 1}, {2, 2}};
    for (const char* text :
         {"AS TH QD 7C 2S", "as th qd 7c 2s", "AS,10H, QD  7C,2S", "  As Th Qd 7c 2s  "}) {
        SCOPED_TRACE(text);
        std::string error;
        const auto cards = ParseCards(text, &error);
        ASSERT_TRUE(cards) << error;
        EXPECT_EQ(*cards, hand);
    }
    EXPECT_EQ(FormatCards(hand), "AS TH QD 7C 2S");
    EXPECT_EQ(FormatCards({{14, 2}, {0, 3}, {12, 0}}), "AS ?? ??");
}

TEST(HandEntryTest, WrongCardsAreRefusedWithWhatIsWrong) {
    struct Case {
        const char* text;
        const char* says;
    };
    // The duplicate check compares cards after parsing, not the typed words: 10H and TH are the
    // same card, named TH in the message. A 1 is no rank, so 1C is refused and not taken as an
    // ace.
    const Case cases[] = {
        {"", "0 were given"},
        {"AS TH QD 7C", "4 were given"},
        {"AS TH QD 7C 2S 3S", "6 were given"},
        {"AS TH QX 7C 2S", "Card 3 (\"QX\") is not a card"},
        {"AS TH QD 1C 2S", "Card 4 (\"1C\") is not a card"},
        {"AS TH QD 7C S", "Card 5 (\"S\") is not a card"},
        {"AS TH AS 7C 2S", "The card AS is given twice"},
        {"AS 10H TH 7C 2S", "The card TH is given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ParseCards(c.text, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// Blank text succeeds with no value, while 0 is a value of its own. The limit is nine digits:
// 1000000000 is refused although an int32_t could hold it.
TEST(HandEntryTest, CountsAreWholeNumbersOrNothing) {
    struct Case {
        const char* text;
        bool ok;
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {"25", true, 25},
        {" 12345 ", true, 12345},
        {"", true, std::nullopt},
        {"   ", true, std::nullopt},
        {"0", true, 0},
        {"999999999", true, 999999999},
        {"1000000000", false, std::nullopt},
        {"-5", false, std::nullopt},
        {"2 5", false, std::nullopt},
        {"1,000", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from 7 shows that blank input clears an earlier value and does not just leave
        // it alone.
        std::optional<int32_t> value = 7;
        std::string error;
        EXPECT_EQ(ParseCount(c.text, "The bet", &value, &error), c.ok);
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        } else {
            EXPECT_NE(error.find("The bet must be a whole number"), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace vw::app
