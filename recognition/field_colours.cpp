/*
 * Picks the colours for reading a glyph set: a supplied table's entry replaces the fixed one
 * whole, and a switch over the known sets answers otherwise.
 */
#include "recognition/field_colours.h"

#include "recognition/glyph_sets.h"

namespace vw::recognition {

FieldColours FieldColoursOf(int32_t set) {
    constexpr Colour kBlack = MakeColour(0, 0, 0);
    constexpr Colour kWhite = MakeColour(255, 255, 255);
    switch (set) {
        case kSuitSet:
            return {{kBlack, MakeColour(254, 0, 0)}, kWhite, 25};
        case kRankSet:
            return {{kBlack, MakeColour(253, 1, 2)}, kWhite, 50};
        case kBetSet:
            return {{kWhite}, kBlack, 25};
        case kCoinSet:
            return {{MakeColour(255, 237, 32)}, kBlack, 75};
        default:
            return {};
    }
}

FieldColours FieldColoursIn(const FieldColourTable* table, int32_t set) {
    if (table != nullptr) {
        // find() tells a missing set from a present one, so a partial table falls through to the
        // fixed colours.
        const auto it = table->find(set);
        if (it != table->end())
            return it->second;
    }
    return FieldColoursOf(set);
}

}  // namespace vw::recognition
