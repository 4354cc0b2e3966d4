/*
 * Scans all levels, which rise, and keeps the last that fits: 60 coins give index 5.
 */
#include "table/bet_levels.h"

namespace vw::table {

int32_t HighestAffordableLevel(int32_t coins) {
    int32_t best = -1;
    for (size_t i = 0; i < kBetLevels.size(); ++i)
        if (kBetLevels[i] <= coins)
            best = static_cast<int32_t>(i);
    return best;
}

}  // namespace vw::table
