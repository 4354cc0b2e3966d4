// What a click on one of the game's targets starts.
#pragma once

#include <cstdint>

namespace vw::table {

enum class Action : int8_t {
    Start,
    Hold,
    DealOrDraw,
    RaiseBet,
    LowerBet,
    FreeCoins,
    LowStakes,
    BuyCoins,
    BonusCoins,
    Pick,
    Continue,
    Close,
    PlayAgain,
    ConfirmRank,
};

}  // namespace vw::table
