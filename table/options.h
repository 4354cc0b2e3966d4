// What a practice table is set up with: the seed, the rates of the special screens and its look.
#pragma once

#include <cstdint>
#include <memory>

#include "core/geometry.h"
#include "table/style.h"

namespace vw::table {

// The longest gap between two cards turning that the programs take.
inline constexpr int32_t kMaxDealMs = 2000;

struct TableOptions {
    uint32_t seed = 1;
    int32_t startCoins = 1000;
    // Chances, in percent per finished hand, of a bonus screen (2, 4, 5 or 6) and a pop-up (9).
    int32_t bonusPercent = 8;
    int32_t popupPercent = 5;
    // Every this many hands a session ends on the play-again screen (8); 0 = never.
    int32_t handsPerSession = 30;
    // Every this many hands the player's rank goes up and the rank screen (10) shows; 0 = never.
    int32_t handsPerRank = 40;
    // The free-coins refill on the hand screen is offered this long after the last one.
    TickCount refillInterval = 14'400'000;
    int32_t refillCoins = 500;
    // Below this balance the low-stakes sign shows on the hand screen.
    int32_t lowCoinThreshold = 200;
    // The look of every screen: 0, 1 or 2; -1 = drawn from the seed on every screen change.
    int32_t variant = -1;
    // Whether play starts on the welcome screen (1) or directly on the hand screen (7).
    bool startOnWelcome = true;
    // A button under the pointer is drawn lighter, with a glow.
    bool hover = false;
    // On the deal and the draw the new cards show their backs and turn one at a time, this
    // many milliseconds apart; 0 turns them at once. Clicks on the game while cards are still
    // turning are refused.
    int32_t dealMs = 0;
    // How the table is drawn; null is the classic look.
    std::shared_ptr<const TableStyle> style;
};

}  // namespace vw::table
