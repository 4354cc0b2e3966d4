// Follows the practice table between two timer expiries and writes one line for every hand
// that was finished: the cards dealt, the cards held, the cards after the draw, the result
// and the coins.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>

#include "table/game.h"

namespace vw::sim {

class HandRecorder {
  public:
    // `out` is not owned.
    HandRecorder(const table::Game& game, std::ostream& out);

    // Looks at the table once; call it after every expiry. The player clicks at most once
    // per expiry, so every hold and every draw is seen.
    void Observe();
    int32_t Hands() const { return hands_; }

  private:
    const table::Game& game_;
    std::ostream& out_;
    int32_t hands_ = 0;
    bool holding_ = false;
    table::FiveCards dealt_{};
    std::array<bool, 5> held_{};
};

}  // namespace vw::sim
