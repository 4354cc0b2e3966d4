/*
 * Compares two hands position by position, so the same cards in another order count as a change.
 */
#include "engine/game_model.h"

namespace vw::engine {

bool SameHand(const std::vector<card>& a, const std::vector<card>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (!SameCard(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace vw::engine
