/*
 * Walks a ticker selection through time by hand: each test parses a small ticker text, builds a
 * selection at a fixed moment, then passes later moments to Refresh and checks the answer and the
 * composed text. The number of calls matters as well as the times, since an entry's period is
 * counted in refreshes. The fixture's UTC zone makes the file's times line up with Utc().
 */
#include "ticker/ticker_selection.h"

#include <gtest/gtest.h>

#include "tests/ticker/time_zone_fixture.h"
#include "ticker/ticker_file.h"

namespace vw::ticker {
namespace {

class TickerSelectionTest : public TimeZoneTest {};

TEST_F(TickerSelectionTest, AnEntryShowsUntilTheRefreshAfterItsPeriod) {
    const int64_t now = Utc(2020, 6, 1, 12, 0);
    const auto entries = ParseTickerFile(
        "6/1/2020 10:00\n6/2/2020 10:00\n2\nALL\nShort\n"
        "6/1/2020 10:00\n6/2/2020 10:00\n60\nPOGO\nLong\n");
    TickerSelection selection(entries, {"ALL", "POGO"}, now);
    EXPECT_EQ(selection.CurrentText(), "Short ... Long");

    // The first refresh composes with count 0 again, the next with 1, ...
    EXPECT_TRUE(selection.Refresh(now + 1));
    EXPECT_EQ(selection.CurrentText(), "Short ... Long");
    EXPECT_TRUE(selection.Refresh(now + 2));
    EXPECT_EQ(selection.CurrentText(), "Short ... Long");
    // This refresh composes with count 2, no longer below Short's period of 2, so Short drops out
    // although its window runs until the next day.
    EXPECT_TRUE(selection.Refresh(now + 3));
    EXPECT_EQ(selection.CurrentText(), "Long");
    EXPECT_EQ(selection.RefreshCount(), 3);
}

TEST_F(TickerSelectionTest, RefreshAnswersFalseOnceNothingIsActive) {
    const int64_t now = Utc(2020, 6, 1, 12, 0);
    const auto entries = ParseTickerFile("6/1/2020 10:00\n6/1/2020 12:00 PM\n60\nALL\nBye\n");
    TickerSelection selection(entries, {"ALL"}, now);
    EXPECT_EQ(selection.CurrentText(), "Bye");
    // 12:00 PM reads as hour 24: the entry ends at midnight.
    EXPECT_TRUE(selection.Refresh(Utc(2020, 6, 2, 0, 0)));
    // The end moment itself still counts as active; one second later the window is over.
    EXPECT_FALSE(selection.Refresh(Utc(2020, 6, 2, 0, 0) + 1));
    EXPECT_EQ(selection.CurrentText(), "");
}

TEST_F(TickerSelectionTest, NothingActiveAtTheStartComposesNothing) {
    const int64_t now = Utc(2020, 6, 1, 12, 0);
    const auto entries = ParseTickerFile("6/3/2020 10:00\n6/4/2020 10:00\n60\nALL\nLater\n");
    TickerSelection selection(entries, {"ALL"}, now);
    EXPECT_EQ(selection.CurrentText(), "");
    EXPECT_FALSE(selection.Refresh(now + 1));
}

}  // namespace
}  // namespace vw::ticker
