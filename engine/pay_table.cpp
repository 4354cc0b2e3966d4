/*
 * Converts a pay table between comma-separated text and nine numbers, and looks up what a final
 * hand pays. Parsing is all or nothing: a bad field or a wrong count yields no table, never a
 * partly filled one.
 */
#include "engine/pay_table.h"

#include <charconv>

namespace vw::engine {
namespace {

constexpr size_t kPays = 9;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

PayTable DefaultPayTable() {
    return PayTable{{250, 50, 25, 9, 6, 4, 3, 2, 1}};
}

std::optional<PayTable> ParsePayTable(std::string_view text) {
    PayTable table{};
    size_t n = 0;
    while (true) {
        size_t comma = text.find(',');
        // After the last comma, comma is npos and substr takes all the remaining text.
        std::string_view field = Trim(text.substr(0, comma));
        // Testing n before the store below keeps a tenth field from writing past pays; the digit
        // test is needed because from_chars accepts a leading minus.
        if (n == kPays || field.empty() || field.front() < '0' || field.front() > '9') {
            return std::nullopt;  // a tenth field, an empty one, or a sign
        }
        int32_t value = 0;
        auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
        // from_chars stops at the first non-digit without an error: 2x gives 2, and only the
        // comparison with the field's end rejects it.
        if (ec != std::errc{} || end != field.data() + field.size()) {
            return std::nullopt;  // not digits alone, or too large
        }
        table.pays[n++] = value;
        if (comma == std::string_view::npos) {
            break;
        }
        // A trailing comma leaves empty text, which the next round rejects as an empty field.
        text.remove_prefix(comma + 1);
    }
    if (n != kPays) {
        return std::nullopt;
    }
    return table;
}

std::string FormatPayTable(const PayTable& table) {
    std::string text;
    for (size_t i = 0; i < kPays; ++i) {
        if (i > 0)
            text += ',';
        text += std::to_string(table.pays[i]);
    }
    return text;
}

int32_t PayOf(const PayTable& table, FinalHand hand) {
    // Nothing is 0 and would index pays[9], one past the end, so it is answered before the lookup.
    if (hand == FinalHand::Nothing) {
        return 0;
    }
    // RoyalFlush (9) is pays[0], JacksOrBetter (1) is pays[8].
    return table.pays[kPays - static_cast<size_t>(hand)];
}

std::string_view FinalHandName(FinalHand hand) {
    switch (hand) {
        case FinalHand::Nothing:
            return "nothing";
        case FinalHand::JacksOrBetter:
            return "jacks or better";
        case FinalHand::TwoPair:
            return "two pair";
        case FinalHand::ThreeOfAKind:
            return "three of a kind";
        case FinalHand::Straight:
            return "straight";
        case FinalHand::Flush:
            return "flush";
        case FinalHand::FullHouse:
            return "full house";
        case FinalHand::FourOfAKind:
            return "four of a kind";
        case FinalHand::StraightFlush:
            return "straight flush";
        case FinalHand::RoyalFlush:
            return "royal flush";
    }
    return "?";
}

}  // namespace vw::engine
