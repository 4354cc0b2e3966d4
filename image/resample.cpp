#include "image/resample.h"

#include <algorithm>
#include <cmath>

namespace vw::image {

namespace {

// The weights along one axis sum to this, so a two-axis weight sums to kUnit * kUnit.
constexpr uint32_t kUnit = 256;

}  // namespace

void AreaResampler::Prepare(int32_t sourceSize, int32_t outputSize, double step, double start,
                            Axis* axis) {
    if (axis->sourceSize == sourceSize && axis->outputSize == outputSize && axis->step == step &&
        axis->start == start)
        return;
    axis->sourceSize = sourceSize;
    axis->outputSize = outputSize;
    axis->step = step;
    axis->start = start;
    axis->spans.assign(static_cast<size_t>(outputSize), Span{});
    axis->weights.clear();
    axis->blurPrepared = false;
    for (int32_t o = 0; o < outputSize; ++o) {
        const double from = start + o * step;
        const double to = std::min(start + (o + 1) * step, static_cast<double>(sourceSize));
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
    out->Reshape(width, height);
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

void AreaResampler::PrepareBlur(Axis* axis) {
    if (axis->blurPrepared)
        return;
    axis->blurPrepared = true;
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
        const double p = std::abs(pivot) < 1e-6 ? 1.0 : pivot;
        axis->below[k] = static_cast<float>(sub[k]);
        axis->pivot[k] = static_cast<float>(1.0 / p);
        previousFactor = super[k] / p;
        axis->factor[k] = static_cast<float>(previousFactor);
    }
}

void AreaResampler::Unblur(const Axis& axis, float* values, size_t stride) {
    const auto n = static_cast<size_t>(axis.outputSize);
    float previous = 0;
    for (size_t k = 0; k < n; ++k) {
        float& v = values[k * stride];
        v = (v - axis.below[k] * previous) * axis.pivot[k];
        previous = v;
    }
    for (size_t k = n - 1; k-- > 0;)
        values[k * stride] -= axis.factor[k] * values[(k + 1) * stride];
}

void AreaResampler::UndoBilinear(Bitmap* out) {
    if (out->Empty() || out->Width() != columns_.outputSize || out->Height() != rows_.outputSize)
        return;
    PrepareBlur(&columns_);
    PrepareBlur(&rows_);
    const auto width = static_cast<size_t>(out->Width());
    const auto height = static_cast<size_t>(out->Height());
    plane_.resize(width * height * 3);
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* row = out->Row(static_cast<int32_t>(y));
        float* line = &plane_[y * width * 3];
        for (size_t i = 0; i < width * 3; ++i)
            line[i] = row[i];
        for (size_t c = 0; c < 3; ++c)
            Unblur(columns_, line + c, 3);
    }
    // Down the columns a whole row at a time, which keeps to the rows' order in memory.
    const size_t rowValues = width * 3;
    for (size_t k = 0; k < height; ++k) {
        float* row = &plane_[k * rowValues];
        const float below = k > 0 ? rows_.below[k] : 0.0F, pivot = rows_.pivot[k];
        const float* previous = k > 0 ? row - rowValues : row;
        for (size_t i = 0; i < rowValues; ++i)
            row[i] = (row[i] - below * previous[i]) * pivot;
    }
    for (size_t k = height - 1; k-- > 0;) {
        float* row = &plane_[k * rowValues];
        const float* next = row + rowValues;
        const float factor = rows_.factor[k];
        for (size_t i = 0; i < rowValues; ++i)
            row[i] -= factor * next[i];
    }
    for (size_t y = 0; y < height; ++y) {
        uint8_t* row = out->Row(static_cast<int32_t>(y));
        const float* line = &plane_[y * width * 3];
        for (size_t i = 0; i < width * 3; ++i)
            row[i] = static_cast<uint8_t>(std::clamp(line[i] + 0.5F, 0.0F, 255.0F));
    }
}

Bitmap ResampleArea(const PixelView& source, int32_t width, int32_t height) {
    AreaResampler resampler;
    Bitmap out;
    resampler.Resample(source, width, height, &out);
    return out;
}

double FindGridStart(const PixelView& source, double step, bool across) {
    if (source.Empty() || step <= 1.0)
        return 0;
    // The lines looked at: every 32nd row (or column), each read as a one-pixel-thick picture.
    const int32_t lines = across ? source.height : source.width;
    const int32_t length = across ? source.width : source.height;
    const auto margin = static_cast<int32_t>(std::ceil(step));
    if (length < 4 * margin)
        return 0;
    std::vector<uint8_t> line(static_cast<size_t>(length) * 3);
    AreaResampler resampler;
    Bitmap out;
    double best = 0, bestLoss = -1;
    std::vector<double> tried;
    for (int32_t k = 0; k < 8; ++k) {
        const double start = std::fmod(static_cast<double>(k), step);
        const auto same = [start](double t) { return std::abs(t - start) < 1e-6; };
        if (std::any_of(tried.begin(), tried.end(), same))
            continue;
        tried.push_back(start);
        // How far the line is from a bilinear enlargement of its cells drawn from this start:
        // the cells are solved for the pixels they came from, enlarged again and compared
        // with the line over the same middle part for every start.
        double loss = 0;
        for (int32_t l = 0; l < lines; l += 32) {
            for (int32_t i = 0; i < length; ++i) {
                const uint8_t* p = across ? source.Pixel(i, l) : source.Pixel(l, i);
                std::copy_n(p, 3, &line[static_cast<size_t>(i) * 3]);
            }
            const PixelView view{line.data(), length, 1, line.size()};
            resampler.ResampleByStep(view, step, 1.0, start, 0, &out);
            resampler.UndoBilinear(&out);
            const uint8_t* cells = out.Row(0);
            const int32_t count = out.Width();
            for (int32_t i = margin; i < length - margin; ++i) {
                const double at =
                    std::clamp((i + 0.5 - start) / step - 0.5, 0.0, static_cast<double>(count - 1));
                const auto left = static_cast<int32_t>(at);
                const int32_t right = std::min(left + 1, count - 1);
                const double f = at - left;
                for (size_t ch = 0; ch < 3; ++ch) {
                    const double drawn = (1 - f) * cells[static_cast<size_t>(left) * 3 + ch] +
                                         f * cells[static_cast<size_t>(right) * 3 + ch];
                    const double d = drawn - line[static_cast<size_t>(i) * 3 + ch];
                    loss += d * d;
                }
            }
        }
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
            const size_t x1 = std::min<size_t>(x0 + 3, static_cast<size_t>(source.width - 1) * 3);
            const uint32_t wr = right[static_cast<size_t>(x)], wl = 256 - wr;
            for (size_t c = 0; c < 3; ++c) {
                const uint32_t upper = wl * a[x0 + c] + wr * a[x1 + c];
                const uint32_t lower = wl * b[x0 + c] + wr * b[x1 + c];
                dst[static_cast<size_t>(x) * 3 + c] =
                    static_cast<uint8_t>(((256 - below) * upper + below * lower + 32768) >> 16);
            }
        }
    }
    return out;
}

}  // namespace vw::image
