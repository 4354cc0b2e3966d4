// Reading the text fields of a shot (card ranks and suits, the bet, the coins) at a known game
// origin with a set's glyphs and colours, by the reader's own rules, together with how sure
// each read is: the score of the weakest glyph against the set's templates.
#pragma once

#include <cstdint>
#include <string>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "recognition/field_colours.h"
#include "recognition/glyph_table.h"
#include "recognition/learnt_glyphs.h"

namespace vw::calibration {

enum class FieldKind : int32_t { Rank, Suit, Bet, Coins };

// The glyph set a field is read with.
int32_t GlyphSetOf(FieldKind kind);

struct FieldRead {
    std::string text;   // what was read, in the text colour that gave the value (else the first)
    int32_t value = 0;  // rank 2 to 14, suit 1 to 4, or the number; 0 when nothing was read
    // The best template score (percent) of its weakest glyph that counts: for a rank read as
    // a letter only the first glyph counts, as the reader looks at no other. 0 without glyphs.
    int32_t score = 0;
    size_t glyphs = 0;  // how many glyphs the field cut into
};

// Reads the field in `box` (inclusive, in the picture's pixels): ranks and suits in each text
// colour in turn until one gives a value, the bet and the coins in the first.
FieldRead ReadField(const Bitmap& picture, const Rect& box, FieldKind kind,
                    const recognition::GlyphTable& glyphs,
                    const recognition::FieldColours& colours);

// The same with a set's learnt glyphs (the score is 0): a rank or suit box read whole, a
// counter cut by its contrast; a counter with a glyph not read clearly has the value 0.
FieldRead ReadLearntField(const Bitmap& picture, const Rect& box, FieldKind kind,
                          const recognition::LearntGlyphs& learnt);

}  // namespace vw::calibration
