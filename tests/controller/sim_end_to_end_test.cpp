// The play loop end to end: the real controller, screen reader and engine playing the
// practice table on the simulated desktop under virtual time, switched on with the AutoPlay
// command, checked against the table's event log.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/card_text.h"
#include "engine/hold_strategy.h"
#include "tools/sim/sim_run.h"
#include "tools/sim/sim_world.h"

namespace vw::sim {
namespace {

// The raw text of a field of one event line: a number, a quoted text or a [list].
std::string Field(const std::string& line, const std::string& key) {
    const std::string tag = "\"" + key + "\":";
    size_t at = line.find(tag);
    if (at == std::string::npos) {
        return "";
    }
    at += tag.size();
    const size_t end = line[at] == '[' ? line.find(']', at) + 1 : line.find_first_of(",}", at);
    return line.substr(at, end - at);
}

std::string Event(const std::string& line) {
    const std::string quoted = Field(line, "event");
    return quoted.size() >= 2 ? quoted.substr(1, quoted.size() - 2) : "";
}

int Number(const std::string& line, const std::string& key) {
    return std::stoi(Field(line, key));
}

// ["TH","QS",...] as cards.
std::vector<card> Cards(const std::string& list) {
    std::vector<card> cards;
    for (size_t at = list.find('"'); at != std::string::npos; at = list.find('"', at + 4)) {
        std::string error;
        const auto c = ParseCard(list.substr(at + 1, 2), error);
        EXPECT_TRUE(c) << error;
        cards.push_back(c.value_or(card{}));
    }
    return cards;
}

// [true,false,...] as flags.
std::vector<bool> Flags(const std::string& list) {
    std::vector<bool> flags;
    std::istringstream in(list.substr(1, list.size() - 2));
    for (std::string item; std::getline(in, item, ',');) {
        flags.push_back(item == "true");
    }
    return flags;
}

// The indices the hold strategy clicks on a dealt hand, in its order.
std::vector<int> StrategyClicks(std::vector<card> hand) {
    std::vector<int> clicks;
    for (int i = NextHoldClick(hand); i >= 0; i = NextHoldClick(hand)) {
        clicks.push_back(i);
        hand[static_cast<size_t>(i)].held = true;
    }
    return clicks;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

struct TableRun {
    int status = -1;
    std::string out, err;
    std::vector<std::string> log;
    std::string slots[6];
};

TableRun PlayTable(const SimOptions& options, const table::TableOptions& tableOptions,
                   TickCount startTick = 0) {
    std::ostringstream log, out, err;
    SimWorld world(options, tableOptions, &log);
    world.clock.Advance(startTick);
    TableRun run;
    run.status = RunSimulation(world, options, out, err);
    run.out = out.str();
    run.err = err.str();
    run.log = Lines(log.str());
    std::copy(std::begin(world.status.slots), std::end(world.status.slots), run.slots);
    return run;
}

// Every dealt hand was held card by card exactly as the strategy clicks, nothing was clicked
// off again, and no click of the whole run missed the game's targets. Answers the number of
// finished hands.
int ExpectStrategyHoldsAndNoMisses(const std::vector<std::string>& log) {
    std::vector<int> expected, clicked;
    bool dealt = false;
    int hands = 0;
    for (const std::string& line : log) {
        const std::string event = Event(line);
        EXPECT_NE(event, "miss") << line;
        if (event == "deal") {
            expected = StrategyClicks(Cards(Field(line, "cards")));
            clicked.clear();
            dealt = true;
        } else if (event == "hold") {
            EXPECT_TRUE(dealt) << line;
            EXPECT_EQ(Field(line, "held"), "true") << line;
            clicked.push_back(Number(line, "card"));
        } else if (event == "draw") {
            EXPECT_TRUE(dealt) << line;
            ++hands;
            EXPECT_EQ(clicked, expected) << "hand " << hands << ": " << line;
            dealt = false;
        }
    }
    return hands;
}

TEST(SimEndToEnd, AutoPlayHoldsWhatTheStrategyPicksAndCountsEveryGame) {
    SimOptions options;
    options.seed = 7;
    options.speed = 1;
    options.hands = 25;
    table::TableOptions plain = TableOptionsFor(options);
    plain.bonusPercent = 0;
    plain.popupPercent = 0;
    plain.handsPerSession = 0;
    plain.handsPerRank = 0;
    const TableRun run = PlayTable(options, plain);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ExpectStrategyHoldsAndNoMisses(run.log), 25);

    // The counters take the coins at the first end of a game (the empty table before the
    // first deal), then count every hand: a win when the coins did not go down.
    int wins = 0, previous = plain.startCoins, coins = plain.startCoins;
    for (const std::string& line : run.log) {
        if (Event(line) == "payout") {
            coins = Number(line, "coins");
            wins += coins >= previous ? 1 : 0;
            previous = coins;
        }
    }
    EXPECT_EQ(run.slots[controller::kSlotSpins], "Spins: 25");
    EXPECT_EQ(run.slots[controller::kSlotWins], "Wins: " + std::to_string(wins));
    EXPECT_EQ(run.slots[controller::kSlotCoins],
              "Coins: " + std::to_string(coins - plain.startCoins));
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, 25);
}

// A table where something special comes after many hands, and one that runs out of coins.
struct SpecialTable {
    const char* name;
    void (*setUp)(table::TableOptions&);
    // Four hours and more into the day, when the table offers its free coins again.
    TickCount startTick;
    std::vector<int> screensLeft;
    std::vector<std::string> refills;
    std::vector<std::string> buttons;
};

const SpecialTable kSpecialTables[] = {
    {"busy",
     [](table::TableOptions& t) {
         t.bonusPercent = 45;
         t.popupPercent = 30;
         t.handsPerSession = 6;
         t.handsPerRank = 5;
     },
     0,
     // Bonus picks (2, 4, 5, 6), play again (8), pop-up (9), rank (10).
     {2, 4, 5, 6, 8, 9, 10},
     {},
     {"\"continue\"", "\"play again\"", "\"close\"", "\"rank\""}},
    {"poor",
     [](table::TableOptions& t) {
         t.startCoins = 25;  // the low-stakes sign at once, out of coins after a few hands
         t.bonusPercent = 0;
         t.popupPercent = 0;
         t.refillInterval = 60'000;
         t.refillCoins = 5;
     },
     15'000'000,
     {3},
     {"\"bucket\"", "\"buy\""},
     {"\"low stakes\""}},
};

TEST(SimEndToEnd, BonusScreensPopUpsRefillsAndSessionEndsAreAnswered) {
    for (const SpecialTable& special : kSpecialTables) {
        SCOPED_TRACE(special.name);
        SimOptions options;
        options.seed = 11;
        options.speed = 1;
        options.hands = 40;
        table::TableOptions tableOptions = TableOptionsFor(options);
        special.setUp(tableOptions);
        const TableRun run = PlayTable(options, tableOptions, special.startTick);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ExpectStrategyHoldsAndNoMisses(run.log), 40);

        std::set<int> left;
        std::set<std::string> refills, buttons;
        for (const std::string& line : run.log) {
            const std::string event = Event(line);
            if (event == "screen") {
                left.insert(Number(line, "from"));
            } else if (event == "refill") {
                refills.insert(Field(line, "source"));
            } else if (event == "button") {
                buttons.insert(Field(line, "name"));
            }
        }
        // Every special screen was shown and clicked away.
        for (int screen : special.screensLeft) {
            EXPECT_TRUE(left.count(screen)) << "screen " << screen << " never left";
        }
        for (const std::string& source : special.refills) {
            EXPECT_TRUE(refills.count(source)) << source;
        }
        for (const std::string& name : special.buttons) {
            EXPECT_TRUE(buttons.count(name)) << name;
        }
        // Each game end counted once; the last hand's end may still hide behind a special
        // screen.
        const std::string& spins = run.slots[controller::kSlotSpins];
        EXPECT_TRUE(spins == "Spins: 40" || spins == "Spins: 39") << spins;
    }
}

