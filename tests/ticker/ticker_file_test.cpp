/*
 * Pins down how a ticker file's text becomes entries: five lines each for start, end, display
 * period, tag and text. ReadDateTimeLine is tested on its own with a table of date forms,
 * ParseTickerFile with whole files built by Group. Bad numbers are tolerated and read as 0 or as
 * the nearest limit, whereas a date line that cannot be split into date and time ends the reading.
 * Entries completed before that point are kept, and an unfinished group at the end is dropped.
 */
#include "ticker/ticker_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace vw::ticker {
namespace {

// Each of the five lines, the last one included, is followed by eol, so groups can be joined by
// plain concatenation.
std::string Group(const std::string& start, const std::string& end, const std::string& period,
                  const std::string& tag, const std::string& text, const std::string& eol = "\n") {
    return start + eol + end + eol + period + eol + tag + eol + text + eol;
}

TEST(ParseTickerFileTest, ReadsAGroupOfFiveLinesIntoAnEntry) {
    const auto entries =
        ParseTickerFile(Group("12/24/2019 9:00 AM", "1/5/2020 11:30 PM", "30", "ALL", "Hello"));
    ASSERT_EQ(entries.size(), 1u);
    const TickerEntry& e = entries[0];
    // The std::tm fields count years from 1900 and months from 0, so 2019 is 119 and December is
    // 11.
    EXPECT_EQ(e.start.tm_year, 119);
    EXPECT_EQ(e.start.tm_mon, 11);
    EXPECT_EQ(e.start.tm_mday, 24);
    EXPECT_EQ(e.start.tm_hour, 9);
    EXPECT_EQ(e.start.tm_min, 0);
    // Zero marks the time as standard time, whatever the season.
    EXPECT_EQ(e.start.tm_isdst, 0);
    EXPECT_EQ(e.end.tm_year, 120);
    EXPECT_EQ(e.end.tm_mon, 0);
    EXPECT_EQ(e.end.tm_mday, 5);
    EXPECT_EQ(e.end.tm_hour, 23);
    EXPECT_EQ(e.end.tm_min, 30);
    EXPECT_EQ(e.showSeconds, 30);
    EXPECT_EQ(e.tag, "ALL");
    EXPECT_EQ(e.text, "Hello");
}

// mon and year hold the numbers as written in the line, and the test subtracts 1 and 1900. hour is
// the value after the PM rule, so it may be 24.
struct DateTimeCase {
    const char* line;
    int mon, mday, year, hour, min;
};

// GoogleTest finds this function by argument type and uses it to show a failing case by its line;
// without it the struct would be printed as raw bytes.
void PrintTo(const DateTimeCase& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class DateTimeLineTest : public testing::TestWithParam<DateTimeCase> {};

TEST_P(DateTimeLineTest, ReadsMonthDayYearHourMinute) {
    const DateTimeCase& c = GetParam();
    std::tm tm{};
    ASSERT_TRUE(ReadDateTimeLine(c.line, tm)) << c.line;
    // For the month 99999999999 the reading stops at INT_MAX, so tm_mon is 2147483646. In the same
    // way the hour 2147483647 stays at INT_MAX with PM, where adding 12 would overflow.
    EXPECT_EQ(tm.tm_mon, c.mon - 1) << c.line;
    EXPECT_EQ(tm.tm_mday, c.mday) << c.line;
    EXPECT_EQ(tm.tm_year, c.year - 1900) << c.line;
    EXPECT_EQ(tm.tm_hour, c.hour) << c.line;
    EXPECT_EQ(tm.tm_min, c.min) << c.line;
    EXPECT_EQ(tm.tm_sec, 0) << c.line;
}

// "6/2020 10:00" shows that numbers are taken by position: 2020 lands in the day, and the year
// counts as 0, which makes tm_year -1900.
INSTANTIATE_TEST_SUITE_P(
    Forms, DateTimeLineTest,
    testing::Values(DateTimeCase{"1/5/2020 11:30 PM", 1, 5, 2020, 23, 30},
                    // Every PM time gets 12 more hours, 12 PM included: hour 24 rolls over
                    // to the next day when converted.
                    DateTimeCase{"6/1/2020 12:15 PM", 6, 1, 2020, 24, 15},
                    DateTimeCase{"6/1/2020 12:15 AM", 6, 1, 2020, 12, 15},
                    DateTimeCase{"6/1/2020 10:00", 6, 1, 2020, 10, 0},
                    DateTimeCase{"6/1/2020-10:00", 6, 1, 2020, 10, 0},
                    DateTimeCase{"6/1/2020 - 10:00", 6, 1, 2020, 10, 0},
                    DateTimeCase{"6/1/2020   9:05PM", 6, 1, 2020, 21, 5},
                    // Numbers that cannot be read count as 0.
                    DateTimeCase{"6/1/2020 10", 6, 1, 2020, 10, 0},
                    DateTimeCase{"6/2020 10:00", 6, 2020, 0, 10, 0},
                    // Numbers out of range saturate instead of wrapping.
                    DateTimeCase{"99999999999/1/2020 10:00 PM", INT_MAX, 1, 2020, 22, 0},
                    DateTimeCase{"1/1/2020 2147483647:00 PM", 1, 1, 2020, INT_MAX, 0}));

TEST(DateTimeLineTest, RefusesALineWithoutSpaceOrDash) {
    std::tm tm{};
    // The space or dash is what separates the date from the time, so a "T" in its place does not
    // do.
    EXPECT_FALSE(ReadDateTimeLine("6/1/2020", tm));
    EXPECT_FALSE(ReadDateTimeLine("6/1/2020T10:00", tm));
}

TEST(ParseTickerFileTest, LineEndsAndBlankLinesDoNotMatter) {
    const std::string lf = Group("6/1/2020 10:00", "6/2/2020 10:00", "5", "ALL", "One") +
                           Group("6/3/2020 10:00", "6/4/2020 10:00", "7", "POGO", "Two");
    const std::string crlf = Group("6/1/2020 10:00", "6/2/2020 10:00", "5", "ALL", "One", "\r\n") +
                             "\r\n\r\n" +
                             Group("6/3/2020 10:00", "6/4/2020 10:00", "7", "POGO", "Two", "\r\n");
    // Leading separators, a lone CR, and a last line without any line end.
    const std::string mixed =
        "\r\n\n6/1/2020 10:00\r6/2/2020 10:00\n\n\r5\r\nALL\nOne\n\n"
        "6/3/2020 10:00\n6/4/2020 10:00\n7\nPOGO\nTwo";

    for (const std::string& text : {lf, crlf, mixed}) {
        const auto entries = ParseTickerFile(text);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].text, "One");
        EXPECT_EQ(entries[0].tag, "ALL");
        EXPECT_EQ(entries[0].showSeconds, 5);
        EXPECT_EQ(entries[1].text, "Two");
        EXPECT_EQ(entries[1].tag, "POGO");
        EXPECT_EQ(entries[1].end.tm_mday, 4);
    }
}

