// The statistics: games, wins and net coins, counted once per game end from the coin balance.
#include <algorithm>
#include <limits>

#include "controller/play_controller.h"
#include "controller/status_texts.h"
#include "engine/signature.h"

namespace vw::controller {
using engine::ShowsEndOfGame;

namespace {

// Coin readings come from the screen; their sums saturate instead of overflowing.
int32_t SaturatingAdd(int32_t total, int64_t change) {
    const int64_t sum = static_cast<int64_t>(total) + change;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

// A game counts when it was seen running in front since the last processed game end. The
// first game end after start-up only takes the reference readings. A coin reading of 0 means
// the field could not be read: the game end waits for a later reading.
void PlayController::UpdateCounters(const std::string& signature) {
    PlayCounters& c = state_.counters;
    if (!ShowsEndOfGame(signature)) {
        if (ports_.game.IsGameInFront()) {
            c.handInProgress = true;
        }
        return;
    }
    if (!c.handInProgress) {
        return;  // this game end was already processed
    }
    // One reading serves as both the new balance and, the first time, the base: two readings
    // could disagree, and a base of 0 would count the whole balance as won.
    const int32_t coins = ports_.game.ReadCoins();
    if (coins == 0) {
        return;
    }
    if (c.coinBase == 0) {
        c.coinBase = coins;
    }
    const int32_t previous = c.lastCoins.value_or(coins);
    if (c.skipNextCount) {
        c.skipNextCount = false;
    } else {
        c.spinCount = SaturatingAdd(c.spinCount, 1);
        if (coins >= previous) {
            c.winCount = SaturatingAdd(c.winCount, 1);
        }
    }
    c.handInProgress = false;
    c.coinTotal = SaturatingAdd(c.coinTotal, static_cast<int64_t>(coins) - c.coinBase);
    c.coinBase = coins;
    c.lastCoins = coins;

    ports_.status.SetStatusText(kSlotSpins, SpinsText(c.spinCount));
    ports_.status.SetStatusText(kSlotWins, WinsText(c.winCount));
    ports_.status.SetStatusText(kSlotCoins, CoinsText(c.coinTotal));
}

}  // namespace vw::controller
