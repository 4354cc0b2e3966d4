/*
 * Scales 24-bit pictures by area averaging, undoes the softness that a bilinear enlargement leaves
 * in the averaged cells, and enlarges bilinearly. Resample and ResampleByStep have Prepare turn
 * each axis into spans and weights, then Run averages rows and columns in integers. UndoBilinear
 * must follow such a run on the same output, because it reads the axes Prepare left behind; it
 * solves one tridiagonal system across and one down. FindGridStart drives the same resampler over
 * sample lines with several start offsets and keeps the offset that fits best.
 */
#include "image/resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vw::image {

namespace {

// The weights along one axis sum to this, so a two-axis weight sums to kUnit * kUnit.
constexpr uint32_t kUnit = 256;

// The rows solved together across: 8 rows of 3 channels, 24 values a column.
constexpr int32_t kBlockRows = 8;
// UnblurAcross keeps column x, row r, channel c at x * 24 + r * 3 + c, so one step of its sweep
// touches 24 neighbouring floats.
constexpr size_t kBlockValues = kBlockRows * 3;

// value[i] = (value[i] - below * previous[i]) * pivot: the forward sweep of the Thomas
// algorithm over n independent lines at once.
void SweepForward(float* value, const float* previous, float below, float pivot, size_t n) {
    // Both loops share i: the vector loop takes whole groups of four and the scalar loop the rest,
    // so n = 10 gives two groups and two single values. Without SSE2 the scalar loop does
    // everything. The previous line must already be swept.
    size_t i = 0;
#if defined(__SSE2__)
    const __m128 b = _mm_set1_ps(below), p = _mm_set1_ps(pivot);
    for (; i + 4 <= n; i += 4) {
        const __m128 v = _mm_loadu_ps(value + i);
        _mm_storeu_ps(value + i,
                      _mm_mul_ps(_mm_sub_ps(v, _mm_mul_ps(b, _mm_loadu_ps(previous + i))), p));
    }
#endif
    for (; i < n; ++i)
        value[i] = (value[i] - below * previous[i]) * pivot;
}

// value[i] -= factor * next[i]: the back substitution over n lines at once.
void SweepBack(float* value, const float* next, float factor, size_t n) {
    // The next line must already hold its final values, so callers work from the last line towards
    // the first.
    size_t i = 0;
#if defined(__SSE2__)
    const __m128 f = _mm_set1_ps(factor);
    for (; i + 4 <= n; i += 4) {
        const __m128 v = _mm_loadu_ps(value + i);
        _mm_storeu_ps(value + i, _mm_sub_ps(v, _mm_mul_ps(f, _mm_loadu_ps(next + i))));
    }
#endif
    for (; i < n; ++i)
        value[i] -= factor * next[i];
}

// The same two sweeps over one column of a block of rows (kBlockValues values).
void SweepBlockForward(float* value, const float* previous, float below, float pivot) {
    for (size_t i = 0; i < kBlockValues; ++i)
        value[i] = (value[i] - below * previous[i]) * pivot;
}

void SweepBlockBack(float* value, const float* next, float factor) {
    for (size_t i = 0; i < kBlockValues; ++i)
        value[i] -= factor * next[i];
}

// The values rounded to bytes, clamped to 0 to 255.
void ToBytes(const float* values, size_t n, uint8_t* bytes) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128 half = _mm_set1_ps(0.5F);
    for (; i + 16 <= n; i += 16) {
        // Truncation after adding a half, as the scalar form below; the packs saturate.
        const __m128i a = _mm_cvttps_epi32(_mm_add_ps(_mm_loadu_ps(values + i), half));
        const __m128i b = _mm_cvttps_epi32(_mm_add_ps(_mm_loadu_ps(values + i + 4), half));
        const __m128i c = _mm_cvttps_epi32(_mm_add_ps(_mm_loadu_ps(values + i + 8), half));
        const __m128i d = _mm_cvttps_epi32(_mm_add_ps(_mm_loadu_ps(values + i + 12), half));
        // The first packs narrow to signed 16 bits and the last to unsigned bytes, each
        // saturating, so -3 ends as 0 and 300 as 255.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + i),
                         _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d)));
    }
