// Area-averaging resampling: each output pixel is the area-weighted mean of the source pixels
// it covers, so a picture drawn larger (a display scale of 1.25, 1.5 or 2) comes back to its
// original size with flat areas exact and edges blended, never dropped as nearest-neighbour
// sampling would.
#pragma once

#include <cstdint>
#include <vector>

#include "core/bitmap.h"
#include "image/pixel_view.h"

namespace vw::image {

// Keeps its weight tables and row sums between calls, so that resampling the same sizes again
// allocates nothing once the output bitmap has the asked size.
class AreaResampler {
  public:
    // Resamples the whole source to width x height into `out` (resized only when its size
    // differs). An empty source or size gives an empty output.
    void Resample(const PixelView& source, int32_t width, int32_t height, Bitmap* out);

  private:
    // The source pixels one output pixel covers along one axis: the first index, how many,
    // and where their weights (summing to kUnit) start in `weights`.
    struct Span {
        int32_t first = 0;
        int32_t count = 0;
        size_t weightAt = 0;
    };
    struct Axis {
        int32_t sourceSize = -1;
        int32_t outputSize = -1;
        std::vector<Span> spans;
        std::vector<uint32_t> weights;
    };
    static void Prepare(int32_t sourceSize, int32_t outputSize, Axis* axis);

    Axis columns_;
    Axis rows_;
    std::vector<uint32_t> rowSums_;
};

// One resample with a fresh resampler, for callers that do it once.
Bitmap ResampleArea(const PixelView& source, int32_t width, int32_t height);

}  // namespace vw::image
