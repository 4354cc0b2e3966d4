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
    // Resamples by a fixed step: output pixel (x, y) covers the source from x * step to
    // (x + 1) * step across and the same down, so a picture drawn `step` times larger from
    // the source's top-left corner comes back on its own pixel grid. The output is as large
    // as whole steps fit in the source.
    void ResampleByStep(const PixelView& source, double step, Bitmap* out);
    // The same with a step per axis and the grid starting `startX` and `startY` source
    // pixels in (0 <= start < step), for a picture enlarged from a point that is not the
    // source's corner; the output is as large as whole steps fit after the start.
    void ResampleByStep(const PixelView& source, double stepX, double stepY, double startX,
                        double startY, Bitmap* out);
    // After a ResampleByStep, undoes the softening a bilinear enlargement (as ResampleBilinear
    // draws it, on the same grid) leaves in the cell means: each cell's mean mixes its two
    // neighbours in by known weights, so every line is solved for the pixels that give those
    // means. The pixels of the picture before it was enlarged come back to within a few levels
    // (the snapshot's border rows and columns less exactly); sharp pictures enlarged by a
    // browser read with the tolerances written for the unscaled picture.
    void UndoBilinear(Bitmap* out);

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
        double step = 0;
        double start = 0;
        std::vector<Span> spans;
        std::vector<uint32_t> weights;
        // The same weights padded to `taps` per output pixel (the most any pixel takes), each
        // pixel's run of taps starting at tapFirst and lying inside the source, so that the
        // inner loops have a fixed length; padding taps weigh 0.
        int32_t taps = 0;
        std::vector<int32_t> tapFirst;
        std::vector<uint16_t> tapWeights;
        // How the cells' means mix their neighbours when the source is a bilinear enlargement
        // (below, on and above the diagonal of a tridiagonal matrix), prepared for solving:
        // the forward factors and the reciprocal pivots of the Thomas algorithm.
        std::vector<float> below, factor, pivot;
        bool blurPrepared = false;
        // No cell mixes its neighbours (a step of 1 from the pixel edges): nothing to solve.
        bool blurFree = false;
    };
    static void Prepare(int32_t sourceSize, int32_t outputSize, double step, double start,
                        Axis* axis);
    void Run(const PixelView& source, int32_t width, int32_t height, Bitmap* out);
    static void PrepareBlur(Axis* axis);
    // Solves the lines across rows first to first + count - 1 of the plane (every line at
    // once, a block of rows laid out column by column) and writes them to `out` as bytes.
    void UnblurAcross(int32_t first, int32_t count, Bitmap* out);

    Axis columns_;
    Axis rows_;
    // One output row's weighted sums of the source rows (each at most 255 * 256).
    std::vector<uint16_t> rowSums_;
    std::vector<const uint8_t*> rowPointers_;
    std::vector<uint16_t> rowWeights_;
    std::vector<float> plane_;
    std::vector<float> block_;
};

// One resample with a fresh resampler, for callers that do it once.
Bitmap ResampleArea(const PixelView& source, int32_t width, int32_t height);

// Where the pixel grid of a picture enlarged `step` times starts along one axis (across: x,
// else y), as an offset in [0, step) of the source pixel edges it can start on: the offset
// from which a bilinear enlargement of the resampled (and unsoftened) cells draws the sample
// lines most nearly as they are. A grid that starts elsewhere splits every edge between two
// cells, and its cells enlarged again miss the picture.
double FindGridStart(const PixelView& source, double step, bool across);

// What FindGridStart works in, kept by a caller that fits grids often, so that a fit allocates
// nothing once its buffers are large enough.
struct GridFitBuffers {
    Bitmap lines;
    Bitmap cells;
    AreaResampler resampler;
    std::vector<int32_t> left, right;
    std::vector<double> share;
};
double FindGridStart(const PixelView& source, double step, bool across, GridFitBuffers* kept);

// Bilinear interpolation by `scale` into a width x height picture: output pixel o's centre
// falls on source position (o + 0.5) / scale - 0.5, edges clamped. The smooth enlargement a
// browser gives a page at a display scale.
Bitmap ResampleBilinear(const PixelView& source, double scale, int32_t width, int32_t height);

}  // namespace vw::image