#endif
    // The clamp comes before the cast because converting a negative or too large float to a byte
    // is undefined; 254.6 becomes 255.1 and then 255.
    for (; i < n; ++i)
        bytes[i] = static_cast<uint8_t>(std::clamp(values[i] + 0.5F, 0.0F, 255.0F));
}

// sums[i] = the sum over k of weights[k] * rows[k][i], for n bytes of each row.
void WeighRows(const uint8_t* const* rows, const uint16_t* weights, int32_t count, size_t n,
               uint16_t* sums) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        __m128i lo = zero, hi = zero;
        for (int32_t k = 0; k < count; ++k) {
            const __m128i w = _mm_set1_epi16(static_cast<int16_t>(weights[k]));
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k] + i));
            // The low 16 bits of each product are enough, and the sums cannot wrap: the weights
            // add up to 256, so the largest sum is 255 * 256 = 65280. The scalar form below
            // depends on the same bound when it narrows its sum.
            lo = _mm_add_epi16(lo, _mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), w));
            hi = _mm_add_epi16(hi, _mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), w));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + i), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + i + 8), hi);
    }
#endif
    for (; i < n; ++i) {
        uint32_t sum = 0;
        for (int32_t k = 0; k < count; ++k)
            sum += static_cast<uint32_t>(weights[k]) * rows[k][i];
        sums[i] = static_cast<uint16_t>(sum);
    }
}

// One output row across: each pixel the weighted sum of its `Taps` row sums, rounded.
// `sums` starts at source column `from`.
template <int Taps>
void WeighColumns(const uint16_t* sums, int32_t from, const int32_t* first, const uint16_t* weights,
                  int32_t width, int32_t taps, uint8_t* dst) {
    constexpr uint32_t kTotal = kUnit * kUnit;
    // A positive Taps fixes the inner loop's length at compile time; 0 takes the count from the
    // argument. Either way it must equal the axis's taps, because each pixel's weights start n
    // entries after the last pixel's.
    const int32_t n = Taps > 0 ? Taps : taps;
    for (int32_t x = 0; x < width; ++x) {
        const uint16_t* s = sums + static_cast<size_t>(first[x] - from) * 3;
        const uint16_t* w = weights + static_cast<size_t>(x) * static_cast<size_t>(n);
        // Starting at half of kTotal rounds the division to nearest. White stays white: 65280 *
        // 256 + 32768 divided by 65536 gives 255.
        uint32_t b = kTotal / 2, g = kTotal / 2, r = kTotal / 2;
        for (int32_t k = 0; k < n; ++k) {
            b += static_cast<uint32_t>(w[k]) * s[k * 3];
            g += static_cast<uint32_t>(w[k]) * s[k * 3 + 1];
            r += static_cast<uint32_t>(w[k]) * s[k * 3 + 2];
        }
        dst[0] = static_cast<uint8_t>(b / kTotal);
        dst[1] = static_cast<uint8_t>(g / kTotal);
        dst[2] = static_cast<uint8_t>(r / kTotal);
        dst += 3;
    }
}

}  // namespace

