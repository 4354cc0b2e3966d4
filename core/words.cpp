/*
 * Cuts lines into words and converts words strictly, reporting bad input by an empty optional or
 * -1 and not by exceptions.
 */
#include "core/words.h"

#include <charconv>

namespace vw {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

// The words are views into the caller's text, which must outlive them.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        size_t end = at;
        while (end < line.size() && !IsBlank(line[end]))
            ++end;
        // Trailing blanks leave an empty run here, which is not a word.
        if (end > at)
            words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

std::optional<int32_t> WholeInt32(std::string_view word) {
    int32_t value = 0;
    // from_chars stops at the first character it cannot use, so "12x" yields 12 with `end` at the
    // x; comparing `end` rejects it.
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace vw
