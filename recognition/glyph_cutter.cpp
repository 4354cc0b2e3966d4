#include "recognition/glyph_cutter.h"

#include <algorithm>

#include "image/pixel_ops.h"

namespace vw::recognition {
namespace {

bool ColumnHasText(const Bitmap& b, Colour text, int32_t x) {
    return image::FindColourPixel(b, text, x, 0, x + 1, b.Height(), 1, 0, false, 0, nullptr);
}

}  // namespace

int32_t FindGlyphStart(const Bitmap& twoColour, Colour text, int32_t x) {
    bool blankSeen = false;
    for (int32_t c = std::max(x, 0); c < twoColour.Width(); ++c) {
        const bool hasText = ColumnHasText(twoColour, text, c);
        if (!blankSeen) {
            blankSeen = !hasText;
        } else if (hasText) {
            return c - 1;
        }
    }
    return -1;
}

int32_t FindGlyphEnd(const Bitmap& twoColour, Colour text, int32_t x) {
    for (int32_t c = std::max(x, 0); c < twoColour.Width(); ++c)
        if (!ColumnHasText(twoColour, text, c))
            return c;
    return -1;
}

std::vector<Bitmap> CutGlyphs(const Bitmap& twoColour, Colour text, int32_t step, bool cropRows) {
    std::vector<Bitmap> glyphs;
    const int32_t h = twoColour.Height();
    int32_t x = 0;
    for (;;) {
        const int32_t s = FindGlyphStart(twoColour, text, x);
        if (s < 0)
            break;
        const int32_t e = FindGlyphEnd(twoColour, text, s + 1);
        if (e < 0)
            break;
        // The glyph is columns s + 1 to e - 1; its picture includes the blank columns s and e.
        int32_t top = 0;
        int32_t bottom = h - 1;
        if (cropRows) {
            Point first;
            Point last;
            const bool found =
                image::FindColourPixel(twoColour, text, s, 0, e, h - 1, 1, 0, false, 0, &first);
            image::FindColourPixel(twoColour, text, s, 0, e, h - 1, 1, 1, false, 0, &last);
            if (found) {
                top = first.y;
                bottom = last.y;
            } else {
                bottom = top - 1;  // no rows to cut
            }
        }
        glyphs.push_back(twoColour.Crop(Rect{s, top, e, bottom}));
        // Resume after the glyph; a step below 1 must still move past the glyph's start, or
        // the same glyph would be cut forever.
        const int64_t next = static_cast<int64_t>(e) + step - 1;
        x = static_cast<int32_t>(std::clamp<int64_t>(next, s + 1, twoColour.Width()));
    }
    return glyphs;
}

std::vector<Bitmap> CutText(const Bitmap& captured, Colour text, Colour background,
                            int32_t tolerance, int32_t step, bool cropRows) {
    Bitmap twoColour;
    image::ThresholdTwoColours(captured, text, background, tolerance, &twoColour);
    return CutGlyphs(twoColour, text, step, cropRows);
}

}  // namespace vw::recognition