void AreaResampler::Prepare(int32_t sourceSize, int32_t outputSize, double step, double start,
                            Axis* axis) {
    // Spans and weights are reused while size, step and start are exactly equal, so repeated
    // pictures of one shape pay for them once.
    if (axis->sourceSize == sourceSize && axis->outputSize == outputSize && axis->step == step &&
        axis->start == start)
        return;
    axis->sourceSize = sourceSize;
    axis->outputSize = outputSize;
    axis->step = step;
    axis->start = start;
    axis->spans.assign(static_cast<size_t>(outputSize), Span{});
    axis->weights.clear();
    // The blur factors are computed from the spans and weights, so new spans make them stale.
    axis->blurPrepared = false;
    for (int32_t o = 0; o < outputSize; ++o) {
        const double from = start + o * step;
        const double to = std::min(start + (o + 1) * step, static_cast<double>(sourceSize));
        const auto first = static_cast<int32_t>(std::floor(from));
        // The last pixel touched lies below the end: an end of 2.5 gives pixel 2, and an end of
        // exactly 5 gives pixel 4, since pixel 5 would have no overlap.
        const int32_t last =
            std::min(static_cast<int32_t>(std::ceil(to)) - 1, static_cast<int32_t>(sourceSize - 1));
        Span& span = axis->spans[static_cast<size_t>(o)];
        span.first = first;
        span.count = last - first + 1;
        span.weightAt = axis->weights.size();
        // Each source pixel's share is its overlap with [from, to); rounding errors go to the
        // pixel with the largest share, so the weights always sum to kUnit exactly.
        uint32_t given = 0;
        uint32_t largestWeight = 0;
        size_t largest = span.weightAt;
        for (int32_t i = first; i <= last; ++i) {
            const double overlap = std::min<double>(i + 1, to) - std::max<double>(i, from);
            const auto w = static_cast<uint32_t>(std::lround(overlap / (to - from) * kUnit));
            if (w > largestWeight) {
                largestWeight = w;
                largest = axis->weights.size();
            }
            axis->weights.push_back(w);
            given += w;
        }
        // For 5 pixels into 2, the first output covers 0 to 2.5 with shares 102, 102 and 51,
        // together 255; the missing 1 makes the first weight 103. If rounding gave too much, the
        // unsigned difference wraps and the addition still takes the excess off.
        axis->weights[largest] += kUnit - given;
    }
    // The same weights, padded to the same number of taps for every output pixel.
    axis->taps = 0;
    for (const Span& span : axis->spans)
        axis->taps = std::max(axis->taps, span.count);
    axis->tapFirst.assign(static_cast<size_t>(outputSize), 0);
    axis->tapWeights.assign(static_cast<size_t>(outputSize) * static_cast<size_t>(axis->taps), 0);
    for (size_t o = 0; o < axis->spans.size(); ++o) {
        const Span& span = axis->spans[o];
        // A short span near the far edge starts earlier so that all its taps stay inside the
        // source. With 10 pixels and 3 taps, a span of pixels 8 and 9 starts at 7, and its weights
        // go to taps 1 and 2 while tap 0 keeps weight 0.
        const int32_t first = std::max(0, std::min(span.first, sourceSize - axis->taps));
        axis->tapFirst[o] = first;
        for (int32_t k = 0; k < span.count; ++k)
            axis->tapWeights[o * static_cast<size_t>(axis->taps) +
                             static_cast<size_t>(span.first - first + k)] =
                static_cast<uint16_t>(axis->weights[span.weightAt + static_cast<size_t>(k)]);
    }
}

void AreaResampler::Resample(const PixelView& source, int32_t width, int32_t height, Bitmap* out) {
    if (source.Empty() || width <= 0 || height <= 0) {
        out->Reshape(0, 0);
        return;
    }
    Prepare(source.width, width, static_cast<double>(source.width) / width, 0, &columns_);
    Prepare(source.height, height, static_cast<double>(source.height) / height, 0, &rows_);
    Run(source, width, height, out);
}

void AreaResampler::ResampleByStep(const PixelView& source, double step, Bitmap* out) {
    ResampleByStep(source, step, step, 0, 0, out);
}

void AreaResampler::ResampleByStep(const PixelView& source, double stepX, double stepY,
                                   double startX, double startY, Bitmap* out) {
    if (source.Empty() || stepX <= 0 || stepY <= 0 || startX < 0 || startY < 0) {
        out->Reshape(0, 0);
        return;
    }
    // Only whole cells count: 10 pixels at step 3 give 3 cells and leave the last pixel unused.
    // The small addition keeps a quotient that rounding left just below a whole number from losing
    // a cell.
    const auto width = static_cast<int32_t>(std::floor((source.width - startX) / stepX + 1e-9));
    const auto height = static_cast<int32_t>(std::floor((source.height - startY) / stepY + 1e-9));
    if (width <= 0 || height <= 0) {
        out->Reshape(0, 0);
        return;
    }
    Prepare(source.width, width, stepX, startX, &columns_);
    Prepare(source.height, height, stepY, startY, &rows_);
    Run(source, width, height, out);
}

