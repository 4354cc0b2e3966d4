// One message of the ticker file: when it may show, for how long, for whom, and its text.
#pragma once

#include <ctime>
#include <string>

namespace vw::ticker {

struct TickerEntry {
    // Broken-down times as read from the file, not yet normalised: an hour of 24 or a day of
    // 32 is kept as written and rolls over when converted.
    std::tm start{};
    std::tm end{};
    // The entry shows only while the strip's one-second refresh count is below this.
    int showSeconds = 0;
    std::string tag;
    std::string text;
};

}  // namespace vw::ticker
