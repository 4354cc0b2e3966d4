// A small built-in pixel font for the artwork's lettering: capitals, digits and the space,
// seven font pixels high, drawn with each font pixel as a scale x scale block.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/bitmap.h"

namespace vw::artwork {

inline constexpr int32_t kGlyphRows = 7;

// Width in pixels of the text at the given scale, with one font pixel between letters.
int32_t TextWidth(std::string_view text, int32_t scale);
// Draws the text with its top-left corner at (x, y); characters the font lacks are drawn as
// spaces. Pixels outside the bitmap are skipped.
void DrawText(Bitmap& target, int32_t x, int32_t y, std::string_view text, Colour colour,
              int32_t scale);
// Whether the font has a glyph for the character.
bool HasGlyph(char c);

}  // namespace vw::artwork
