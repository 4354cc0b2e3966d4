#include "engine/strategy_hold_set.h"

#include "engine/card_text.h"
#include "engine/hold_strategy.h"

namespace vw::engine {

std::optional<std::vector<bool>> StrategyHoldSet(const std::vector<std::string>& cardTexts) {
    if (cardTexts.size() != 5)
        return std::nullopt;
    std::vector<card> hand;
    for (const std::string& text : cardTexts) {
        std::string error;
        const std::optional<card> c = ParseCard(text, error);
        if (!c)
            return std::nullopt;
        hand.push_back(*c);
    }
    // Each answer holds one more card, so the draw button comes within six answers.
    for (size_t step = 0; step <= hand.size(); ++step) {
        const int next = NextHoldClick(hand);
        if (next == kClickDraw)
            break;
        if (next < 0 || hand[static_cast<size_t>(next)].held)
            return std::nullopt;
        hand[static_cast<size_t>(next)].held = true;
    }
    std::vector<bool> held;
    for (const card& c : hand)
        held.push_back(c.held);
    return held;
}

}  // namespace vw::engine
