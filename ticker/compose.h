// Choosing the text to show: the entries whose tag, date-time window and display period
// let them show at this moment, joined in file order.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "ticker/ticker_entry.h"

namespace vw::ticker {

// What joins two active entries in the composed text.
inline constexpr const char* kEntrySeparator = " ... ";

// Converts a broken-down time of the ticker file to calendar seconds in the process's local
// time zone, reading it as standard time (daylight-saving flag 0) and normalising fields out
// of range (hour 24 is 0:00 of the next day). None when the time cannot be represented.
std::optional<int64_t> StandardLocalToCalendar(const std::tm& time);

// Whether the entry shows at calendar second now and refresh count refreshCount.
bool IsActive(const TickerEntry& entry, const std::vector<std::string>& tags, int refreshCount,
              int64_t now);

// The texts of the active entries in file order, joined by kEntrySeparator; empty when none
// is active.
std::string Compose(const std::vector<TickerEntry>& entries, const std::vector<std::string>& tags,
                    int refreshCount, int64_t now);

}  // namespace vw::ticker
