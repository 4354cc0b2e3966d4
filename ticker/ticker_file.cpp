/*
 * Turns the raw ticker text into entries by walking it with one position: NextLine cuts the lines,
 * ParseTickerFile gathers them in fives, and ReadDateTimeLine and ScanInt turn the first three
 * into numbers. Lines are views into the caller's text and are copied only when an entry is
 * filled. An unreadable number becomes 0 and reading goes on; a missing line or a date-time line
 * without a time part ends it.
 */
#include "ticker/ticker_file.h"

#include <cstdint>
#include <limits>

namespace vw::ticker {
namespace {

bool IsSeparator(char c) {
    return c == '\r' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsScanSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int SaturatingAdd(int a, int b) {
    // The sum is formed in 64 bits, where two ints cannot overflow, and then clipped.
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (sum < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(sum);
}

// Reads a decimal integer at pos the way "%d" does (leading white space, an optional sign,
// at least one digit), saturating at the limits of int instead of overflowing. On success
// pos moves past the digits.
bool ScanInt(std::string_view s, size_t& pos, int& value) {
    size_t i = pos;
    while (i < s.size() && IsScanSpace(s[i])) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (i >= s.size() || !IsDigit(s[i])) {
        return false;
    }
    int64_t magnitude = 0;
    constexpr int64_t kCap = static_cast<int64_t>(std::numeric_limits<int>::max()) + 1;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        // Past the cap further digits are consumed but not added, so magnitude stays below
        // 2147483648 * 10 and pos still ends after the whole number.
        if (magnitude < kCap) {
            magnitude = magnitude * 10 + (s[i] - '0');
        }
    }
    if (magnitude > kCap) {
        magnitude = kCap;
    }
    // The cap is one above the largest int so that -2147483648 can be reached; a positive
    // 2147483648 is clipped to 2147483647 below.
    int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<int>::max()) {
        signedValue = std::numeric_limits<int>::max();
    }
    value = static_cast<int>(signedValue);
    pos = i;
    return true;
}

// Reads "%d<sep>%d<sep>..." into values until a number or a separator is missing, the way a
// scan format with literal separators stops; values not reached keep their contents.
void ScanSeparated(std::string_view s, char separator, int* values, int count) {
    size_t pos = 0;
    for (int n = 0; n < count; ++n) {
        if (n > 0) {
            // No white space is skipped before a separator, so "5 /6" stops after the 5, while "5/
            // 6" reads both because ScanInt skips it before a number.
            if (pos >= s.size() || s[pos] != separator) {
                return;
            }
            ++pos;
        }
        if (!ScanInt(s, pos, values[n])) {
            return;
        }
    }
}

// The next line at or after pos; false when only separators remain.
bool NextLine(std::string_view text, size_t& pos, std::string_view& line) {
    // Skipping the whole run means that blank lines never count towards a group of five, so a tag
    // or text line left empty is filled by the line after it.
    while (pos < text.size() && IsSeparator(text[pos])) {
        ++pos;
    }
    if (pos >= text.size()) {
        return false;
    }
    const size_t begin = pos;
    while (pos < text.size() && !IsSeparator(text[pos])) {
        ++pos;
    }
    line = text.substr(begin, pos - begin);
    return true;
}

}  // namespace

bool ReadDateTimeLine(std::string_view line, std::tm& out) {
    int date[3] = {0, 0, 0};  // month, day, year
    ScanSeparated(line, '/', date, 3);

    size_t timeStart = line.find(' ');
    // The '-' is looked for only when there is no space: "3/15/2024-18:30" splits there, and
    // "3/15/2024 - 18:30" splits at the space, with the loop below passing over the rest.
    if (timeStart == std::string_view::npos) {
        timeStart = line.find('-');
    }
    if (timeStart == std::string_view::npos) {
        return false;
    }
    while (timeStart < line.size() && (line[timeStart] == ' ' || line[timeStart] == '-')) {
        ++timeStart;
    }
    const std::string_view time = line.substr(timeStart);
    int clock[2] = {0, 0};  // hour, minute
    ScanSeparated(time, ':', clock, 2);

    const size_t m = time.find('M');
    // Only a capital P right before the first M counts: "7:30 PM" gives hour 19, while "7:30 pm"
    // stays 7.
    if (m != std::string_view::npos && m > 0 && time[m - 1] == 'P') {
        clock[0] = SaturatingAdd(clock[0], 12);
    }

    out = std::tm{};
    out.tm_sec = 0;
    out.tm_min = clock[1];
    out.tm_hour = clock[0];
    out.tm_mday = date[1];
    // std::tm counts months from 0 and years from 1900, so "3/15/2024" is stored as month 2, day
    // 15, year 124. An unread month gives -1.
    out.tm_mon = SaturatingAdd(date[0], -1);
    out.tm_year = SaturatingAdd(date[2], -1900);
    out.tm_wday = 0;
    out.tm_yday = 0;
    out.tm_isdst = 0;
    return true;
}

std::vector<TickerEntry> ParseTickerFile(std::string_view text) {
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos) {
        text = text.substr(0, nul);
    }

    std::vector<TickerEntry> entries;
    size_t pos = 0;
    std::string_view lines[5];
    for (;;) {
        for (auto& line : lines) {
            if (!NextLine(text, pos, line)) {
                return entries;
            }
        }
        TickerEntry entry;
        if (!ReadDateTimeLine(lines[0], entry.start) || !ReadDateTimeLine(lines[1], entry.end)) {
            return entries;
        }
        size_t periodPos = 0;
        // A bad period does not end the reading; the entry is kept with 0 seconds and the next
        // group still starts at the right line.
        if (!ScanInt(lines[2], periodPos, entry.showSeconds)) {
            entry.showSeconds = 0;
        }
        entry.tag = std::string(lines[3]);
        entry.text = std::string(lines[4]);
        entries.push_back(std::move(entry));
    }
}

}  // namespace vw::ticker
