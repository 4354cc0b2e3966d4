#include "image/resample.h"

#include <algorithm>
#include <cmath>

namespace vw::image {

namespace {

// The weights along one axis sum to this, so a two-axis weight sums to kUnit * kUnit.
constexpr uint32_t kUnit = 256;

}  // namespace

void AreaResampler::Prepare(int32_t sourceSize, int32_t outputSize, Axis* axis) {
    if (axis->sourceSize == sourceSize && axis->outputSize == outputSize)
        return;
    axis->sourceSize = sourceSize;
    axis->outputSize = outputSize;
    axis->spans.assign(static_cast<size_t>(outputSize), Span{});
    axis->weights.clear();
    const double step = static_cast<double>(sourceSize) / outputSize;
    for (int32_t o = 0; o < outputSize; ++o) {
        const double from = o * step;
        const double to = std::min((o + 1) * step, static_cast<double>(sourceSize));
        const auto first = static_cast<int32_t>(std::floor(from));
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
        axis->weights[largest] += kUnit - given;
    }
}

void AreaResampler::Resample(const PixelView& source, int32_t width, int32_t height, Bitmap* out) {
    if (source.Empty() || width <= 0 || height <= 0) {
        *out = Bitmap();
        return;
    }
    if (out->Width() != width || out->Height() != height)
        *out = Bitmap(width, height);
    Prepare(source.width, width, &columns_);
    Prepare(source.height, height, &rows_);
    const size_t rowValues = static_cast<size_t>(source.width) * 3;
    rowSums_.resize(rowValues);
    for (int32_t y = 0; y < height; ++y) {
        // The weighted sum of the source rows this output row covers, per source column.
        const Span& rowSpan = rows_.spans[static_cast<size_t>(y)];
        std::fill(rowSums_.begin(), rowSums_.end(), 0U);
        for (int32_t k = 0; k < rowSpan.count; ++k) {
            const uint32_t w = rows_.weights[rowSpan.weightAt + static_cast<size_t>(k)];
            if (w == 0)
                continue;
            const uint8_t* src = source.Row(rowSpan.first + k);
            for (size_t i = 0; i < rowValues; ++i)
                rowSums_[i] += w * src[i];
        }
        uint8_t* dst = out->Row(y);
        for (int32_t x = 0; x < width; ++x) {
            const Span& colSpan = columns_.spans[static_cast<size_t>(x)];
            uint32_t sum[3] = {0, 0, 0};
            for (int32_t k = 0; k < colSpan.count; ++k) {
                const uint32_t w = columns_.weights[colSpan.weightAt + static_cast<size_t>(k)];
                const uint32_t* s = &rowSums_[static_cast<size_t>(colSpan.first + k) * 3];
                sum[0] += w * s[0];
                sum[1] += w * s[1];
                sum[2] += w * s[2];
            }
            constexpr uint32_t kTotal = kUnit * kUnit;
            for (int c = 0; c < 3; ++c)
                dst[static_cast<size_t>(x) * 3 + static_cast<size_t>(c)] =
                    static_cast<uint8_t>((sum[c] + kTotal / 2) / kTotal);
        }
    }
}

Bitmap ResampleArea(const PixelView& source, int32_t width, int32_t height) {
    AreaResampler resampler;
    Bitmap out;
    resampler.Resample(source, width, height, &out);
    return out;
}

}  // namespace vw::image
