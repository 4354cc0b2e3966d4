// Five-card hand evaluation and the Jacks-or-Better pay table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "table/card.h"

namespace vw::table {

enum class HandRank : int8_t {
    Nothing,
    JacksOrBetter,
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush,
};

using FiveCards = std::array<Card, 5>;

HandRank Evaluate(const FiveCards& hand);
// Coins paid per coin bet: royal flush 250 down to 1 for a pair of jacks or better.
int32_t PayPerCoin(HandRank rank);
// "royal flush", "two pair", ... and "nothing".
std::string_view HandName(HandRank rank);
// What the hand screen shows once a hand is finished: the name in capitals, followed by
// " WIN n" when it paid.
std::string ResultBanner(HandRank rank, int32_t win);

}  // namespace vw::table
