// The colours the readers read each glyph set's fields with, so that samples are cut the way
// the fields are read: card ranks and suits in black or red on white, the bet in white on
// black, the coin balance in yellow on black.
#pragma once

#include <cstdint>
#include <vector>

#include "core/geometry.h"

namespace vw::glyphtable {

struct FieldColours {
    std::vector<Colour> text;  // the text colours tried, in order
    Colour background = 0;
    int32_t tolerance = 0;
};

// The colours of a known set; empty text colours for any other.
FieldColours FieldColoursOf(int32_t set);

}  // namespace vw::glyphtable