void AreaResampler::Run(const PixelView& source, int32_t width, int32_t height, Bitmap* out) {
    // The output is written while source rows are still being read, so the view must not look into
    // the same bitmap.
    out->Reshape(width, height);
    // Only the source columns some output pixel covers are summed down.
    const int32_t fromColumn = columns_.tapFirst.front();
    // Starts never decrease from one output pixel to the next and all have the same tap count, so
    // the first and last entries bound the range. Padding keeps its end within the source width.
    const int32_t toColumn = columns_.tapFirst.back() + columns_.taps;
    const size_t rowValues = static_cast<size_t>(toColumn - fromColumn) * 3;
    rowSums_.resize(rowValues);
    rowPointers_.resize(static_cast<size_t>(rows_.taps));
    rowWeights_.resize(static_cast<size_t>(rows_.taps));
    for (int32_t y = 0; y < height; ++y) {
        // The weighted sum of the source rows this output row covers, per source column.
        const Span& rowSpan = rows_.spans[static_cast<size_t>(y)];
        int32_t count = 0;
        for (int32_t k = 0; k < rowSpan.count; ++k) {
            const uint32_t w = rows_.weights[rowSpan.weightAt + static_cast<size_t>(k)];
            // A tiny overlap can round to weight 0; such a row would add nothing to the sums.
            if (w == 0)
                continue;
            rowPointers_[static_cast<size_t>(count)] =
                source.Row(rowSpan.first + k) + static_cast<size_t>(fromColumn) * 3;
            rowWeights_[static_cast<size_t>(count)] = static_cast<uint16_t>(w);
            ++count;
        }
        WeighRows(rowPointers_.data(), rowWeights_.data(), count, rowValues, rowSums_.data());
        const uint16_t* sums = rowSums_.data();
        uint8_t* dst = out->Row(y);
        // One to three taps use fixed-length loops; other counts go through the run-time form. The
        // result is the same either way.
        switch (columns_.taps) {
            case 1:
                WeighColumns<1>(sums, fromColumn, columns_.tapFirst.data(),
                                columns_.tapWeights.data(), width, 1, dst);
                break;
            case 2:
                WeighColumns<2>(sums, fromColumn, columns_.tapFirst.data(),
                                columns_.tapWeights.data(), width, 2, dst);
                break;
            case 3:
                WeighColumns<3>(sums, fromColumn, columns_.tapFirst.data(),
                                columns_.tapWeights.data(), width, 3, dst);
                break;
            default:
                WeighColumns<0>(sums, fromColumn, columns_.tapFirst.data(),
                                columns_.tapWeights.data(), width, columns_.taps, dst);
                break;
        }
    }
}

void AreaResampler::PrepareBlur(Axis* axis) {
    if (axis->blurPrepared)
        return;
    axis->blurPrepared = true;
    // One equation per cell: its averaged value is sub times the cell before, plus diag times
    // itself, plus super times the cell after. This describes what averaging does to cells that
    // were enlarged bilinearly, and solving it gives those cells back.
    const auto n = static_cast<size_t>(axis->outputSize);
    std::vector<double> sub(n, 0), diag(n, 0), super(n, 0);
    for (size_t k = 0; k < n; ++k) {
        const Span& span = axis->spans[k];
        for (int32_t j = 0; j < span.count; ++j) {
            const double area = axis->weights[span.weightAt + static_cast<size_t>(j)] / 256.0;
            // The enlarged pixel's centre in cell coordinates, and the two cells it mixes.
            const double at = std::clamp((span.first + j + 0.5 - axis->start) / axis->step - 0.5,
                                         0.0, static_cast<double>(n - 1));
            const auto left = static_cast<size_t>(at);
            const double right = at - static_cast<double>(left);
            const auto add = [&](size_t cell, double w) {
                if (cell + 1 == k)
                    sub[k] += w;
                else if (cell == k + 1)
                    super[k] += w;
                else
                    diag[k] += w;
            };
            // With step 3 and start 0, cell 1 averages pixels 3, 4 and 5, which lie at 0.67, 1 and
            // 1.33 in cell coordinates. Pixel 3 takes a third from cell 0 and pixel 5 a third from
            // cell 2, so the equation is about 1/9, 7/9, 1/9. At the ends the clamp folds the
            // missing neighbour into the edge cell.
            add(left, area * (1 - right));
            if (right > 0)
                add(std::min(left + 1, n - 1), area * right);
        }
    }
    // Thomas algorithm: forward factors and pivots, the same for every line.
    axis->below.assign(n, 0);
    axis->factor.assign(n, 0);
    axis->pivot.assign(n, 0);
    double previousFactor = 0;
    for (size_t k = 0; k < n; ++k) {
        const double pivot = diag[k] - (k > 0 ? sub[k] * previousFactor : 0);
        // A pivot close to zero is replaced by 1, which avoids dividing by almost nothing at the
        // price of an inexact solution for that cell.
        const double p = std::abs(pivot) < 1e-6 ? 1.0 : pivot;
        axis->below[k] = static_cast<float>(sub[k]);
        axis->pivot[k] = static_cast<float>(1.0 / p);
        previousFactor = super[k] / p;
        axis->factor[k] = static_cast<float>(previousFactor);
    }
    // True when solving would change nothing, as at step 1 and start 0, where each pixel centre
    // falls on its own cell. UndoBilinear then skips the downward sweeps.
    axis->blurFree = true;
    for (size_t k = 0; k < n; ++k)
        axis->blurFree =
            axis->blurFree && axis->below[k] == 0 && axis->factor[k] == 0 && axis->pivot[k] == 1;
}

