// Reads short texts (card ranks, suit symbols, counters) out of a rectangle of the game
// window: captures it, reduces it to text and background, cuts it into glyphs at blank
// columns and matches each glyph against the templates of one glyph set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "recognition/glyph_table.h"

namespace vw::recognition {

// Copies an inclusive region of a window, in window coordinates. In the program this is the
// image matcher's CaptureRegion (a cut from the window snapshot, or the screen itself for the
// root window); tests hand in pictures of their own.
using RegionCapture = std::function<Bitmap(WindowId window, const Rect& region)>;

class TextRecog {
  public:
    // The table must outlive the reader.
    TextRecog(const GlyphTable& table, RegionCapture capture);
    virtual ~TextRecog() = default;

    // Chooses the window read from and the glyph set the next reads compare against.
    void Bind(WindowId window, int32_t glyphSet);
    WindowId Window() const { return window_; }
    int32_t BoundGlyphSet() const { return glyphSet_; }

    // Reads the rectangle (corners inclusive, window coordinates): a pixel within `tolerance`
    // of `textColor` on every channel is text, every other pixel background. One character per
    // glyph; '.' for a glyph that matches no template well enough. Scanning resumes `step`
    // columns after each glyph's end less one; `cropRows` cuts each glyph to its own rows.
    std::string ReadText(int32_t left, int32_t top, int32_t right, int32_t bottom, Colour textColor,
                         Colour backgroundColor, int32_t tolerance, int32_t step,
                         bool cropRows) const;

    // The character of the template of the bound set that scores highest among those at or
    // above the set's threshold (the earlier one on equal scores), or '.' when none does or the
    // set is not in the table. A pixel is background when it equals `backgroundColor` exactly.
    char MatchGlyph(const Bitmap& picture, Colour backgroundColor) const;

  private:
    const GlyphTable& table_;
    RegionCapture capture_;
    WindowId window_ = kNoWindow;
    int32_t glyphSet_ = 0;
};

}  // namespace vw::recognition
