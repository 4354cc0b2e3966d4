// The colours each glyph set's fields are read in: card ranks and suits in black, then red,
// on white; the bet in white on black; the coin balance in yellow on black. The screen reader
// reads with them, and the glyph-table builder cuts its samples with them, so that a table
// built from samples matches what the reader sees.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/geometry.h"

namespace vw::recognition {

struct FieldColours {
    std::vector<Colour> text;  // the text colours tried, in order
    Colour background = 0;
    int32_t tolerance = 0;
    friend bool operator==(const FieldColours&, const FieldColours&) = default;
};

// The colours of a known set; empty text colours for any other.
FieldColours FieldColoursOf(int32_t set);

// Colours by glyph set, as a calibrated template set gives them for its artwork.
using FieldColourTable = std::map<int32_t, FieldColours>;

// The table's colours for a set; the fixed ones for a set it lacks, or without a table.
FieldColours FieldColoursIn(const FieldColourTable* table, int32_t set);

}  // namespace vw::recognition
