// Reading the ticker file: groups of five lines, each complete group one entry.
#pragma once

#include <string_view>
#include <vector>

#include "ticker/ticker_entry.h"

namespace vw::ticker {

// Splits the text into lines (any run of CR and LF is one separator; the text ends at a NUL
// byte) and reads every complete group of five lines: start, end, display period, tag, text.
// Reading stops at a date-time line that holds neither a space nor a '-'; the entries
// completed before it remain. A final group of fewer than five lines yields nothing.
std::vector<TickerEntry> ParseTickerFile(std::string_view text);

// Reads one date-time line "month/day/year hour:minute [AM|PM]" into a broken-down time
// (seconds 0, daylight-saving flag 0). PM adds 12 to the hour, 12 PM included. Numbers that
// cannot be read count as 0. Returns false when the line has neither a space nor a '-'.
bool ReadDateTimeLine(std::string_view line, std::tm& out);

}  // namespace vw::ticker
