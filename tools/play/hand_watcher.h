// Follows the hands auto-play plays, from what the screen reader read at each play step: the
// hand screen with the hold marker starts a hand (the dealt cards), the hold marks read while
// it lasts are the hold set, and the next end-of-game marker ends it (the cards then showing
// are the drawn hand). One line a finished hand.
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
// coins 1040"; the drawn part says "not read" and the coins part is left out when unknown.
std::string HandLine(const HandOutcome& hand);

class HandWatcher {
  public:
    // One play step's reading: its signature and the cards read on it, and the coin balance
    // at the last counted game end, when known. Answers the hand that this reading finished.
    std::optional<HandOutcome> Observe(const std::string& signature,
                                       const std::vector<engine::card>& cards,
                                       std::optional<int32_t> coins);

    int32_t Hands() const { return hands_; }
    // A hand has been dealt and not yet ended.
    bool InHand() const { return inHand_; }

  private:
    bool inHand_ = false;
    int32_t hands_ = 0;
    std::vector<engine::card> dealt_;
    std::vector<bool> held_;
};

}  // namespace vw::play
