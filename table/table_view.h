// Everything the renderer needs to draw one moment of the game, and nothing more: the game
// fills it, the template cutter and the tests may also build one by hand.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "table/action.h"
#include "table/card.h"
#include "table/hand_value.h"
#include "table/screen.h"

namespace vw::table {

enum class HandPhase : int8_t {
    Idle,      // no hand yet: cards face down, the button deals
    Holding,   // dealt: cards can be held, the button draws
    Finished,  // drawn and paid: the button deals again
};

// One pick item or spot of a bonus screen.
struct Spot {
    int32_t prize = 0;
    bool revealed = false;
};

struct TableView {
    Screen screen = Screen::Welcome;
    int32_t variant = 0;  // 0..2: which of the looks of this screen is drawn
    HandPhase phase = HandPhase::Idle;
    FiveCards cards{};
    std::array<bool, 5> held{};
    int32_t bet = 10;
    int32_t coins = 0;
    HandRank lastRank = HandRank::Nothing;
    int32_t lastWin = 0;
    bool refillShown = false;
    bool lowStakesShown = false;
    std::vector<Spot> spots;  // bonus screens 2, 4, 5, 6
    int32_t picksLeft = 0;
    int32_t bonusWon = 0;
    int32_t playerRank = 1;
    // The button under the pointer, drawn lighter with a glow; none when the table draws no
    // hover or the pointer is on no button.
    std::optional<Action> hover;
    // Cards still showing their back while the deal or the draw turns them one at a time.
    std::array<bool, 5> turning{};
};

}  // namespace vw::table
