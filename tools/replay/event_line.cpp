/*
 * Picks single fields out of one event line of JSON-like text without parsing the whole line. The
 * field functions look up their key with ValueStart and read the value in place, using QuotedAt
 * for text and ListAt for lists. A missing key or malformed value comes back as nullopt, so
 * callers choose their own default; EventName turns it into an empty text. Nothing is kept between
 * calls.
 */
#include "tools/replay/event_line.h"

#include <charconv>

namespace vw::replay {

namespace {

// Where the value of "key" starts, or npos.
size_t ValueStart(std::string_view line, std::string_view key) {
    // The quotes and colon are part of the search, so "bet" does not match "betper", and a space
    // before the colon hides the key. The first match in the line wins.
    const std::string quoted = "\"" + std::string(key) + "\":";
    const size_t at = line.find(quoted);
    return at == std::string_view::npos ? at : at + quoted.size();
}

// A quoted text starting at `pos`; `pos` moves past its closing quote.
std::optional<std::string> QuotedAt(std::string_view line, size_t& pos) {
    if (pos >= line.size() || line[pos] != '"')
        return std::nullopt;
    std::string text;
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return text;
        }
        // The backslash is dropped and the next character kept as it stands: \" gives a quote, but
        // \n gives the letter n.
        if (c == '\\' && pos + 1 < line.size())
            ++pos;
        text += line[pos];
    }
    return std::nullopt;
}

// The items of a list starting at `pos` as raw texts, without the brackets.
std::optional<std::vector<std::string_view>> ListAt(std::string_view line, size_t pos) {
    if (pos >= line.size() || line[pos] != '[')
        return std::nullopt;
    // Quotes are not looked at here or when splitting at commas, so an item must hold neither a
    // comma nor a closing bracket. An empty list gives zero items, which is not the same as
    // nullopt.
    const size_t end = line.find(']', pos);
    if (end == std::string_view::npos)
        return std::nullopt;
    std::vector<std::string_view> items;
    std::string_view body = line.substr(pos + 1, end - pos - 1);
    while (!body.empty()) {
        const size_t comma = body.find(',');
        items.push_back(body.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        body.remove_prefix(comma + 1);
    }
    return items;
}

}  // namespace

std::string EventName(std::string_view line) {
    return TextField(line, "event").value_or("");
}

std::optional<int64_t> NumberField(std::string_view line, std::string_view key) {
    const size_t at = ValueStart(line, key);
    if (at == std::string_view::npos)
        return std::nullopt;
    int64_t value = 0;
    const char* first = line.data() + at;
    // Reading stops at the first character that cannot belong to the number, so a following comma
    // or brace does no harm. A value too large for int64_t is refused through ec.
    const auto [end, ec] = std::from_chars(first, line.data() + line.size(), value);
    if (ec != std::errc() || end == first)
        return std::nullopt;
    return value;
}

std::optional<std::string> TextField(std::string_view line, std::string_view key) {
    size_t at = ValueStart(line, key);
    if (at == std::string_view::npos)
        return std::nullopt;
    return QuotedAt(line, at);
}

std::optional<std::vector<std::string>> TextListField(std::string_view line, std::string_view key) {
    const size_t at = ValueStart(line, key);
    if (at == std::string_view::npos)
        return std::nullopt;
    const auto items = ListAt(line, at);
    if (!items)
        return std::nullopt;
    std::vector<std::string> texts;
    for (const std::string_view item : *items) {
        size_t pos = 0;
        std::optional<std::string> text = QuotedAt(item, pos);
        if (!text)
            return std::nullopt;
        texts.push_back(std::move(*text));
    }
    return texts;
}

std::optional<std::vector<bool>> BoolListField(std::string_view line, std::string_view key) {
    const size_t at = ValueStart(line, key);
    if (at == std::string_view::npos)
        return std::nullopt;
    const auto items = ListAt(line, at);
    if (!items)
        return std::nullopt;
    std::vector<bool> values;
    for (const std::string_view item : *items) {
        // Items are not trimmed, so "[true,false]" is read but a space after the comma makes the
        // whole list nullopt.
        if (item != "true" && item != "false")
            return std::nullopt;
        values.push_back(item == "true");
    }
    return values;
}

}  // namespace vw::replay
