/*
 * Finds the first place, scanning rows top to bottom and each row left to right, where every
 * template pixel matches the haystack within a per-channel tolerance. The constructor turns the
 * picture into cells of accepted byte ranges, sorted so that colours unlike the commonest one come
 * first, and notes some of them as probes. A search picks two probe pixels by sampling the
 * haystack, discards candidate positions where either fails, and compares the whole template only
 * at the rest. The SSE2 path tests 16 candidates at once and gives the same answer as the scalar
 * loop.
 */
#include "image/template_search.h"

#include <algorithm>
#include <map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vw::image {

namespace {

using Cell = CompiledTemplate::Cell;

// Most probe pixels a template keeps, and the number of haystack samples used to rank them.
constexpr size_t kMaxProbes = 8;
// The step is the candidate count divided by this, rounded down, so an axis may get more samples:
// 100 candidates give step 3 and 34 samples.
constexpr int32_t kSampleSide = 32;
// Below this many candidate positions the sampling costs more than it can save.
constexpr int64_t kSampleFrom = 4096;

int ChannelDistance(Colour a, Colour b) {
    const auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return std::max({d(RedOf(a), RedOf(b)), d(GreenOf(a), GreenOf(b)), d(BlueOf(a), BlueOf(b))});
}

// One unsigned comparison tests both ends of a range. With low 90 and span 20, byte 110 gives 20
// and passes, while 85 wraps to 251 and fails. Without the cast the difference would be the int -5
// and pass.
inline bool CellAccepts(const Cell& c, const uint8_t* bgr) {
    return static_cast<uint8_t>(bgr[0] - c.low[0]) <= c.span[0] &&
           static_cast<uint8_t>(bgr[1] - c.low[1]) <= c.span[1] &&
           static_cast<uint8_t>(bgr[2] - c.low[2]) <= c.span[2];
}

// Whether the whole template matches with its top-left corner at (x0, y0).
inline bool MatchesAt(const PixelView& hay, const std::vector<Cell>& cells, int32_t x0,
                      int32_t y0) {
    // Nothing is bounds-checked here: the caller must keep x0 and y0 within the candidate range,
    // so that the template lies wholly inside the haystack.
    const uint8_t* base = hay.Pixel(x0, y0);
    for (const Cell& c : cells) {
        const uint8_t* p =
            base + static_cast<size_t>(c.dy) * hay.stride + static_cast<size_t>(c.dx) * 3;
        if (!CellAccepts(c, p))
            return false;
    }
    return true;
}

struct ProbePair {
    const Cell* first;
    const Cell* second;
};

// The two probe pixels that are rarest in a sparse sample of the haystack. A template with
// one probe colour gets a second pixel of the same colour at another place.
ProbePair ChooseProbes(const PixelView& hay, const CompiledTemplate& t, int32_t nx, int32_t ny) {
    const auto& cells = t.Cells();
    const auto& probes = t.Probes();
    // A one-pixel template has no other cell, so both probes are then the same one.
    const Cell* other = cells.size() > 1 ? &cells[probes.front() == 0 ? 1 : 0] : &cells.front();
    if (probes.size() == 1)
        return {&cells[probes.front()], other};
    if (static_cast<int64_t>(nx) * ny < kSampleFrom)
        return {&cells[probes[0]], &cells[probes[1]]};
    const int32_t stepX = std::max(1, nx / kSampleSide);
    const int32_t stepY = std::max(1, ny / kSampleSide);
    int64_t hits[kMaxProbes] = {};
    for (size_t i = 0; i < probes.size(); ++i) {
        const Cell& c = cells[probes[i]];
        // x and y run over candidate positions, not haystack pixels; adding the cell's offset
        // therefore stays inside the picture.
        for (int32_t y = 0; y < ny; y += stepY) {
            for (int32_t x = 0; x < nx; x += stepX) {
                if (CellAccepts(c, hay.Pixel(x + c.dx, y + c.dy)))
                    ++hits[i];
            }
        }
    }
    size_t best = 0;
    for (size_t i = 1; i < probes.size(); ++i)
        if (hits[i] < hits[best])
            best = i;
    // Starts from an index other than best, so the two probes differ. Hits of 5, 2, 9, 2 give best
    // 1 and next 3; the strict comparisons let ties go to the earlier probe.
    size_t next = best == 0 ? 1 : 0;
    for (size_t i = 0; i < probes.size(); ++i)
        if (i != best && hits[i] < hits[next])
            next = i;
    return {&cells[probes[best]], &cells[probes[next]]};
}

#if defined(__SSE2__)
// Bits 0, 3, 6, ... 45: the first byte of each of 16 pixels in a 48-byte mask.
constexpr uint64_t kPixelBits = 0x0000249249249249ULL;

// The accepted range repeated over 48 bytes, or 16 pixels. As 16 is not a multiple of 3, each of
// the three registers starts on a different channel and needs its own bounds.
struct ProbeVectors {
    __m128i low[3];
    __m128i high[3];

