/*
 * Checks the log field readers and the play record built on them, with event lines made by small
 * helpers in place of a real run. The tests pass short logs in play order to ReadPlay, with a
 * target bet of 25, and compare the hands, tallies and failure texts that come back. The last test
 * goes one step further and derives the expected counters from such a record.
 */
#include "tests/e2e/play_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/event_log_reader.h"

namespace vw::e2e {

using table::BoolListField;
using table::EventName;
using table::NumberField;
using table::TextField;
using table::TextListField;

namespace {

// `coinsAfter` is the balance once the bet is taken, so a bet of 25 from 1000 is written with 975.
// `cards` is a finished JSON list, with its brackets and quotes.
std::string Deal(int hand, const std::string& cards, int bet, int coinsAfter) {
    return R"({"t":1,"event":"deal","hand":)" + std::to_string(hand) + R"(,"cards":)" + cards +
           R"(,"bet":)" + std::to_string(bet) + R"(,"coins":)" + std::to_string(coinsAfter) + "}";
}
std::string Draw(const std::string& cards, const std::string& held) {
    return R"({"t":2,"event":"draw","cards":)" + cards + R"(,"held":)" + held + "}";
}
// The hand name is "Pair" whatever the cards are; no test here compares it.
std::string Payout(int win, int coins) {
    return R"({"t":3,"event":"payout","hand":"Pair","win":)" + std::to_string(win) +
           R"(,"coins":)" + std::to_string(coins) + "}";
}
std::string ScreenChange(int from, int to) {
    return R"({"t":4,"event":"screen","from":)" + std::to_string(from) + R"(,"to":)" +
           std::to_string(to) + "}";
}

// Four kings and a spare card: the strategy holds the kings and throws the fifth away. The drawn
// hand below differs in that card alone.
const std::string kQuads = R"(["KS","KH","KD","KC","3H"])";
const std::string kQuadsDrawn = R"(["KS","KH","KD","KC","7C"])";
const std::string kHoldQuads = "[true,true,true,true,false]";

TEST(EndToEndTableLog, FieldsAreReadFromOneLine) {
    const std::string line = Draw(kQuadsDrawn, kHoldQuads);
    EXPECT_EQ(EventName(line), "draw");
    EXPECT_EQ(NumberField(Deal(3, kQuads, 25, 975), "coins"), 975);
    EXPECT_EQ(TextListField(line, "cards"),
              (std::vector<std::string>{"KS", "KH", "KD", "KC", "7C"}));
    EXPECT_EQ(BoolListField(line, "held"), (std::vector<bool>{true, true, true, true, false}));
    // The quotes inside the value are escaped in the line, so the reader must not stop at the
    // first of them and must drop the backslashes.
    EXPECT_EQ(TextField(R"({"event":"button","name":"low \"stakes\""})", "name"), "low \"stakes\"");
    // A draw line has no coins. An absent key, a list with a bad item and a list without its
    // closing bracket must all give no value, not a partial one.
    EXPECT_FALSE(NumberField(line, "coins"));
    EXPECT_FALSE(BoolListField(R"({"held":[true,maybe]})", "held"));
    EXPECT_FALSE(TextListField(R"({"cards":["KS","KH")", "cards"));
}

TEST(EndToEndPlayRecord, AHandPlayedAsTheStrategySaysPassesAndEndsWhenTheHandScreenShowsAgain) {
    const PlayRecord play =
        ReadPlay({ScreenChange(1, 7), R"({"t":5,"event":"bet","from":10,"to":25})",
                  Deal(1, kQuads, 25, 975), Draw(kQuadsDrawn, kHoldQuads), Payout(625, 1600),
                  ScreenChange(7, 9), R"({"t":6,"event":"button","screen":9,"name":"close"})",
                  ScreenChange(9, 7), Deal(2, kQuads, 25, 1575)},
                 25);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(play.failures.empty()) << play.failures.front();
    // Stops the test here if a hand is missing, before the lines below index the list.
    ASSERT_EQ(play.hands.size(), 2u);
    EXPECT_EQ(play.draws, 1);
    EXPECT_EQ(play.hands[0].strategyHeld, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(play.hands[0].coinsBefore, 1000);
    EXPECT_EQ(play.hands[0].endBalance, 1600);  // after the pop-up, not at the payout
    // The second hand is dealt but not drawn, so it has no end even though the log stops on the
    // hand screen.
    EXPECT_FALSE(play.hands[1].endBalance);
    // No event enters screen 1; the log starts by leaving it, and that has to count as shown once.
    EXPECT_EQ(play.visits.at(1), 1);
    EXPECT_EQ(play.left.at(1), 1);
    EXPECT_EQ(play.visits.at(9), 1);
    EXPECT_EQ(play.left.at(9), 1);
    EXPECT_EQ(play.screen, 7);
}

TEST(EndToEndPlayRecord, EachFaultIsNamed) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* mentions;  // empty: no fault
    };
    const std::string lowStakes = R"({"t":1,"event":"button","screen":7,"name":"low stakes"})";
    // With the sign, 10 + 170 = 180 coins could pay 25, so the sign alone excuses the bet of 10;
    // going to screen 9 and back ends that excuse. In the low balance case 20 + 2 = 22 coins
    // cannot pay 25, so a bet of 20 is accepted.
    const std::vector<Case> cases = {
        {"a card kept that the strategy throws away",
         {Deal(1, kQuads, 25, 975), Draw(kQuads, "[true,true,true,true,true]")},
         "the hold strategy holds KS KH KD KC"},
        {"a hold the strategy wants left out",
         {Deal(1, kQuads, 25, 975), Draw(kQuadsDrawn, "[true,true,true,false,false]")},
         "held KS KH KD"},
        {"a deal below the target", {Deal(1, kQuads, 10, 990)}, "asks for 25"},
        {"a deal above the target", {Deal(1, kQuads, 40, 960)}, "dealt at bet 40"},
        {"the low-stakes sign taken", {lowStakes, Deal(1, kQuads, 10, 170)}, ""},
        {"the sign taken on an earlier visit of the hand screen",
         {lowStakes, ScreenChange(7, 9), ScreenChange(9, 7), Deal(1, kQuads, 10, 170)},
         "asks for 25"},
        {"a balance too low for the target", {Deal(1, kQuads, 20, 2)}, ""},
        {"a click beside every target",
         {R"({"t":1,"event":"miss","screen":9,"x":-400,"y":12})"},
         "pop-up screen hit no target, at (-400, 12)"},
        {"a draw without a deal", {Draw(kQuads, kHoldQuads)}, "a draw without a dealt hand"},
        {"a dealt hand that is not five cards",
         {Deal(1, R"(["KS","KH"])", 25, 975)},
         "not five cards"},
    };
    for (const Case& c : cases) {
        const PlayRecord play = ReadPlay(c.lines, 25);
        if (std::string(c.mentions).empty()) {
            EXPECT_TRUE(play.failures.empty()) << c.name << ": " << play.failures.front();
        } else {
            // Exactly one failure: a fault must not set off a second report.
            ASSERT_EQ(play.failures.size(), 1u) << c.name;
            EXPECT_NE(play.failures[0].find(c.mentions), std::string::npos)
                << c.name << ": " << play.failures[0];
        }
    }
}

