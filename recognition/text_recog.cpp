/*
 * Captures a rectangle, has it cut into glyphs and scores each one against the templates of the
 * bound set. Bind must come before a read, because ReadText takes its window, and MatchGlyph its
 * glyph set, from what Bind stored.
 */
#include "recognition/text_recog.h"

#include <utility>

#include "recognition/glyph_code.h"
#include "recognition/glyph_cutter.h"

namespace vw::recognition {

TextRecog::TextRecog(const GlyphTable& table, RegionCapture capture)
    : table_(table), capture_(std::move(capture)) {}

void TextRecog::Bind(WindowId window, int32_t glyphSet) {
    window_ = window;
    glyphSet_ = glyphSet;
}

std::string TextRecog::ReadText(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                Colour textColor, Colour backgroundColor, int32_t tolerance,
                                int32_t step, bool cropRows) const {
    std::string text;
    // Calling an empty std::function would throw. The corners are inclusive, so right equal to
    // left is still one column.
    if (!capture_ || right < left || bottom < top)
        return text;
    const Bitmap captured = capture_(window_, Rect{left, top, right, bottom});
    for (const Bitmap& glyph :
         CutText(captured, textColor, backgroundColor, tolerance, step, cropRows))
        text += MatchGlyph(glyph, backgroundColor);
    return text;
}

char TextRecog::MatchGlyph(const Bitmap& picture, Colour backgroundColor) const {
    const GlyphSet* set = table_.FindSet(glyphSet_);
    if (set == nullptr)
        return '.';
    const std::optional<std::vector<int32_t>> code = EncodeGlyph(picture, backgroundColor);
    if (!code)
        return '.';
    char best = '.';
    // Below zero, so that a score of 0 can still win when the set's threshold allows it.
    int32_t bestScore = -1;
    for (const GlyphTemplate& t : set->templates) {
        const int32_t score = GlyphScore(CompareGlyphs(*code, table_.Code(t)));
        if (score >= set->threshold && score > bestScore) {
            best = t.character;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace vw::recognition
