/*
 * Checks which ticker entries Compose joins into one line of text, and how the entries' date lines
 * turn into calendar time. Entry builds its entries through ReadDateTimeLine, so the dates in the
 * tests follow that function's AM and PM rules. Compose gets the entries, the accepted tags, a
 * count that is held against an entry's showSeconds, and the current time; an empty string means
 * that nothing is due. The later tests look at StandardLocalToCalendar, whose result depends on
 * the time zone in force.
 */
#include "ticker/compose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ticker/time_zone_fixture.h"
#include "ticker/ticker_file.h"

namespace vw::ticker {
namespace {

const std::vector<std::string> kTags = {"ALL", "PAYDAY POKER", "TOKEN CASINO", "POGO"};

// EXPECT_TRUE is used because a fatal ASSERT returns without a value, which does not compile in a
// function that returns one. An unreadable line fails the test but still yields an entry.
TickerEntry Entry(const char* start, const char* end, int seconds, const char* tag,
                  const char* text) {
    TickerEntry e;
    EXPECT_TRUE(ReadDateTimeLine(start, e.start));
    EXPECT_TRUE(ReadDateTimeLine(end, e.end));
    e.showSeconds = seconds;
    e.tag = tag;
    e.text = text;
    return e;
}

class ComposeTest : public TimeZoneTest {
  protected:
    const int64_t now_ = Utc(2020, 6, 1, 12, 0);
};

// Tags are compared exactly: "all" is not "ALL", so its entry stays out like the one tagged
// "OTHER".
TEST_F(ComposeTest, ShowsOnlyEntriesOfTheProgramsTags) {
    const std::vector<TickerEntry> entries = {
        Entry("6/1/2020 10:00", "6/2/2020 10:00", 60, "OTHER", "Other"),
        Entry("6/1/2020 10:00", "6/2/2020 10:00", 60, "ALL", "Everyone"),
        Entry("6/1/2020 10:00", "6/2/2020 10:00", 60, "all", "Lower case"),
    };
    EXPECT_EQ(Compose(entries, kTags, 0, now_), "Everyone");
}

// The order of kTags plays no part: POGO is last there, yet its entry comes second in the text.
TEST_F(ComposeTest, JoinsActiveEntriesInFileOrder) {
    const std::vector<TickerEntry> entries = {
        Entry("6/1/2020 10:00", "6/2/2020 10:00", 60, "ALL", "Hello"),
        Entry("6/1/2020 10:00", "6/2/2020 10:00", 60, "POGO", "World"),
        Entry("6/1/2020 10:00", "6/2/2020 10:00", 60, "TOKEN CASINO", "Again"),
    };
    EXPECT_EQ(Compose(entries, kTags, 0, now_), "Hello ... World ... Again");
}

TEST_F(ComposeTest, InactiveEntriesNeverShow) {
    // The second entry starts later than it seems: 12:01 PM reads as hour 24, so it begins at
    // 00:01 on 6/2, still ahead of its end at 10:00.
    const struct {
        const char* name;
        TickerEntry entry;
    } cases[] = {
        {"ended", Entry("5/1/2020 10:00", "6/1/2020 11:59 AM", 60, "ALL", "x")},
        {"not yet started", Entry("6/1/2020 12:01 PM", "6/2/2020 10:00", 60, "ALL", "x")},
        {"period 0", Entry("6/1/2020 10:00", "6/2/2020 10:00", 0, "ALL", "x")},
        {"negative period", Entry("6/1/2020 10:00", "6/2/2020 10:00", -3, "ALL", "x")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compose({c.entry}, kTags, 0, now_), "") << c.name;
    }
    // A period that is not a number reads as 0.
    const auto parsed = ParseTickerFile("6/1/2020 10:00\n6/2/2020 10:00\nsoon\nALL\nx\n");
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(Compose(parsed, kTags, 0, now_), "");
}

TEST_F(ComposeTest, WindowAndPeriodBoundsAreInclusiveAndExclusive) {
    const TickerEntry e = Entry("6/1/2020 12:00 AM", "6/1/2020 1:00 PM", 3, "ALL", "x");
    // 12:00 AM reads as 12:00 (AM changes nothing); 1:00 PM as 13:00.
    EXPECT_EQ(Compose({e}, kTags, 0, Utc(2020, 6, 1, 12, 0)), "x");
    EXPECT_EQ(Compose({e}, kTags, 0, Utc(2020, 6, 1, 12, 0) - 1), "");
    EXPECT_EQ(Compose({e}, kTags, 0, Utc(2020, 6, 1, 13, 0)), "x");
    EXPECT_EQ(Compose({e}, kTags, 0, Utc(2020, 6, 1, 13, 0) + 1), "");
    // A count of 2 is still below the period of 3 and shows the entry; a count of 3 has reached
    // it.
    EXPECT_EQ(Compose({e}, kTags, 2, now_), "x");
    EXPECT_EQ(Compose({e}, kTags, 3, now_), "");
}

TEST_F(ComposeTest, TimesConvertWithRollOver) {
    const struct {
        const char* line;
        int64_t expected;
    } cases[] = {
        {"1/5/2020 11:30 PM", Utc(2020, 1, 5, 23, 30)},
        {"6/1/2020 12:15 PM", Utc(2020, 6, 2, 0, 15)},
        {"6/1/2020 12:15 AM", Utc(2020, 6, 1, 12, 15)},
        {"12/31/2019 12:00 PM", Utc(2020, 1, 1, 0, 0)},
        {"1/32/2020 10:00", Utc(2020, 2, 1, 10, 0)},
    };
    for (const auto& c : cases) {
        std::tm tm{};
        ASSERT_TRUE(ReadDateTimeLine(c.line, tm));
        // The conversion returns an optional, and an empty one equals no number, so a failed
        // conversion fails here too.
        EXPECT_EQ(StandardLocalToCalendar(tm), c.expected) << c.line;
    }
}

TEST_F(ComposeTest, TimesAreReadAsStandardTimeAllYearRound) {
    // This zone is five hours behind UTC in winter, so 23:30 on 5 January becomes 04:30 on the
    // 6th.
    UseTimeZone("EST5EDT,M3.2.0,M11.1.0");
    std::tm summer{};
    ASSERT_TRUE(ReadDateTimeLine("6/1/2020 10:00", summer));
    // 10:00 standard time is 15:00 UTC, although clocks there show daylight time in June.
    EXPECT_EQ(StandardLocalToCalendar(summer), Utc(2020, 6, 1, 15, 0));
    std::tm winter{};
    ASSERT_TRUE(ReadDateTimeLine("1/5/2020 11:30 PM", winter));
    EXPECT_EQ(StandardLocalToCalendar(winter), Utc(2020, 1, 6, 4, 30));
}

TEST_F(ComposeTest, TimesThatCannotBeRepresentedNeverShow) {
    // The start is an ordinary past date, so it is the end alone that keeps this entry out.
    const TickerEntry e =
        Entry("1/1/2020 10:00", "99999999999/1/99999999999 10:00", 60, "ALL", "x");
    ASSERT_FALSE(StandardLocalToCalendar(e.end).has_value());
    EXPECT_EQ(Compose({e}, kTags, 0, now_), "");
}

}  // namespace
}  // namespace vw::ticker
