/*
 * Pins the wording of the status texts and the values behind the timer settings, with most cases
 * chosen at the edges where a result changes. The functions take plain numbers, such as elapsed
 * seconds or a setting's index, so the tests need no clock. The two parts meet in the time limits,
 * which come back as an action together with a span in milliseconds.
 */
#include "controller/status_texts.h"

#include <gtest/gtest.h>

#include "controller/timers.h"

namespace vw::controller {
namespace {

TEST(ElapsedText, ShowsTheSpanAsTimeOfDay) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},      {7, "00:00:07"},      {3661, "01:01:01"}, {86'399, "23:59:59"},
        {86'400, "00:00:00"}, {90'061, "01:01:01"}, {-5, "00:00:00"},
    };
    for (const auto& c : cases) {
        // Whole days drop out: 90,061 s is 86,400 + 3,661 and shows 01:01:01. A negative span
        // shows zero instead of counting back from midnight.
        EXPECT_EQ(ElapsedText(c.seconds), c.text) << c.seconds;
    }
}

// Both texts fit the state slot, which is too narrow for them together; each shows 2 s.
TEST(NotWhollyVisibleText, TheStateAndWhatToDoTakeTurns) {
    EXPECT_EQ(NotWhollyVisibleText(0), kTextNotWhollyVisible);
    EXPECT_EQ(NotWhollyVisibleText(1999), kTextNotWhollyVisible);
    // The text changes on the exact multiple of 2000 ms: 1999 is still in the first span, 2000
    // opens the second, and 4000 starts the cycle again.
    EXPECT_EQ(NotWhollyVisibleText(2000), kTextNotWhollyVisibleAdvice);
    EXPECT_EQ(NotWhollyVisibleText(3999), kTextNotWhollyVisibleAdvice);
    EXPECT_EQ(NotWhollyVisibleText(4000), kTextNotWhollyVisible);
    // The longest of the program's state texts, "Searching for game area", is as long.
    EXPECT_LE(kTextNotWhollyVisible.size(), kTextSearchingArea.size());
    EXPECT_LE(kTextNotWhollyVisibleAdvice.size(), kTextSearchingArea.size() + 1);
}

TEST(CounterTexts, FormatLikePrintf) {
    EXPECT_EQ(SpinsText(0), "Spins: 0");
    EXPECT_EQ(WinsText(12), "Wins: 12");
    EXPECT_EQ(CoinsText(-250), "Coins: -250");
}

TEST(Timers, TickIntervalAndPlayLimitBySetting) {
    EXPECT_EQ(AutoPlayTickMs(1), 301u);
    // The interval is 301 ms times the setting, so 3 gives 903.
    EXPECT_EQ(AutoPlayTickMs(3), 903u);
    EXPECT_EQ(AutoPlayTickMs(10), 3010u);
    const uint32_t hour = 3'600'000;
    const uint32_t armed[] = {hour, 2 * hour, 4 * hour, 8 * hour, 16 * hour, 24 * hour};
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(PlayLimitFor(t).action, PlayLimit::Action::Arm) << t;
        EXPECT_EQ(PlayLimitFor(t).ms, armed[t]) << t;
    }
    EXPECT_EQ(PlayLimitFor(6).action, PlayLimit::Action::Kill);
    EXPECT_EQ(PlayLimitFor(7).action, PlayLimit::Action::Leave);
    // An index outside the list, here below zero, leaves the limit as it is and arms nothing.
    EXPECT_EQ(PlayLimitFor(-1).action, PlayLimit::Action::Leave);
}

}  // namespace
}  // namespace vw::controller
