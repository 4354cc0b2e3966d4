// The table's pixel font: 5 x 7 cells drawn as solid squares of `scale` pixels, one blank
// cell column between letters, so that every glyph stands alone between blank columns and
// a reader can cut a text into glyphs by its columns.
#pragma once

#include <string_view>

#include "table/canvas.h"

namespace vw::table {

inline constexpr int32_t kGlyphColumns = 5;
inline constexpr int32_t kGlyphRows = 7;

// Width in pixels of a text drawn at the given scale (no trailing gap).
int32_t TextWidth(std::string_view text, int32_t scale);
// Draws the text with its top-left corner at (x, y). Unknown characters draw as blanks.
void DrawText(Canvas& c, int32_t x, int32_t y, std::string_view text, Colour colour, int32_t scale);
// A card rank as the card corner shows it: "2".."9", "J", "Q", "K", "A", and the ten as
// one glyph "10" whose two digits touch. Drawn at scale 3 (at most 27 x 21 pixels).
void DrawRank(Canvas& c, int32_t x, int32_t y, int32_t rank, Colour colour);

}  // namespace vw::table