TEST(SimEndToEnd, RunnerPrintsOneLineAHandAsTheLogHasItAndTheSummary) {
    SimOptions options;
    options.hands = 3;
    options.speed = 1;
    std::ostringstream out, err, log;
    ASSERT_EQ(RunSimulation(options, &log, out, err), 0) << err.str();

    // The hand lines say what the table logged.
    std::vector<std::string> expected;
    std::string dealt, held, drawn;
    std::vector<card> cards;
    for (const std::string& line : Lines(log.str())) {
        const std::string event = Event(line);
        auto text = [](const std::vector<card>& cs) {
            std::string t;
            for (const card& c : cs) {
                t += (t.empty() ? "" : " ") + CardText(c);
            }
            return t;
        };
        if (event == "deal") {
            cards = Cards(Field(line, "cards"));
            dealt = text(cards);
        } else if (event == "draw") {
            drawn = text(Cards(Field(line, "cards")));
            const std::vector<bool> flags = Flags(Field(line, "held"));
            std::vector<card> kept;
            for (size_t i = 0; i < flags.size() && i < cards.size(); ++i) {
                if (flags[i]) {
                    kept.push_back(cards[i]);
                }
            }
            held = text(kept);
        } else if (event == "payout") {
            const std::string name = Field(line, "hand");
            expected.push_back("hand " + std::to_string(expected.size() + 1) + ": dealt " + dealt +
                               " | held " + (held.empty() ? "none" : held) + " | drawn " + drawn +
                               " | " + name.substr(1, name.size() - 2) + ", won " +
                               Field(line, "win") + " | coins " + Field(line, "coins"));
        }
    }
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(expected.size(), 3u);
    ASSERT_EQ(lines.size(), 5u) << out.str();
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), expected);
    EXPECT_EQ(lines[3].rfind("hands: 3 | Spins: 3 | Wins: ", 0), 0u) << lines[3];
    EXPECT_NE(lines[3].find(" | Coins: "), std::string::npos) << lines[3];
    for (const char* part : {"virtual time: 00:00:", "| real time: ", "| auto-play ticks: ",
                             "| real time per tick: ", "| hands per real second: "}) {
        EXPECT_NE(lines[4].find(part), std::string::npos) << part << " in " << lines[4];
    }
}

