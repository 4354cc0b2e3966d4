// The play loop end to end: the real controller, screen reader and engine playing the
// practice table on the simulated desktop under virtual time, switched on with the AutoPlay
// command, checked against the table's event log.
#include <algorithm>
#include <bit>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/best_hold.h"
#include "engine/card_text.h"
#include "engine/hold_strategy.h"
#include "engine/pay_table.h"
#include "settings/settings.h"
#include "tools/sim/sim_run.h"
#include "tools/sim/sim_world.h"

namespace vw::sim {

using engine::card;
using engine::CardText;
using engine::NextHoldClick;
using engine::ParseCard;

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

// What the counters must show after a run, from the table's event log: every drawn hand is a
// game; its end is the balance once everything after its draw (bonus picks, refills) has been
// paid, up to the next deal; a win when that balance is not below the previous end's.
struct Counters {
    int spins = 0, wins = 0, coins = 0;
};

Counters CountersFromLog(const std::vector<std::string>& log, int startCoins) {
    Counters c;
    int balance = startCoins, previousEnd = startCoins;
    bool ending = false;
    auto endGame = [&] {
        if (ending) {
            ++c.spins;
            c.wins += balance >= previousEnd ? 1 : 0;
            previousEnd = balance;
            ending = false;
        }
    };
    for (const std::string& line : log) {
        const std::string event = Event(line);
        if (event == "deal") {
            endGame();
        } else if (event == "draw") {
            ending = true;
        }
        if (!Field(line, "coins").empty()) {
            balance = Number(line, "coins");
        }
    }
    endGame();
    c.coins = balance - startCoins;
    return c;
}

std::string SummaryOf(const Counters& c) {
    return "Spins: " + std::to_string(c.spins) + " | Wins: " + std::to_string(c.wins) +
           " | Coins: " + std::to_string(c.coins);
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

std::string SlotsSummary(const TableRun& run) {
    return run.slots[controller::kSlotSpins] + " | " + run.slots[controller::kSlotWins] + " | " +
           run.slots[controller::kSlotCoins];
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

// The cards of a hand a mask holds, bit i for card i.
unsigned MaskOf(const std::vector<int>& cards) {
    unsigned mask = 0;
    for (int i : cards) {
        mask |= 1U << i;
    }
    return mask;
}

TEST(SimEndToEnd, UnderTheBestStrategyEveryHandHoldsWhatTheBestHoldSays) {
    SimOptions options;
    options.seed = 5;
    options.speed = 1;
    options.hands = 60;
    options.strategy = settings::kStrategyBestHold;
    table::TableOptions plain = TableOptionsFor(options);
    plain.bonusPercent = 0;
    plain.popupPercent = 0;
    plain.handsPerSession = 0;
    plain.handsPerRank = 0;
    const TableRun run = PlayTable(options, plain);
    ASSERT_EQ(run.status, 0) << run.err;

    // The practice table pays the default table, which the run's best hold maximises.
    const auto tables = engine::BuildBestHoldTables();
    std::vector<card> dealt;
    std::vector<int> clicked;
    int hands = 0, unlikeTheRuleTable = 0;
    for (const std::string& line : run.log) {
        const std::string event = Event(line);
        EXPECT_NE(event, "miss") << line;
        if (event == "deal") {
            dealt = Cards(Field(line, "cards"));
            clicked.clear();
        } else if (event == "hold") {
            EXPECT_EQ(Field(line, "held"), "true") << line;
            clicked.push_back(Number(line, "card"));
        } else if (event == "draw") {
            ++hands;
            const unsigned best =
                engine::BestHold(*tables, dealt, engine::DefaultPayTable()).best.mask;
            EXPECT_EQ(MaskOf(clicked), best) << "hand " << hands << ": " << line;
            EXPECT_EQ(clicked.size(), static_cast<size_t>(std::popcount(best))) << line;
            unlikeTheRuleTable += MaskOf(StrategyClicks(dealt)) != best ? 1 : 0;
        }
    }
    EXPECT_EQ(hands, 60);
    // The run tells the strategies apart: some of its hands are held unlike the rule table.
    EXPECT_GT(unlikeTheRuleTable, 0);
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
        // Each game counted once, the last one too, with the coins the table paid.
        EXPECT_EQ(SlotsSummary(run), SummaryOf(CountersFromLog(run.log, tableOptions.startCoins)));
        EXPECT_EQ(run.slots[controller::kSlotSpins], "Spins: 40");
    }
}

// Runs whose last hand ends in different ways: `after` is a screen the table must have shown
// after the last draw (0: none asked).
struct SummaryCase {
    uint32_t seed;
    int32_t hands;
    void (*setUp)(table::TableOptions&);
    int after;
};

const SummaryCase kSummaryCases[] = {
    {11, 10, nullptr, 5},  // bonus picks
    {3, 10, nullptr, 0},
    {7, 10, nullptr, 0},
    // The rank screen, then the end of the session, which hides the coins until play again.
    {11, 30, [](table::TableOptions& t) { t.handsPerSession = 6, t.handsPerRank = 5; }, 8},
};

// The run ends where the counters are complete: every hand counted with what the screens
// after its draw paid, and no further hand dealt.
TEST(SimEndToEnd, TheSummaryCountsEveryHandWithTheCoinsTheTablePaid) {
    for (const SummaryCase& c : kSummaryCases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", " << c.hands << " hands");
        SimOptions options;
        options.seed = c.seed;
        options.speed = 1;
        options.hands = c.hands;
        table::TableOptions tableOptions = TableOptionsFor(options);
        if (c.setUp != nullptr) {
            c.setUp(tableOptions);
        }
        const TableRun run = PlayTable(options, tableOptions);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const Counters expected = CountersFromLog(run.log, tableOptions.startCoins);
        EXPECT_EQ(expected.spins, c.hands);
        EXPECT_EQ(SlotsSummary(run), SummaryOf(expected));
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2],
                  "hands: " + std::to_string(c.hands) + " | " + SummaryOf(expected));

        const auto lastDraw = std::find_if(run.log.rbegin(), run.log.rend(),
                                           [](const auto& line) { return Event(line) == "draw"; });
        ASSERT_NE(lastDraw, run.log.rend());
        std::set<int> shown;
        for (auto it = lastDraw.base(); it != run.log.end(); ++it) {
            EXPECT_NE(Event(*it), "deal") << *it;
            if (Event(*it) == "screen") {
                shown.insert(Number(*it, "to"));
            }
        }
        if (c.after != 0) {
            EXPECT_TRUE(shown.count(c.after)) << "screen " << c.after << " after the last draw";
        }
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
