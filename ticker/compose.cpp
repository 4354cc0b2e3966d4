/*
 * Filters the ticker entries by tag, display period and date-time window, and joins the texts of
 * those that pass. Compose asks IsActive about each entry, which converts both window ends through
 * StandardLocalToCalendar; nothing is kept between calls.
 */
#include "ticker/compose.h"

#include <algorithm>
#include <cerrno>

namespace vw::ticker {

std::optional<int64_t> StandardLocalToCalendar(const std::tm& time) {
    std::tm copy = time;
    // With the flag at 0, a file time of 12:00 during one-hour summer time means 13:00 on the wall
    // clock.
    copy.tm_isdst = 0;
    errno = 0;
    const std::time_t seconds = std::mktime(&copy);
    // -1 is both the error answer and one second before the epoch; errno tells them apart.
    if (seconds == static_cast<std::time_t>(-1) && errno != 0) {
        return std::nullopt;
    }
    return static_cast<int64_t>(seconds);
}

bool IsActive(const TickerEntry& entry, const std::vector<std::string>& tags, int refreshCount,
              int64_t now) {
    if (std::find(tags.begin(), tags.end(), entry.tag) == tags.end()) {
        return false;
    }
    // With showSeconds 10 the entry shows at counts 0 to 9; with 0 it never shows.
    if (refreshCount >= entry.showSeconds) {
        return false;
    }
    const std::optional<int64_t> start = StandardLocalToCalendar(entry.start);
    const std::optional<int64_t> end = StandardLocalToCalendar(entry.end);
    // Both ends are inclusive, and an end that cannot be converted hides the entry.
    return start && end && *start <= now && now <= *end;
}

std::string Compose(const std::vector<TickerEntry>& entries, const std::vector<std::string>& tags,
                    int refreshCount, int64_t now) {
    std::string result;
    bool first = true;
    for (const TickerEntry& entry : entries) {
        if (!IsActive(entry, tags, refreshCount, now)) {
            continue;
        }
        if (!first) {
            result += kEntrySeparator;
        }
        result += entry.text;
        first = false;
    }
    return result;
}

}  // namespace vw::ticker
