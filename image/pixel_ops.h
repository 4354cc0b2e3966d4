// Pixel operations on bitmaps: sizes, marking a found place, counting and finding colours,
// two-colour thresholding and saving as a BMP file.
#pragma once

#include <cstdint>
#include <filesystem>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "image/pixel_view.h"

namespace vw::image {

// The colour MarkFound draws with: pure green.
inline constexpr Colour kMarkColour = MakeColour(0, 0xFF, 0);

struct BitmapExtent {
    int32_t width = 0;
    int32_t height = 0;
};
BitmapExtent BitmapSize(const Bitmap& b);

// Draws the outline of an inclusive rectangle in kMarkColour, clipped to the bitmap. After a
// match centred on (cx, cy), marking (cx-1, cy-1, cx+1, cy+1) turns the eight pixels around
// the centre green, so that searching the same template again finds the next occurrence.
void MarkFound(Bitmap& b, const Rect& inclusive);

// The number of pixels of the view within `tolerance` of the colour on every channel.
int64_t CountColourIn(const PixelView& view, Colour colour, int32_t tolerance);

// Finds one pixel within `tolerance` of the colour in the area from (x0, y0) up to the
// exclusive limits (x1, y1) (raised by one first when `inclusive`), clamped to the bitmap.
//   mode 0, direction 0: the leftmost pixel (the upper one within a column);
//   mode 0, direction 1: the rightmost pixel (the upper one within a column);
//   mode 1, direction 0: the first pixel scanning rows from the top, each from the left;
//   mode 1, direction 1: the first pixel scanning rows from the bottom, each from the left.
// Other modes and directions find nothing. On failure *found is (-1, -1).
bool FindColourPixel(const Bitmap& b, Colour colour, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                     int32_t mode, int32_t direction, bool inclusive, int32_t tolerance,
                     Point* found);

// Every pixel within `tolerance` of the foreground colour becomes exactly that colour, every
// other pixel the background colour. *out receives the new bitmap; the answer is whether at
// least one pixel matched.
bool ThresholdTwoColours(const Bitmap& in, Colour foreground, Colour background, int32_t tolerance,
                         Bitmap* out);

// Saves the bitmap as an uncompressed 24-bit BMP file (WriteBmpFile: only a new path or a
// regular file is written); false when it cannot be written.
bool SaveBitmapFile(const Bitmap& b, const std::filesystem::path& path);

}  // namespace vw::image