void AreaResampler::UndoBilinear(Bitmap* out) {
    // The factors fit only the grid of the last run. This compares sizes alone, so a different
    // picture of the same size is not noticed.
    if (out->Empty() || out->Width() != columns_.outputSize || out->Height() != rows_.outputSize)
        return;
    PrepareBlur(&columns_);
    PrepareBlur(&rows_);
    const auto width = static_cast<size_t>(out->Width());
    const auto height = static_cast<size_t>(out->Height());
    const size_t rowValues = width * 3;
    plane_.resize(width * height * 3);
    // Across first, kBlockRows rows at a time, so that each step of the sweep works on the
    // same column of every row in the block together.
    for (int32_t first = 0; first < out->Height(); first += kBlockRows)
        UnblurAcross(first, std::min(kBlockRows, out->Height() - first), out);
    // Then down the columns, a whole row at a time (every column's line at once).
    for (size_t k = 1; k < height && !rows_.blurFree; ++k) {
        float* row = &plane_[k * rowValues];
        SweepForward(row, row - rowValues, rows_.below[k], rows_.pivot[k], rowValues);
    }
    // The last row is already final after the forward sweep, so this starts one above it. Testing
    // before decrementing lets the unsigned k stop after row 0, and a height of 1 runs no step.
    for (size_t k = height - 1; k-- > 0 && !rows_.blurFree;) {
        float* row = &plane_[k * rowValues];
        SweepBack(row, row + rowValues, rows_.factor[k], rowValues);
    }
    for (size_t y = 0; y < height; ++y)
        ToBytes(&plane_[y * rowValues], rowValues, out->Row(static_cast<int32_t>(y)));
}

void AreaResampler::UnblurAcross(int32_t first, int32_t count, Bitmap* out) {
    const auto width = static_cast<size_t>(out->Width());
    const size_t rowValues = width * 3;
    block_.resize(width * kBlockValues);
    // Column by column: the block's rows side by side, rows past `count` zero. The first row
    // of the picture takes the forward sweep down the columns here too.
    const float rowPivot = first == 0 ? rows_.pivot[0] : 1.0F;
    for (int32_t r = 0; r < kBlockRows; ++r) {
        float* value = &block_[static_cast<size_t>(r) * 3];
        // The block sweeps always work on eight rows, and block_ still holds the previous block,
        // so unused rows are cleared rather than left with old values.
        if (r >= count) {
            for (size_t x = 0; x < width; ++x, value += kBlockValues)
                value[0] = value[1] = value[2] = 0;
            continue;
        }
        const uint8_t* bytes = out->Row(first + r);
        // The picture's top row gets its downward pivot before the sweep across. Scaling a whole
        // row does not disturb a linear solve along it, and UndoBilinear can then begin its
        // downward sweep at row 1.
        const float scale = r == 0 ? rowPivot : 1.0F;
        for (size_t x = 0; x < width; ++x, value += kBlockValues, bytes += 3) {
            value[0] = bytes[0] * scale;
            value[1] = bytes[1] * scale;
            value[2] = bytes[2] * scale;
        }
    }
    // Column 0 has no column before it, so its forward step is the pivot alone.
    const float pivot = columns_.pivot[0];
    for (size_t i = 0; i < kBlockValues; ++i)
        block_[i] *= pivot;
    for (size_t k = 1; k < width; ++k) {
        float* column = &block_[k * kBlockValues];
        SweepBlockForward(column, column - kBlockValues, columns_.below[k], columns_.pivot[k]);
    }
    for (size_t k = width - 1; k-- > 0;) {
        float* column = &block_[k * kBlockValues];
        SweepBlockBack(column, column + kBlockValues, columns_.factor[k]);
    }
    // Only the real rows are copied back; padding rows would run past the end of plane_ in the
    // last block.
    for (int32_t r = 0; r < count; ++r) {
        float* row = &plane_[static_cast<size_t>(first + r) * rowValues];
        const float* value = &block_[static_cast<size_t>(r) * 3];
        for (size_t x = 0; x < width; ++x, value += kBlockValues, row += 3) {
            row[0] = value[0];
            row[1] = value[1];
            row[2] = value[2];
        }
    }
}

