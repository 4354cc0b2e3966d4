// Which strategy answers a hold decision: the rule table, or the best hold for a pay table.
#pragma once

#include <memory>
#include <span>

#include "core/geometry.h"
#include "engine/best_hold.h"
#include "engine/game_model.h"
#include "engine/pay_table.h"

namespace vw::engine {

struct HoldChoice {
    // The best hold's tables; null while they are not ready or when the rule table is chosen,
    // and then the rule table answers.
    std::shared_ptr<const BestHoldTables> bestHold;
    // What the best hold maximises; unused by the rule table.
    PayTable payTable = DefaultPayTable();
};

// Like NextHoldClick, under the choice.
int NextHoldClickBy(const HoldChoice& choice, std::span<const card> hand);

// Like DecideHold, under the choice: the next card's click point, `drawButton`, or none for a
// hand that gets no answer.
Point DecideHoldBy(const HoldChoice& choice, std::span<const card> hand, Point drawButton);

}  // namespace vw::engine
