// Cutting a text into glyphs at blank columns. The reader and the glyph-table builder both cut
// through here, so templates are cut exactly the way texts are read.
#pragma once

#include <cstdint>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::recognition {

// Walks the columns from x to the right edge of a two-colour picture. It first looks for a
// blank column (no pixel equal to `text`); after one, it answers c - 1 for the first later
// column c that holds a text pixel. -1 when the columns run out. A glyph that starts in column
// x itself, with no blank column before it, is skipped.
int32_t FindGlyphStart(const Bitmap& twoColour, Colour text, int32_t x);

// The first column from x to the right edge without a text pixel, or -1 when there is none
// (a glyph that runs into the right edge is not read).
int32_t FindGlyphEnd(const Bitmap& twoColour, Colour text, int32_t x);

// The glyphs of a two-colour picture from left to right, each with its blank column on either
// side. With `cropRows` each glyph keeps only the rows from its first to its last row holding
// text, looking at every row but the picture's last one (a glyph with text only there has no
// rows left); otherwise it keeps all rows. Scanning resumes `step` columns after a glyph's
// end less one (step 1 resumes at its blank right column).
std::vector<Bitmap> CutGlyphs(const Bitmap& twoColour, Colour text, int32_t step, bool cropRows);

// Reduces a captured picture to the two colours (text within `tolerance` of `text` on every
// channel, everything else `background`) and cuts it as CutGlyphs does.
std::vector<Bitmap> CutText(const Bitmap& captured, Colour text, Colour background,
                            int32_t tolerance, int32_t step, bool cropRows);

}  // namespace vw::recognition
