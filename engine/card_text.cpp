/*
 * Converts between card values and short text through two letter strings whose positions encode
 * rank and suit, so their order must not change.
 */
#include "engine/card_text.h"

#include <cctype>

namespace vw::engine {
namespace {

constexpr std::string_view kRankLetters = "23456789TJQKA";  // ranks 2..14
constexpr std::string_view kSuitLetters = "CSHD";           // suits 1..4

char Upper(char c) {
    // std::toupper is undefined for negative values, hence the unsigned char step.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace

std::optional<card> ParseCard(std::string_view token, std::string& error) {
    std::string quoted(1, '\'');
    quoted.append(token);
    quoted += '\'';
    card c;
    if (!token.empty() && token.back() == '*') {
        c.held = true;
        token.remove_suffix(1);
    }
    // The size test comes afterwards, so an empty token, or "*" once stripped, must not wrap
    // size() - 1.
    std::string_view rankPart = token.substr(0, token.size() > 0 ? token.size() - 1 : 0);
    if (token.size() < 2 || token.size() > 3) {
        error = "not a card: " + quoted;
        return std::nullopt;
    }
    if (rankPart == "10") {
        c.rank = 10;
    } else if (size_t r = rankPart.size() == 1 ? kRankLetters.find(Upper(rankPart[0]))
                                               : std::string_view::npos;
               r != std::string_view::npos) {
        // 'q' is found at position 10 and becomes rank 12. A three-character token passes only
        // with "10" as its rank.
        c.rank = static_cast<int32_t>(r) + 2;
    } else {
        error = "unknown rank in " + quoted;
        return std::nullopt;
    }
    size_t s = kSuitLetters.find(Upper(token.back()));
    if (s == std::string_view::npos) {
        error = "unknown suit in " + quoted;
        return std::nullopt;
    }
    c.suit = static_cast<int32_t>(s) + 1;
    return c;
}

std::string CardText(const card& c) {
    std::string text;
    // Ten is written as 'T', so "10h*" parsed and written back reads "TH".
    text += c.rank >= 2 && c.rank <= 14 ? kRankLetters[static_cast<size_t>(c.rank - 2)] : '?';
    text += c.suit >= 1 && c.suit <= 4 ? kSuitLetters[static_cast<size_t>(c.suit - 1)] : '?';
    return text;
}

}  // namespace vw::engine