TEST(ParseTickerFileTest, ElevenLinesGiveTwoEntries) {
    // Two full groups make ten lines; the eleventh begins a third group that is never completed.
    const std::string text = Group("6/1/2020 10:00", "6/2/2020 10:00", "5", "ALL", "One") +
                             Group("6/1/2020 10:00", "6/2/2020 10:00", "5", "ALL", "Two") +
                             "6/1/2020 10:00\n";
    const auto entries = ParseTickerFile(text);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].text, "Two");
}

TEST(ParseTickerFileTest, DateOnlyLineEndsTheReading) {
    const std::string good = Group("6/1/2020 10:00", "6/2/2020 10:00", "5", "ALL", "Good");
    // The bad date stands in the third group. The two entries before it are kept, and the good
    // group after it is not read, so the count is 2 and not 3.
    const std::string text =
        good + good + Group("6/1/2020", "6/2/2020 10:00", "5", "ALL", "Bad") + good;
    EXPECT_EQ(ParseTickerFile(text).size(), 2u);
    // In the end line of the first group it leaves no entry at all.
    EXPECT_TRUE(
        ParseTickerFile(Group("6/1/2020 10:00", "6/2/2020", "5", "ALL", "Bad") + good).empty());
}

TEST(ParseTickerFileTest, DisplayPeriodIsTheLeadingNumberOrZero) {
    // Leading blanks are skipped and reading stops at the first character that is not part of the
    // number, so " 12 seconds" gives 12 while "x30" gives 0. A negative number is kept as it is.
    const struct {
        const char* line;
        int seconds;
    } cases[] = {{"30", 30}, {" 12 seconds", 12}, {"-4", -4},
                 {"abc", 0}, {"x30", 0},          {"99999999999", INT_MAX}};
    for (const auto& c : cases) {
        const auto entries =
            ParseTickerFile(Group("6/1/2020 10:00", "6/2/2020 10:00", c.line, "ALL", "T"));
        ASSERT_EQ(entries.size(), 1u) << c.line;
        EXPECT_EQ(entries[0].showSeconds, c.seconds) << c.line;
    }
}

TEST(ParseTickerFileTest, TextEndsAtANulByte) {
    std::string text = Group("6/1/2020 10:00", "6/2/2020 10:00", "5", "ALL", "One");
    const char second[] = "6/1/2020 10:00\n6/2/2020 10:00\n5\nALL\nT\0wo\n";
    // The explicit length keeps the NUL inside the text, where a plain C string would end.
    // Subtracting 1 leaves out just the terminator that the compiler adds.
    text += std::string(second, sizeof(second) - 1);
    const auto entries = ParseTickerFile(text);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].text, "T");
    // A NUL inside the first group leaves it incomplete.
    EXPECT_TRUE(ParseTickerFile(std::string("6/1/2020 10:00\n\0", 16) + text).empty());
}

TEST(ParseTickerFileTest, EmptyOrIncompleteTextGivesNoEntry) {
    EXPECT_TRUE(ParseTickerFile("").empty());
    EXPECT_TRUE(ParseTickerFile("\r\n\r\n").empty());
    // Four lines lack the text line, so the group gives nothing, not an entry with an empty text.
    EXPECT_TRUE(ParseTickerFile("6/1/2020 10:00\n6/2/2020 10:00\n5\nALL\n").empty());
}

}  // namespace
}  // namespace vw::ticker