TEST(SimEndToEnd, TheSameSeedPlaysTheSameWay) {
    SimOptions options;
    options.seed = 5;
    options.hands = 4;
    options.bet = 5;
    std::ostringstream out1, out2, err, log1, log2;
    ASSERT_EQ(RunSimulation(options, &log1, out1, err), 0) << err.str();
    ASSERT_EQ(RunSimulation(options, &log2, out2, err), 0) << err.str();
    EXPECT_EQ(log1.str(), log2.str());
    // The bet was raised to level 5 (40) before the first deal, and no click missed.
    EXPECT_NE(log1.str().find("\"event\":\"deal\",\"hand\":1,"), std::string::npos);
    EXPECT_NE(log1.str().find("\"bet\":40,"), std::string::npos);
    EXPECT_EQ(log1.str().find("\"miss\""), std::string::npos);
    const auto hands1 = Lines(out1.str()), hands2 = Lines(out2.str());
    ASSERT_EQ(hands1.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(hands1.begin(), hands1.begin() + 4),
              std::vector<std::string>(hands2.begin(), hands2.begin() + 4));
}

TEST(SimEndToEnd, RandomBetsChangeBetweenHandsOnly) {
    // The bet target is drawn anew every 10 s, also while a hand is being held; the bet
    // buttons then wait for the hand's end instead of being clicked mid-hand.
    SimOptions options;
    options.seed = 3;
    options.speed = 1;
    options.hands = 30;
    options.bet = 12;
    const TableRun run = PlayTable(options, TableOptionsFor(options));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ExpectStrategyHoldsAndNoMisses(run.log), 30);
    std::set<int> bets;
    for (const std::string& line : run.log) {
        if (Event(line) == "deal") {
            bets.insert(Number(line, "bet"));
        }
    }
    EXPECT_GE(bets.size(), 2u);
    for (int bet : bets) {
        EXPECT_TRUE(bet == 10 || bet == 15 || bet == 20 || bet == 25) << bet;
    }
}

TEST(SimEndToEnd, MinutesOfVirtualTimeEndTheRun) {
    SimOptions options;
    options.minutes = 1;
    options.speed = 2;
    std::ostringstream out, err;
    ASSERT_EQ(RunSimulation(options, nullptr, out, err), 0) << err.str();
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back().rfind("virtual time: 00:01:0", 0), 0u) << lines.back();
    EXPECT_EQ(lines[lines.size() - 2].rfind("hands: " + std::to_string(lines.size() - 2) + " |", 0),
              0u)
        << out.str();
}

TEST(SimEndToEnd, AGameThatIsNotThereEndsTheRunWithStatusOne) {
    SimOptions options;
    SimWorld world(options, nullptr);
    ASSERT_TRUE(world.desktop.RemoveWindow(world.browserWindow));
    std::ostringstream out, err;
    EXPECT_EQ(RunSimulation(world, options, out, err), 1);
    EXPECT_EQ(err.str(),
              "velloway-sim: the game was not found on the simulated desktop (Game Not Found)\n");
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace vw::sim
