// Run-length codes of glyph pictures and their comparison.
//
// A code holds a glyph's rows from the top. Each row is a list of positive run lengths that
// alternate between background and text, beginning and ending with a background run, and is
// followed by 0. A negative entry ends the glyph: -1 after a picture's code, the glyph's
// character in a stored template.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::recognition {

// The entry that stands for a character in a template: -9999 for '0', -1 to -9 for '1' to '9',
// -c for any other character of code c.
int32_t EncodeGlyphChar(char c);
// The character of a template's closing entry, or nothing when the entry names none (not
// negative, or a code that is no printable ASCII character).
std::optional<char> DecodeGlyphChar(int32_t entry);

// The code of a picture: a pixel is background when it equals `background` exactly and text
// otherwise; the code ends with -1. Nothing when a row begins or ends with text, which a code
// cannot say (glyphs cut from a text always have blank first and last columns).
std::optional<std::vector<int32_t>> EncodeGlyph(const Bitmap& picture, Colour background);

// How two glyphs lie on each other with their top-left corners aligned.
struct GlyphOverlap {
    int64_t overlap = 0;  // positions that are text in both
    int64_t textA = 0;    // text pixels of the first glyph
    int64_t textB = 0;    // text pixels of the second glyph
};

// Compares two codes run by run, never expanding them to pixels. Both codes end at their
// first negative entry or at the end of the span, whichever comes first.
GlyphOverlap CompareGlyphs(std::span<const int32_t> a, std::span<const int32_t> b);

// overlap x 100 / the larger text count, truncated; 0 when neither glyph has text.
int32_t GlyphScore(const GlyphOverlap& o);

}  // namespace vw::recognition
