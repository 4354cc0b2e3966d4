/*
 * Measures and draws one line of text from a face's glyph table. Both walks skip characters
 * without a glyph and add up the same advances, so the measured width matches the drawn one.
 */
#include "table/art/art_set.h"

namespace vw::table::art {
namespace {

const TextFace::Glyph* GlyphOf(const TextFace& face, char ch) {
    // The table starts at the space: 'A', 65, is entry 33.
    const int32_t i = static_cast<unsigned char>(ch) - 32;
    if (i < 0 || i >= static_cast<int32_t>(face.glyphs.size()))
        return nullptr;
    return &face.glyphs[static_cast<size_t>(i)];
}

}  // namespace

int32_t TextWidth(const TextFace& face, std::string_view text) {
    int32_t width = 0;
    for (char ch : text)
        if (const TextFace::Glyph* g = GlyphOf(face, ch))
            width += g->advance;
    return width;
}

void DrawText(Bitmap& target, int32_t x, int32_t y, const TextFace& face, std::string_view text,
              Colour colour) {
    // y is the top of the capitals, while glyph offsets count from the baseline.
    const int32_t baseline = y + face.capHeight;
    for (char ch : text) {
        const TextFace::Glyph* g = GlyphOf(face, ch);
        if (g == nullptr)
            continue;
        DrawMask(target, x + g->left, baseline + g->top, g->mask, colour);
        x += g->advance;
    }
}

}  // namespace vw::table::art