    explicit ProbeVectors(const Cell& c) {
        alignas(16) uint8_t lo[48];
        alignas(16) uint8_t hi[48];
        for (int i = 0; i < 48; ++i) {
            lo[i] = c.low[i % 3];
            hi[i] = static_cast<uint8_t>(c.low[i % 3] + c.span[i % 3]);
        }
        for (int k = 0; k < 3; ++k) {
            low[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(lo + 16 * k));
            high[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(hi + 16 * k));
        }
    }

    // One bit per accepted byte of the 16 pixels at p.
    uint64_t ByteMask(const uint8_t* p) const {
        uint64_t mask = 0;
        for (int k = 0; k < 3; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            // SSE2 compares bytes for order only as signed values, so the range test clamps
            // instead: a byte left unchanged by the clamp was within low to high.
            const __m128i clamped = _mm_max_epu8(_mm_min_epu8(v, high[k]), low[k]);
            const auto bits = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(clamped, v)));
            mask |= static_cast<uint64_t>(bits) << (16 * k);
        }
        return mask;
    }
};

// One bit per pixel whose three bytes are all accepted, at the pixel's first byte.
inline uint64_t PixelBits(uint64_t bytes) {
    // A bit survives if it and the next two are set. The final mask drops runs that begin
    // mid-pixel and straddle two neighbours.
    return bytes & (bytes >> 1) & (bytes >> 2) & kPixelBits;
}
#endif

}  // namespace

