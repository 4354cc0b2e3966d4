// The cards the hold strategy ends up holding on a dealt hand, clicking one card at a time
// until it answers the draw button: what a log of play is checked against.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vw::engine {

// For five card texts (as ParseCard reads them), whether each card ends up held; nothing when a
// text is not a card, the hand is not five cards, or the strategy answers a held card.
std::optional<std::vector<bool>> StrategyHoldSet(const std::vector<std::string>& cardTexts);

}  // namespace vw::engine
