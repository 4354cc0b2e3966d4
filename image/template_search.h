// The first-fit template search: the first position, rows from the top and each row from the
// left, at which every template pixel lies within a per-channel tolerance of the pixel under
// it. No better match is looked for.
//
// A template is prepared once per tolerance (CompiledTemplate): each pixel's lowest and
// highest accepted byte per channel, the pixels in the order they are verified (those least
// like the template's most common colour first), and a few distinctive "probe" pixels. A
// search first picks the two probe pixels that are rarest in the haystack (from a sparse
// sample; a template of one probe colour pairs it with another pixel), scans the haystack
// 16 candidate positions at a time for the first of them and, where it matches, the second,
// and verifies the whole template only where both match. Candidates are still met in first-fit
// order, so the answer is exactly that of the plain pixel-by-pixel search.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "image/pixel_view.h"

namespace vw::image {

class CompiledTemplate {
  public:
    // A negative tolerance accepts no pixel; one of 255 or more accepts every pixel.
    CompiledTemplate(const Bitmap& picture, int32_t tolerance);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t Tolerance() const { return tolerance_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    // A negative tolerance: nothing can match.
    bool MatchesNothing() const { return tolerance_ < 0; }

    // One template pixel: its place and the accepted bytes, low bound and width of the range
    // (a byte v is accepted when (uint8_t)(v - low) <= span), channels blue, green, red.
    struct Cell {
        int16_t dx = 0;
        int16_t dy = 0;
        uint8_t low[3] = {0, 0, 0};
        uint8_t span[3] = {0, 0, 0};
    };
    // Every pixel, most distinctive first.
    const std::vector<Cell>& Cells() const { return cells_; }
    // Indices into Cells() of the probe pixels (distinct colours, most distinctive first).
    const std::vector<uint32_t>& Probes() const { return probes_; }

  private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t tolerance_ = 0;
    std::vector<Cell> cells_;
    std::vector<uint32_t> probes_;
};

// The top-left corner of the first match of the template in the haystack, or nothing
// (also when the template is larger than the haystack or either is empty).
std::optional<Point> FindFirstFit(const PixelView& haystack, const CompiledTemplate& t);

}  // namespace vw::image