Bitmap ResampleArea(const PixelView& source, int32_t width, int32_t height) {
    // A fresh resampler prepares both axes anew on each call; keeping an AreaResampler saves that
    // when many pictures have the same shape.
    AreaResampler resampler;
    Bitmap out;
    resampler.Resample(source, width, height, &out);
    return out;
}

double FindGridStart(const PixelView& source, double step, bool across) {
    GridFitBuffers buffers;
    return FindGridStart(source, step, across, &buffers);
}

double FindGridStart(const PixelView& source, double step, bool across, GridFitBuffers* kept) {
    if (source.Empty() || step <= 1.0)
        return 0;
    // The lines looked at: every 32nd row (or column), each read as a one-pixel-thick picture;
    // they are put one under another and resampled together.
    const int32_t lineCount = ((across ? source.height : source.width) + 31) / 32;
    const int32_t length = across ? source.width : source.height;
    const auto margin = static_cast<int32_t>(std::ceil(step));
    // A margin is left out at both ends, so at least half the length remains for comparison. It
    // also guarantees at least three whole cells for each start, because a start is less than one
    // step.
    if (length < 4 * margin)
        return 0;
    Bitmap& lines = kept->lines;
    lines.Reshape(length, lineCount);
    // A side of 33 gives two lines, 0 and 32; rounding the count up keeps l * 32 below the side.
    for (int32_t l = 0; l < lineCount; ++l) {
        uint8_t* line = lines.Row(l);
        if (across) {
            std::memcpy(line, source.Row(l * 32), static_cast<size_t>(length) * 3);
            continue;
        }
        for (int32_t i = 0; i < length; ++i, line += 3) {
            const uint8_t* p = source.Pixel(l * 32, i);
            line[0] = p[0];
            line[1] = p[1];
            line[2] = p[2];
        }
    }
    const PixelView view = PixelView::Of(lines);
    AreaResampler& resampler = kept->resampler;
    Bitmap& out = kept->cells;
    std::vector<int32_t>& left = kept->left;
    std::vector<int32_t>& right = kept->right;
    std::vector<double>& share = kept->share;
    left.resize(static_cast<size_t>(length));
    right.resize(left.size());
    share.resize(left.size());
    double best = 0, bestLoss = -1;
    std::array<double, 8> tried{};
    size_t triedCount = 0;
    for (int32_t k = 0; k < 8; ++k) {
        // Starts are whole pixels folded into one step, and repeats are skipped: step 2.5 tries 0,
        // 1, 2, 0.5 and 1.5, while step 2 tries only 0 and 1.
        const double start = std::fmod(static_cast<double>(k), step);
        const auto same = [start](double t) { return std::abs(t - start) < 1e-6; };
        if (std::any_of(tried.begin(), tried.begin() + static_cast<ptrdiff_t>(triedCount), same))
            continue;
        tried[triedCount++] = start;
        // How far the lines are from a bilinear enlargement of their cells drawn from this
        // start: the cells are solved for the pixels they came from, enlarged again and
        // compared with the lines over the same middle part for every start.
        resampler.ResampleByStep(view, step, 1.0, start, 0, &out);
        // Must come straight after the resampling, whose axes it reads. The lines are stepped by 1
        // downward, so no blur is undone between them and they stay independent of each other.
        resampler.UndoBilinear(&out);
        const int32_t count = out.Width();
        for (int32_t i = margin; i < length - margin; ++i) {
            // The same mapping as in PrepareBlur: with step 3 and start 1, pixel 7 lies at (7.5 -
            // 1) / 3 - 0.5 = 1.67, so it mixes a third of cell 1 with two thirds of cell 2. The
            // positions hold for each line and are worked out once per start.
            const double at =
                std::clamp((i + 0.5 - start) / step - 0.5, 0.0, static_cast<double>(count - 1));
            const auto l = static_cast<int32_t>(at);
            left[static_cast<size_t>(i)] = l * 3;
            right[static_cast<size_t>(i)] = std::min(l + 1, count - 1) * 3;
            share[static_cast<size_t>(i)] = at - l;
        }
        // One sum per channel, so that the three run side by side.
        double lossB = 0, lossG = 0, lossR = 0;
        for (int32_t l = 0; l < lineCount; ++l) {
            const uint8_t* cells = out.Row(l);
            const uint8_t* line = lines.Row(l);
            for (int32_t i = margin; i < length - margin; ++i) {
                const auto n = static_cast<size_t>(i);
                const double f = share[n];
                const uint8_t* a = cells + left[n];
                const uint8_t* b = cells + right[n];
                const uint8_t* p = line + n * 3;
                const double dB = (1 - f) * a[0] + f * b[0] - p[0];
                const double dG = (1 - f) * a[1] + f * b[1] - p[1];
                const double dR = (1 - f) * a[2] + f * b[2] - p[2];
                lossB += dB * dB;
                lossG += dG * dG;
                lossR += dR * dR;
            }
        }
        const double loss = lossB + lossG + lossR;
        // The negative initial value lets the first start in; after that a tie keeps the earlier
        // one.
        if (bestLoss < 0 || loss < bestLoss) {
            bestLoss = loss;
            best = start;
        }
    }
    return best;
}

