/*
 * Converts cards to two-character codes and back through two lookup strings, whose character order
 * must match the rank and suit numbers.
 */
#include "table/card.h"

#include <string_view>

namespace vw::table {
namespace {
constexpr std::string_view kRanks = "23456789TJQKA";
constexpr std::string_view kSuits = "CSHD";
}  // namespace

std::string CardText(const Card& c) {
    if (c.rank < 2 || c.rank > 14)
        return "--";
    const int s = static_cast<int>(c.suit);
    if (s < 1 || s > 4)
        return "--";
    // A queen of hearts, rank 12 and suit 3, reads entries 10 and 2: "QH".
    return {kRanks[static_cast<size_t>(c.rank - 2)], kSuits[static_cast<size_t>(s - 1)]};
}

bool ParseCard(const std::string& text, Card* out) {
    if (text.size() != 2)
        return false;
    const size_t r = kRanks.find(text[0]);
    const size_t s = kSuits.find(text[1]);
    if (r == std::string_view::npos || s == std::string_view::npos)
        return false;
    // Written only after both characters are found, so a failed parse leaves the card unchanged.
    out->rank = static_cast<int8_t>(r + 2);
    out->suit = static_cast<Suit>(s + 1);
    return true;
}

}  // namespace vw::table