TEST(EndToEndPlayRecord, CountersFollowTheBalanceAtEachGameEnd) {
    // Ends at 1000 + 25 (win), 1000 (loss), 1000 (even: counts as a win), then a hand whose
    // end has not shown yet.
    const std::string held = "[false,false,false,false,false]";
    const std::string nothing = R"(["2C","5D","9H","JS","KD"])";
    // Hand 1 has no screen after it, so the second deal ends it at 1025. Hand 2 pays out at 1000,
    // but the pick brings 1025 before the hand screen returns, so it ends at 1025 too. The log
    // stops on screen 5, before hand 3 ends.
    const PlayRecord play = ReadPlay(
        {Deal(1, kQuads, 25, 975), Draw(kQuadsDrawn, kHoldQuads), Payout(50, 1025),
         Deal(2, nothing, 25, 1000), Draw(nothing, held), Payout(0, 1000), ScreenChange(7, 2),
         R"({"t":9,"event":"pick","screen":2,"coins":1025})", ScreenChange(2, 7),
         Deal(3, nothing, 25, 1000), Draw(nothing, held), Payout(0, 1000), ScreenChange(7, 5)},
        25);
    EXPECT_EQ(ExpectedCounters(play, 0), (Counters{0, 0, 0}));
    EXPECT_EQ(ExpectedCounters(play, 1), (Counters{1, 1, 25}));
    EXPECT_EQ(ExpectedCounters(play, 2), (Counters{2, 2, 25}));  // the bonus came first
    EXPECT_FALSE(ExpectedCounters(play, 3)) << "the third hand's end has not shown";
    // The log holds three hands, so a fourth cannot be counted.
    EXPECT_FALSE(ExpectedCounters(play, 4));
}

}  // namespace
}  // namespace vw::e2e
