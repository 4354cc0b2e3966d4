// The hand screen's bet logic and the refill timers, on the virtual clock: fixed levels,
// random levels redrawn at most every 10 s, low stakes latched and released, the free-coins
// button looked for only long after an out-of-coins reading, and the out-of-coins screen's
// second button at most every 5 s while auto-play runs.
#include <gtest/gtest.h>

#include <set>

#include "reading_fixture.h"
#include "table/bet_levels.h"

namespace vw::screen {
namespace {

using table::Screen;

constexpr size_t kLowerBet = 6;
constexpr size_t kRaiseBet = 7;

class BetRefillTest : public testing::ReadingTest {
  protected:
    BetRefillTest() {
        settings.betper = 0;
        settings.lowerstakes = false;
        settings.refillbucket = false;
        model.autoPlayActive = true;
    }
    // The hand screen after a hand, with the given bet, the low-stakes sign and the free-coins
    // button as asked.
    static table::TableView Hand(int32_t bet, bool lowStakes = false, bool refill = false) {
        table::TableView v = table::SampleView(Screen::Hand, 0, true);
        v.bet = bet;
        v.lowStakesShown = lowStakes;
        v.refillShown = refill;
        return v;
    }
    // Which way the reader wants the bet to go: -1 lower, +1 raise, 0 leave.
    static int Direction(const std::string& signature) {
        return (signature[kRaiseBet] == 'X' ? 1 : 0) - (signature[kLowerBet] == 'X' ? 1 : 0);
    }
};

TEST_F(BetRefillTest, FixedLevelsLookOnlyForTheButtonTowardTheTarget) {
    for (const int32_t bet : table::kBetLevels) {
        Show(Hand(bet));
        for (int32_t level = 0; level <= 11; ++level) {
            settings.betper = level;
            const std::string s = Read();
            const int32_t target = kBetLevelAmounts[static_cast<size_t>(level)];
            const int expected = level == 0 ? 0 : (bet < target) - (bet > target);
            EXPECT_EQ(Direction(s), expected) << "bet " << bet << ", betper " << level;
            EXPECT_EQ(s[13], 'X');
        }
    }
    EXPECT_EQ(screen->betState().betLevels,
              std::vector<int32_t>(kBetLevelAmounts.begin(), kBetLevelAmounts.end()));
}

// Mid-hand the game takes no bet change; asking for one would stop the hand for good.
TEST_F(BetRefillTest, TheBetIsLeftAloneWhileAHandIsInPlay) {
    settings.lowerstakes = true;
    for (const int level : {1, 11, 12}) {
        settings.betper = level;
        table::TableView v = table::SampleView(Screen::Hand, 0);
        v.bet = 25;
        EXPECT_EQ(ShowAndRead(v), With({18, 19})) << level;
    }
    // The sign's latch alone sets no target either while the hand is in play.
    settings.betper = 0;
    EXPECT_EQ(Direction(ShowAndRead(Hand(25, true))), -1);
    table::TableView v = table::SampleView(Screen::Hand, 0);
    v.bet = 25;
    EXPECT_EQ(ShowAndRead(v), With({18, 19}));
    EXPECT_TRUE(screen->betState().lowStakesLatched);
}

TEST_F(BetRefillTest, ASettingOutsideTheLevelsSetsNoTarget) {
    for (const int level : {-1, 13, 1000}) {
        settings.betper = level;
        EXPECT_EQ(Direction(ShowAndRead(Hand(10))), 0) << level;
    }
}

TEST_F(BetRefillTest, RandomLevelsAreRedrawnAtMostEveryTenSeconds) {
    settings.betper = 12;
    Show(Hand(15));
    // The first reading draws at once.
    const TickCount first = world.clock.Ticks();
    std::string s = Read();
    EXPECT_EQ(screen->betState().lastBetShuffle, first);
    std::set<int32_t> levels;
    for (int period = 0; period < 24; ++period) {
        const TickCount drawn = screen->betState().lastBetShuffle;
        const int32_t level = screen->betState().randomBetLevel;
        ASSERT_GE(level, 1);
        ASSERT_LE(level, 4);
        levels.insert(level);
        // Target 10, 15, 20 or 25 against a bet of 15.
        EXPECT_EQ(Direction(s), level == 1 ? -1 : level == 2 ? 0 : 1);
        for (const uint32_t wait : {4000u, 5999u}) {
            world.clock.Advance(wait);
            s = Read();
            EXPECT_EQ(screen->betState().lastBetShuffle, drawn);
            EXPECT_EQ(screen->betState().randomBetLevel, level);
        }
        world.clock.Advance(1);  // ten seconds after the draw
        s = Read();
        EXPECT_EQ(screen->betState().lastBetShuffle, world.clock.Ticks());
    }
    EXPECT_GE(levels.size(), 3u);
}

TEST_F(BetRefillTest, LowStakesAreLatchedUntilAnotherScreenOrTheEndOfAutoPlay) {
    settings.lowerstakes = true;
    // The sign shows: it is clicked first, and the target becomes 10.
    std::string s = ShowAndRead(Hand(25, true));
    EXPECT_EQ(s[5], 'X');
    EXPECT_EQ(Direction(s), -1);
    EXPECT_TRUE(screen->betState().lowStakesLatched);
    // The sign is gone; the target stays 10 while the hand screen shows and auto-play runs.
    s = ShowAndRead(Hand(25));
    EXPECT_EQ(s[5], '.');
    EXPECT_EQ(Direction(s), -1);
    EXPECT_EQ(Direction(ShowAndRead(Hand(10))), 0);
    // Another screen releases it: with betper 0 the bet is left alone again.
    ShowAndRead(table::SampleView(Screen::Popup, 0));
    EXPECT_FALSE(screen->betState().lowStakesLatched);
    EXPECT_EQ(Direction(ShowAndRead(Hand(25))), 0);

    // A fixed level gives way to the latch, and comes back when auto-play stops.
    settings.betper = 7;  // 70
    EXPECT_EQ(Direction(ShowAndRead(Hand(40, true))), -1);
    EXPECT_EQ(Direction(ShowAndRead(Hand(40))), -1);
    model.autoPlayActive = false;
    EXPECT_EQ(Direction(ShowAndRead(Hand(40))), 1);
    EXPECT_FALSE(screen->betState().lowStakesLatched);
}

TEST_F(BetRefillTest, TheLowStakesSignIsLookedForOnlyWhenAsked) {
    EXPECT_EQ(ShowAndRead(Hand(25, true))[5], '.');
    settings.betper = 12;
    EXPECT_EQ(ShowAndRead(Hand(25, true))[5], 'X');
    EXPECT_EQ(screen->betState().randomBetLevel, 1);
}

TEST_F(BetRefillTest, TheFreeCoinsButtonWaitsLongAfterAnOutOfCoinsReading) {
    settings.refillbucket = true;
    // The clock starts near 0: the first 14,490,000 ms count as after a reading at 0.
    EXPECT_EQ(ShowAndRead(Hand(10, false, true))[2], '.');
    world.clock.Advance(kRefillReadIntervalMs - world.clock.Ticks() - 1);
    EXPECT_EQ(Read()[2], '.');
    world.clock.Advance(1);
    EXPECT_EQ(Read()[2], 'X');

    ShowAndRead(table::SampleView(Screen::OutOfCoins, 0));
    const TickCount refillRead = world.clock.Ticks();
    EXPECT_EQ(screen->refillTimers().lastRefillRead, refillRead);
    world.clock.Advance(kRefillReadIntervalMs - 1);
    EXPECT_EQ(ShowAndRead(Hand(10, false, true))[2], '.');
    world.clock.Advance(1);
    EXPECT_EQ(Read()[2], 'X');

    // Without refills the out-of-coins screen is not read at all.
    settings.refillbucket = false;
    EXPECT_EQ(ShowAndRead(table::SampleView(Screen::OutOfCoins, 0)), BlankSignature());
    EXPECT_EQ(screen->refillTimers().lastRefillRead, refillRead);
    EXPECT_EQ(ShowAndRead(Hand(10, false, true))[2], '.');
}

TEST_F(BetRefillTest, TheSecondRefillButtonIsLookedForAtMostEveryFiveSecondsInAutoPlay) {
    settings.refillbucket = true;
    Show(table::SampleView(Screen::OutOfCoins, 1));
    EXPECT_EQ(Read(), With({4, 8}));
    for (const uint32_t wait : {1000u, 3999u}) {
        world.clock.Advance(wait);
        EXPECT_EQ(Read(), With({4})) << wait;
    }
    world.clock.Advance(1);
    EXPECT_EQ(Read(), With({4, 8}));
    EXPECT_EQ(screen->refillTimers().lastRefillButtonCheck, world.clock.Ticks());

    // Outside auto-play it is looked for on every reading.
    model.autoPlayActive = false;
    for (int i = 0; i < 3; ++i) {
        world.clock.Advance(100);
        EXPECT_EQ(Read(), With({4, 8}));
    }
}

}  // namespace
}  // namespace vw::screen
