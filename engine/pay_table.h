// The pay table of Jacks or Better: what each final hand pays per coin bet.
//
// As text it is nine non-negative integers separated by commas, royal flush first and jacks or
// better last ("250,50,25,9,6,4,3,2,1", the practice table's). Spaces around a number are
// allowed; anything else makes the text unusable.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vw::engine {

// The kind of a final five-card hand, lowest first.
enum class FinalHand : uint8_t {
    Nothing,
    JacksOrBetter,
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush
};
inline constexpr int kFinalHandKinds = 10;

// Coins paid per coin bet: royal flush first ... jacks or better last.
struct PayTable {
    std::array<int32_t, 9> pays;

    friend bool operator==(const PayTable&, const PayTable&) = default;
};

// 250,50,25,9,6,4,3,2,1: the practice table's pays.
PayTable DefaultPayTable();

// The table a text names, or nothing when it is not exactly nine non-negative integers.
std::optional<PayTable> ParsePayTable(std::string_view text);

// "250,50,25,9,6,4,3,2,1": the form ParsePayTable reads.
std::string FormatPayTable(const PayTable& table);

// What a final hand pays per coin; 0 for Nothing.
int32_t PayOf(const PayTable& table, FinalHand hand);

// The name of a final hand ("royal flush", ..., "nothing").
std::string_view FinalHandName(FinalHand hand);

}  // namespace vw::engine
