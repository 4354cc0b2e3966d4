// Follows the hands auto-play plays, from what the screen reader read at each play step: the
// hand screen with the hold marker starts a hand (the dealt cards), the hold marks read while
// it lasts are the hold set, and the next end-of-game marker ends it (the cards then showing
// are the drawn hand). The coin balance is often read a step or two after the game end shows
// (the counters wait for a readable field), so a finished hand is answered once its balance is
// known, or once its game end has gone or the run ends without one: then it says so. One line
// a finished hand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_model.h"

namespace vw::play {

struct HandOutcome {
    int32_t number = 0;
    std::vector<engine::card> dealt;
    std::vector<bool> held;
    // The drawn hand when all five cards were read at the game end, else empty.
    std::vector<engine::card> drawn;
    // The coin balance read at that game end, when it was read.
    std::optional<int32_t> coins;
};

// "hand 3: dealt KS KH 7C 2D 9S | held KS KH | drawn KS KH KD 4C 2H (three of a kind) |
// coins 1040"; the drawn part and the coins part say "not read" when unknown.
std::string HandLine(const HandOutcome& hand);

class HandWatcher {
  public:
    // One play step's reading: its signature and the cards read on it, and the coin balance
    // read at the last processed game end, or nothing while a game runs (the counters' view).
    // Answers a finished hand that is now complete: its balance read, or its game end gone.
    std::optional<HandOutcome> Observe(const std::string& signature,
                                       const std::vector<engine::card>& cards,
                                       std::optional<int32_t> coins);

    // The finished hand still waiting for its balance, when the run ends: it is not read.
    std::optional<HandOutcome> Finish();

    // Hands finished, including one still waiting for its balance.
    int32_t Hands() const { return hands_; }
    // A hand has been dealt and not yet ended.
    bool InHand() const { return inHand_; }

  private:
    bool inHand_ = false;
    // Nothing was said of the coins since the deal: a balance given later is this hand's, not
    // one read at an earlier game end.
    bool coinsCleared_ = false;
    int32_t hands_ = 0;
    std::vector<engine::card> dealt_;
    std::vector<bool> held_;
    std::optional<HandOutcome> finished_;
};

}  // namespace vw::play
