// Reading the table's event log: one flat JSON object a line, as EventLog writes it. Only
// what the checks of a run need: a named field's number, text, list of texts or list of
// booleans.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vw::table {

// The complete lines of the log so far (a line still being written is left out).
std::vector<std::string> ReadLogLines(const std::filesystem::path& path);

// The value of "event", or empty.
std::string EventName(std::string_view line);
std::optional<int64_t> NumberField(std::string_view line, std::string_view key);
std::optional<std::string> TextField(std::string_view line, std::string_view key);
// ["KS","TH",...]
std::optional<std::vector<std::string>> TextListField(std::string_view line, std::string_view key);
// [true,false,...]
std::optional<std::vector<bool>> BoolListField(std::string_view line, std::string_view key);

}  // namespace vw::table
