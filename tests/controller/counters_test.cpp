// The statistics: one count per game end, taken from the coin balance.
#include <gtest/gtest.h>

#include "tests/controller/controller_fixture.h"

namespace vw::controller::test {
namespace {

using CountersTest = ControllerFixture;

struct Step {
    const char* what;
    bool gameEnd;  // the signature shows an end-of-game marker
    bool inFront;
    int32_t coins;
    // The counters afterwards.
    int32_t spins, wins, total;
};

// The rows run in order on one controller, so each builds on the counters left by those before it.
// A game end counts once, and only after a game was seen in front. The last row compares 1250 with
// the 900 of the last counted end, which adds 350 to -100 and makes a win; had the uncounted 5000
// become the reference, it would be a loss.
TEST_F(CountersTest, CountsEachGameEndOnceFromTheCoins) {
    const Step steps[] = {
        {"first game end: reference only", true, true, 1000, 0, 0, 0},
        {"the same end seen again", true, true, 1200, 0, 0, 0},
        {"a game in front", false, true, 0, 0, 0, 0},
        {"lost coins", true, true, 900, 1, 0, -100},
        {"a game in front", false, true, 0, 1, 0, -100},
        {"equal coins count as a win", true, true, 900, 2, 1, -100},
        {"a game never in front", false, false, 0, 2, 1, -100},
        {"its end is not counted", true, true, 5000, 2, 1, -100},
        {"a game in front", false, true, 0, 2, 1, -100},
        {"coins unreadable: deferred", true, true, 0, 2, 1, -100},
        {"read at last", true, true, 1250, 3, 2, 250},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        game_.inFront = s.inFront;
        game_.coins = s.coins;
        // Positions 16 and 13 both mark a game end.
        controller_.UpdateCounters(s.gameEnd ? Sig({s.inFront ? 16 : 13}) : kHandScreen);
        const PlayCounters& c = state_.counters;
        EXPECT_EQ(c.spinCount, s.spins);
        EXPECT_EQ(c.winCount, s.wins);
        EXPECT_EQ(c.coinTotal, s.total);
    }
    EXPECT_EQ(status_.slots[kSlotSpins], "Spins: 3");
    EXPECT_EQ(status_.slots[kSlotWins], "Wins: 2");
    EXPECT_EQ(status_.slots[kSlotCoins], "Coins: 250");
}

TEST_F(CountersTest, OnlyGameEndsReadTheCoinsAndAFailedFirstReadingIsNotCountedAsWon) {
    controller_.UpdateCounters(kHandScreen);
    EXPECT_EQ(game_.coinReads, 0);
    EXPECT_TRUE(status_.history.empty());

    // A balance of 0 means the coins could not be read. The hand stays in progress, so the next
    // reading of the same end sets the base to 1000 and no gain of 1000 appears.
    game_.coins = 0;
    controller_.UpdateCounters(Sig({13}));
    EXPECT_EQ(state_.counters.coinBase, 0);
    EXPECT_TRUE(state_.counters.handInProgress);
    game_.coins = 1000;
    controller_.UpdateCounters(Sig({13}));
    EXPECT_EQ(state_.counters.coinTotal, 0);
    EXPECT_EQ(state_.counters.coinBase, 1000);
    EXPECT_EQ(status_.slots[kSlotCoins], "Coins: 0");
}

TEST_F(CountersTest, CoinTotalSaturates) {
    // With the skip left on, this first end would only set the reference and add nothing.
    state_.counters.skipNextCount = false;
    state_.counters.coinBase = 1;
    state_.counters.lastCoins = 1;
    state_.counters.coinTotal = 2'000'000'000;
    // The gain of 1,999,999,999 is added to a total of 2,000,000,000, which passes the int32_t
    // maximum and must stop there without wrapping.
    game_.coins = 2'000'000'000;
    controller_.UpdateCounters(Sig({16}));
    EXPECT_EQ(state_.counters.coinTotal, 2'147'483'647);
}

TEST_F(CountersTest, PlayStepAndShowHintCountToo) {
    TwoScreenGame twoScreens(game_);
    settings_.PlaySpeed = 1;
    SwitchOn();
    game_.coins = 1000;
    // Each screen is read twice before it is clicked: the raise at 500 and 801, the end at
    // 1102 and 1403, and so on.
    RunUntil(500 + 2 * 301);  // the first end: reference
    // The first end is still on the screen and is read again at 1403 with this balance. It must
    // not count then; the gain of 10 belongs to the second end, first read at 2306.
    game_.coins = 1010;
    RunUntil(500 + 6 * 301);  // the second end
    EXPECT_EQ(status_.slots[kSlotSpins], "Spins: 1");
    EXPECT_EQ(status_.slots[kSlotCoins], "Coins: 10");
    controller_.ToggleAutoPlay();

    game_.screen = Sig({7});
    // Without a script, ReadScreen returns the screen set by the test.
    game_.script = nullptr;
    // This hint sees a game under way, which lets the end shown to the next hint count: 990 after
    // 1010 is a loss of 20, taking the total from 10 to -10.
    controller_.ShowHint();
    game_.screen = Sig({16});
    game_.coins = 990;
    controller_.ShowHint();
    EXPECT_EQ(status_.slots[kSlotSpins], "Spins: 2");
    EXPECT_EQ(status_.slots[kSlotWins], "Wins: 1");
    EXPECT_EQ(status_.slots[kSlotCoins], "Coins: -10");
}

}  // namespace
}  // namespace vw::controller::test
