// The ten screens of the game, numbered as the reader recognises them.
#pragma once

#include <cstdint>

namespace vw::table {

enum class Screen : int8_t {
    Welcome = 1,
    PickBonus = 2,
    OutOfCoins = 3,
    FourWayChoice = 4,
    SpotPick = 5,
    SpotPickWide = 6,
    Hand = 7,
    PlayAgain = 8,
    Popup = 9,
    Rank = 10,
};

inline constexpr int kScreenCount = 10;
inline int ScreenNumber(Screen s) {
    return static_cast<int>(s);
}

}  // namespace vw::table
