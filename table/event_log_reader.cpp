/*
 * Reads the event log back: ReadLogLines splits the file, and the field functions each pick one
 * value out of a line by its key. There is no general JSON parser here; the functions search for
 * text and rely on the compact form EventLog writes, without spaces after colons or commas. A
 * missing or malformed value gives nullopt.
 */
#include "table/event_log_reader.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace vw::table {
namespace {

// Where the value of "key" starts, or npos.
size_t ValueStart(std::string_view line, std::string_view key) {
    // The quotes and colon belong to the search, so a value that equals the key is passed over: in
    // "event":"hold" the word hold has no colon after it.
    std::string quoted = "\"";
    quoted.append(key).append("\":");
    const size_t at = line.find(quoted);
    return at == std::string_view::npos ? at : at + quoted.size();
}

// The text of a quoted string starting at `at`; `end` receives the index after its closing
// quote.
std::optional<std::string> QuotedAt(std::string_view line, size_t at, size_t* end) {
    if (at >= line.size() || line[at] != '"')
        return std::nullopt;
    std::string text;
    for (size_t i = at + 1; i < line.size(); ++i) {
        // The character after a backslash is taken as it is, so an escaped quote does not end the
        // text.
        if (line[i] == '\\' && i + 1 < line.size()) {
            text += line[++i];
        } else if (line[i] == '"') {
            *end = i + 1;
            return text;
        } else {
            text += line[i];
        }
    }
    // The line ended before the closing quote; `end` is left unset.
    return std::nullopt;
}

}  // namespace

std::vector<std::string> ReadLogLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::string> lines;
    size_t start = 0;
    // Only text ended by a newline counts, so a last line still being written is left out. A file
    // that cannot be opened gives no lines.
    for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

std::string EventName(std::string_view line) {
    return TextField(line, "event").value_or("");
}

std::optional<int64_t> NumberField(std::string_view line, std::string_view key) {
    const size_t at = ValueStart(line, key);
    if (at == std::string_view::npos)
        return std::nullopt;
    int64_t value = 0;
    // Stops at the first character that is not part of the number, the comma or brace after it. A
    // minus sign is accepted; a value too large for 64 bits is an error.
    const auto [ptr, ec] = std::from_chars(line.data() + at, line.data() + line.size(), value);
    if (ec != std::errc() || ptr == line.data() + at)
        return std::nullopt;
    return value;
}

std::optional<std::string> TextField(std::string_view line, std::string_view key) {
    const size_t at = ValueStart(line, key);
    size_t end = 0;
    return at == std::string_view::npos ? std::nullopt : QuotedAt(line, at, &end);
}

std::optional<std::vector<std::string>> TextListField(std::string_view line, std::string_view key) {
    size_t at = ValueStart(line, key);
    if (at == std::string_view::npos || at >= line.size() || line[at] != '[')
        return std::nullopt;
    std::vector<std::string> items;
    ++at;
    if (at < line.size() && line[at] == ']')
        return items;
    for (;;) {
        size_t end = 0;
        auto item = QuotedAt(line, at, &end);
        // A list needs at least a comma or bracket after each item, so a line cut off here fails
        // as a whole.
        if (!item || end >= line.size())
            return std::nullopt;
        items.push_back(*item);
        if (line[end] == ']')
            return items;
        if (line[end] != ',')
            return std::nullopt;
        at = end + 1;
    }
}

std::optional<std::vector<bool>> BoolListField(std::string_view line, std::string_view key) {
    const size_t at = ValueStart(line, key);
    if (at == std::string_view::npos || at >= line.size() || line[at] != '[')
        return std::nullopt;
    // The first bracket is the right one, since true and false contain none.
    const size_t close = line.find(']', at);
    if (close == std::string_view::npos)
        return std::nullopt;
    std::vector<bool> items;
    std::string_view inner = line.substr(at + 1, close - at - 1);
    while (!inner.empty()) {
        const size_t comma = inner.find(',');
        // With no comma left, the count is npos and substr takes the whole rest as the last word.
        const std::string_view word = inner.substr(0, comma);
        if (word == "true")
            items.push_back(true);
        else if (word == "false")
            items.push_back(false);
        else
            return std::nullopt;
        if (comma == std::string_view::npos)
            break;
        inner.remove_prefix(comma + 1);
    }
    return items;
}

}  // namespace vw::table