CompiledTemplate::CompiledTemplate(const Bitmap& picture, int32_t tolerance)
    : tolerance_(tolerance) {
    // Cell offsets are stored as int16_t, hence the size limit. A refused picture leaves no cells
    // or probes.
    if (picture.Empty() || picture.Width() > 0x7FFF || picture.Height() > 0x7FFF)
        return;
    width_ = picture.Width();
    height_ = picture.Height();

    // The most common colour; in a template cut with a margin it is the background.
    std::map<Colour, int32_t> counts;
    for (int32_t y = 0; y < height_; ++y)
        for (int32_t x = 0; x < width_; ++x)
            ++counts[picture.At(x, y)];
    Colour mode = 0;
    int32_t modeCount = -1;
    for (const auto& [colour, n] : counts) {
        // Equal counts keep the colour that comes first in the map's order, so the choice is
        // repeatable.
        if (n > modeCount) {
            mode = colour;
            modeCount = n;
        }
    }

    struct Ranked {
        Cell cell;
        Colour colour;
        int distance;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    const int32_t t = std::clamp(tolerance, 0, 255);
    for (int32_t y = 0; y < height_; ++y) {
        for (int32_t x = 0; x < width_; ++x) {
            const Colour c = picture.At(x, y);
            Cell cell;
            cell.dx = static_cast<int16_t>(x);
            cell.dy = static_cast<int16_t>(y);
            // Blue, green, red is the byte order CellAccepts reads from the haystack.
            const uint8_t bytes[3] = {BlueOf(c), GreenOf(c), RedOf(c)};
            for (int k = 0; k < 3; ++k) {
                // Clamping keeps the range from wrapping in a byte: value 250 with tolerance 10
                // gives low 240 and span 15, not 20.
                const int lo = std::max(0, bytes[k] - t);
                const int hi = std::min(255, bytes[k] + t);
                cell.low[k] = static_cast<uint8_t>(lo);
                cell.span[k] = static_cast<uint8_t>(hi - lo);
            }
            ranked.push_back({cell, c, ChannelDistance(c, mode)});
        }
    }
    // Cells far from the background colour are the likeliest to mismatch, so putting them first
    // lets MatchesAt give up early. Stability keeps equal distances in row order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.distance > b.distance; });

    cells_.reserve(ranked.size());
    std::vector<Colour> probeColours;
    for (const Ranked& r : ranked) {
        // Takes the first cell of each new colour until the limit. The index is read before the
        // cell is appended, so it points at that cell.
        if (probes_.size() < kMaxProbes &&
            std::find(probeColours.begin(), probeColours.end(), r.colour) == probeColours.end()) {
            probes_.push_back(static_cast<uint32_t>(cells_.size()));
            probeColours.push_back(r.colour);
        }
        cells_.push_back(r.cell);
    }
}

std::optional<Point> FindFirstFit(const PixelView& hay, const CompiledTemplate& t) {
    if (hay.Empty() || t.Empty() || t.MatchesNothing())
        return std::nullopt;
    const int32_t w = t.Width();
    const int32_t h = t.Height();
    if (w > hay.width || h > hay.height)
        return std::nullopt;
    const int32_t nx = hay.width - w + 1;  // candidate positions per row
    const int32_t ny = hay.height - h + 1;
    const ProbePair probes = ChooseProbes(hay, t, nx, ny);
    const Cell& first = *probes.first;
    const Cell& second = *probes.second;
    const std::vector<Cell>& cells = t.Cells();

#if defined(__SSE2__)
    const ProbeVectors firstVectors(first);
    const ProbeVectors secondVectors(second);
#endif
    for (int32_t y0 = 0; y0 < ny; ++y0) {
        // The probe pixels of candidate x0 are at row[3 * x0]; candidates stay in order.
        const uint8_t* firstRow = hay.Pixel(first.dx, y0 + first.dy);
        const uint8_t* secondRow = hay.Pixel(second.dx, y0 + second.dy);
        int32_t x0 = 0;
#if defined(__SSE2__)
        // The bound keeps the 48-byte loads inside the row, since a candidate's probe pixel never
        // passes the row's end. With nx 40, this loop covers 0 to 31 and the scalar loop 32 to 39.
        for (; x0 + 16 <= nx; x0 += 16) {
            const size_t at = static_cast<size_t>(x0) * 3;
            uint64_t pixels = PixelBits(firstVectors.ByteMask(firstRow + at));
            if (pixels == 0)
                continue;
            pixels &= PixelBits(secondVectors.ByteMask(secondRow + at));
            while (pixels != 0) {
                // Pixels sit three bits apart, so bit 12 is candidate 4 of the block. Taking the
                // lowest bit first keeps the leftmost match first.
                const int32_t k = __builtin_ctzll(pixels) / 3;
                if (MatchesAt(hay, cells, x0 + k, y0))
                    return Point{x0 + k, y0};
                // Clears the lowest set bit, moving on to the next surviving candidate.
                pixels &= pixels - 1;
            }
        }
#endif
        for (; x0 < nx; ++x0) {
            const size_t at = static_cast<size_t>(x0) * 3;
            if (CellAccepts(first, firstRow + at) && CellAccepts(second, secondRow + at) &&
                MatchesAt(hay, cells, x0, y0))
                return Point{x0, y0};
        }
    }
    return std::nullopt;
}

}  // namespace vw::image
