/*
 * Looks up by glyph set id the colours and tolerance that the set's fields are read with.
 */
#include "field_colours.h"

#include "recognition/glyph_sets.h"

namespace vw::glyphtable {

FieldColours FieldColoursOf(int32_t set) {
    constexpr Colour kBlack = MakeColour(0, 0, 0);
    constexpr Colour kWhite = MakeColour(255, 255, 255);
    switch (set) {
        case recognition::kSuitSet:
            return {{kBlack, MakeColour(254, 0, 0)}, kWhite, 25};
        case recognition::kRankSet:
            // This red and tolerance differ from the suits' (253, 1, 2 and 50 against 254, 0, 0
            // and 25), so the two cases cannot be merged.
            return {{kBlack, MakeColour(253, 1, 2)}, kWhite, 50};
        case recognition::kBetSet:
            return {{kWhite}, kBlack, 25};
        case recognition::kCoinSet:
            return {{MakeColour(255, 237, 32)}, kBlack, 75};
        default:
            return {};
    }
}

}  // namespace vw::glyphtable