Bitmap ResampleBilinear(const PixelView& source, double scale, int32_t width, int32_t height) {
    Bitmap out(width, height);
    if (out.Empty() || source.Empty() || scale <= 0)
        return out;
    // Per output column: the left source column and the right one's weight out of 256.
    std::vector<int32_t> left(static_cast<size_t>(width));
    std::vector<uint32_t> right(static_cast<size_t>(width));
    const auto place = [scale](int32_t o, int32_t srcSize, int32_t* first, uint32_t* second) {
        // Pixel centres are matched: at scale 2, outputs 0, 1 and 2 lie at -0.25, 0.25 and 0.75.
        // The first is clamped to source pixel 0, and the others take 64 and 192 parts of 256 from
        // pixel 1.
        const double at = (o + 0.5) / scale - 0.5;
        const double clamped = std::clamp(at, 0.0, static_cast<double>(srcSize - 1));
        *first = std::min(static_cast<int32_t>(clamped), srcSize - 1);
        *second = static_cast<uint32_t>(std::lround((clamped - *first) * 256));
    };
    for (int32_t x = 0; x < width; ++x)
        place(x, source.width, &left[static_cast<size_t>(x)], &right[static_cast<size_t>(x)]);
    for (int32_t y = 0; y < height; ++y) {
        int32_t top = 0;
        uint32_t below = 0;
        place(y, source.height, &top, &below);
        const uint8_t* a = source.Row(top);
        const uint8_t* b = source.Row(std::min(top + 1, source.height - 1));
        uint8_t* dst = out.Row(y);
        for (int32_t x = 0; x < width; ++x) {
            const auto x0 = static_cast<size_t>(left[static_cast<size_t>(x)]) * 3;
            // At the right edge the last column stands in for its missing neighbour, as the last
            // row does at the bottom.
            const size_t x1 = std::min<size_t>(x0 + 3, static_cast<size_t>(source.width - 1) * 3);
            const uint32_t wr = right[static_cast<size_t>(x)], wl = 256 - wr;
            for (size_t c = 0; c < 3; ++c) {
                const uint32_t upper = wl * a[x0 + c] + wr * a[x1 + c];
                const uint32_t lower = wl * b[x0 + c] + wr * b[x1 + c];
                // Both weight pairs sum to 256, so the total scale is 65536; adding 32768 rounds
                // and the shift divides. The largest value, 255 * 65536 + 32768, fits in 32 bits.
                dst[static_cast<size_t>(x) * 3 + c] =
                    static_cast<uint8_t>(((256 - below) * upper + below * lower + 32768) >> 16);
            }
        }
    }
    return out;
}

}  // namespace vw::image
