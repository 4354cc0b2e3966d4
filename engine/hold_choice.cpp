/*
 * Routes a hold decision to the best-hold tables when the choice carries them, else to the rule
 * table.
 */
#include "engine/hold_choice.h"

#include "engine/hold_strategy.h"

namespace vw::engine {

int NextHoldClickBy(const HoldChoice& choice, std::span<const card> hand) {
    if (choice.bestHold) {
        return NextBestHoldClick(*choice.bestHold, hand, choice.payTable);
    }
    return NextHoldClick(hand);
}

Point DecideHoldBy(const HoldChoice& choice, std::span<const card> hand, Point drawButton) {
    if (!choice.bestHold) {
        return DecideHold(hand, drawButton);
    }
    const int i = NextHoldClickBy(choice, hand);
    if (i == kClickDraw) {
        return drawButton;
    }
    // With kClickDraw (-1) handled above, any other negative answer, such as -2, gives no point
    // instead of indexing the hand.
    if (i < 0 || static_cast<size_t>(i) >= hand.size()) {
        return kNoPoint;
    }
    return hand[static_cast<size_t>(i)].ClickPoint();
}

}  // namespace vw::engine
