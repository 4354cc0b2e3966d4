// velloway-sim's command line and its hand lines.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "table/game.h"
#include "tools/sim/hand_recorder.h"
#include "tools/sim/sim_options.h"

namespace vw::sim {
namespace {

// Options are given both as "--name value" and as "--name=value", mixed in one call, so both
// spellings have to reach the same fields.
TEST(SimOptions, DefaultsAndEveryOption) {
    std::string error;
    const auto defaults = ParseSimOptions({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->hands, 100);
    EXPECT_FALSE(defaults->minutes);
    EXPECT_EQ(defaults->speed, 3);

    EXPECT_FALSE(defaults->hover);
    EXPECT_EQ(defaults->dealMs, 0);

    // --minutes=5 is accepted here although hands defaults to 100: only a --hands actually given
    // on the command line conflicts with --minutes, not its default.
    const auto all = ParseSimOptions({"--seed", "42", "--minutes=5", "--speed", "1", "--bet=12",
                                      "--log", "t.log", "--hover", "--deal-ms", "120"},
                                     error);
    ASSERT_TRUE(all) << error;
    EXPECT_EQ(all->seed, 42u);
    EXPECT_EQ(all->minutes, 5);
    EXPECT_EQ(all->speed, 1);
    EXPECT_EQ(all->bet, 12);
    EXPECT_EQ(all->logFile, "t.log");
    EXPECT_TRUE(all->hover);
    EXPECT_EQ(all->dealMs, 120);
    EXPECT_TRUE(ParseSimOptions({"--help"}, error)->help);
}

// The whole message is compared, so changing a range or its wording means changing the case here
// too. The numbers sit just outside their ranges: speed 0 and 11 around 1 to 10, deal-ms 2001
// above 2000, and seed 4294967296, one more than 32 unsigned bits hold. "3x" shows that a leading
// digit is not enough.
TEST(SimOptions, BadOptionsAreNamed) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--speed", "0"}, "bad value '0' for --speed: a whole number from 1 to 10"},
        {{"--speed", "11"}, "bad value '11' for --speed: a whole number from 1 to 10"},
        {{"--bet", "3x"}, "bad value '3x' for --bet: a whole number from 0 to 12"},
        {{"--hands", "-1"}, "bad value '-1' for --hands: a whole number from 1 to 10000000"},
        {{"--seed", "4294967296"},
         "bad value '4294967296' for --seed: a whole number from 0 to 4294967295"},
        {{"--hands"}, "option --hands needs a value"},
        {{"--log="}, "option --log needs a file name"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--deal-ms", "2001"}, "bad value '2001' for --deal-ms: a whole number from 0 to 2000"},
        {{"10"}, "unknown option '10'"},
        {{"--hands", "5", "--minutes", "1"}, "give either --hands or --minutes, not both"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a message left by the previous one cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(ParseSimOptions(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(HandRecorder, OneLinePerFinishedHandWithWhatWasHeld) {
    // No welcome screen, bonus or pop-up, so one deal, two holds and one draw make the whole hand.
    table::TableOptions options;
    options.startOnWelcome = false;
    options.bonusPercent = 0;
    options.popupPercent = 0;
    table::Game game(options, nullptr);
    std::ostringstream out;
    HandRecorder recorder(game, out);

    ASSERT_TRUE(game.Deal());
    // The recorder is not told about moves; it looks at the game when Observe is called. It
    // therefore has to look between deal and draw, while the dealt cards are still on the table.
    recorder.Observe();
    // A copy, because the view shows the drawn cards after Draw.
    const table::FiveCards dealt = game.View().cards;
    ASSERT_TRUE(game.ToggleHold(0));
    recorder.Observe();
    ASSERT_TRUE(game.ToggleHold(3));
    recorder.Observe();
    EXPECT_EQ(out.str(), "");
    ASSERT_TRUE(game.Draw());
    recorder.Observe();
    // The exact comparison of the output below would fail if this second look wrote the hand
    // again.
    recorder.Observe();  // nothing new

    const table::TableView& v = game.View();
    std::string drawn;
    for (const table::Card& c : v.cards) {
        drawn += (drawn.empty() ? "" : " ") + table::CardText(c);
    }
    std::string dealtText;
    for (const table::Card& c : dealt) {
        dealtText += (dealtText.empty() ? "" : " ") + table::CardText(c);
    }
    // The expected line is built from the game's own state, so it holds whatever cards are dealt.
    // Cards 0 and 3 were toggled, so "held" lists those two in hand order.
    EXPECT_EQ(out.str(), "hand 1: dealt " + dealtText + " | held " + table::CardText(dealt[0]) +
                             " " + table::CardText(dealt[3]) + " | drawn " + drawn + " | " +
                             std::string(table::HandName(v.lastRank)) + ", won " +
                             std::to_string(v.lastWin) + " | coins " + std::to_string(v.coins) +
                             "\n");
    EXPECT_EQ(recorder.Hands(), 1);
    EXPECT_EQ(v.cards[0], dealt[0]);
}

}  // namespace
}  // namespace vw::sim
