/*
 * Draws a window with a toolbar and a synthetic page, puts the game bitmap on that page and
 * converts points between the window and the game. Rendering lays noise on a copy of the game,
 * blits it onto a page at 100 %, zooms by nearest pixel and finally applies the display scale.
 * WindowToGame undoes those steps in reverse order, and GameToWindow rounds up to match it. Both
 * directions read the same options, so a change to the drawing arithmetic has to be made in the
 * conversions too.
 */
#include "table/page.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "image/resample.h"

#include "table/layout.h"

namespace vw::table {
namespace {

// Must stay in ascending order: ZoomIn takes the first larger entry from the front and ZoomOut the
// first smaller one from the back.
constexpr std::array<int32_t, 15> kZoomSteps = {25,  33,  50,  67,  75,  80,  90, 100,
                                                110, 125, 150, 175, 200, 250, 300};

// The page at 100 %: white, a pale header block, a side block and rows of word-like marks.
void DrawPage(Bitmap& page) {
    page.Fill(MakeColour(255, 255, 255));
    page.FillRect({0, 0, page.Width() - 1, 59}, MakeColour(214, 228, 246));
    page.FillRect({16, 18, 240, 39}, MakeColour(60, 90, 150));
    page.FillRect({page.Width() - 200, 80, page.Width() - 20, 400}, MakeColour(252, 240, 214));
    // The fixed start value makes the marks the same on each draw at a given size.
    uint32_t h = 12345;
    for (int32_t y = 80; y + 4 < page.Height(); y += 14) {
        int32_t x = 16;
        while (x < page.Width() - 16) {
            h = h * 1103515245u + 12345u;
            // The remainder is 0 to 49, so a mark's right edge lies 10 to 59 pixels after its left
            // one.
            const int32_t word = 10 + static_cast<int32_t>((h >> 16) % 50);
            page.FillRect({x, y, std::min(x + word, page.Width() - 16), y + 3},
                          MakeColour(150, 150, 150));
            x += word + 8;
        }
    }
}

}  // namespace

// The lower limit keeps the zoom usable as a divisor. The range is wider than the step table: from
// 400, ZoomIn changes nothing and ZoomOut goes to 300.
void Page::SetZoom(int32_t percent) {
    options_.zoomPercent = std::clamp(percent, 10, 500);
}

void Page::ZoomIn() {
    for (int32_t z : kZoomSteps)
        if (z > options_.zoomPercent) {
            options_.zoomPercent = z;
            return;
        }
}

void Page::ZoomOut() {
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
        if (*it < options_.zoomPercent) {
            options_.zoomPercent = *it;
            return;
        }
}

Bitmap Page::Render(const Bitmap& game, int32_t width, int32_t height) {
    const double scale = options_.displayScale;
    if (scale == 1.0 || width <= 0 || height <= 0)
        return RenderUnscaled(game, width, height);
    // Rounded up so that the small drawing covers the whole window: 1000 pixels at scale 1.5 need
    // 667, not 666.
    const auto unscaledW = static_cast<int32_t>(std::ceil(width / scale));
    const auto unscaledH = static_cast<int32_t>(std::ceil(height / scale));
    const Bitmap unscaled = RenderUnscaled(game, unscaledW, unscaledH);
    return image::ResampleBilinear(image::PixelView::Of(unscaled), scale, width, height);
}

Point Page::Unscaled(Point w) const {
    const double scale = options_.displayScale;
    if (scale == 1.0)
        return w;
    // Floor, not truncation, keeps points left of the window negative: -1 at scale 1.5 becomes -1
    // rather than 0.
    return {static_cast<int32_t>(std::floor(w.x / scale)),
            static_cast<int32_t>(std::floor(w.y / scale))};
}

Bitmap Page::RenderUnscaled(const Bitmap& game, int32_t width, int32_t height) {
    Bitmap window(width, height, MakeColour(225, 225, 228));
    if (window.Empty())
        return window;
    const int32_t bar = std::min(options_.toolbarHeight, height);
    // Toolbar: an address field with a grey line of "text".
    window.FillRect({90, 14, width - 60, bar - 15}, MakeColour(255, 255, 255));
    window.FillRect({104, bar / 2 - 2, std::min(width - 80, 420), bar / 2 + 1},
                    MakeColour(110, 110, 110));
    window.FillRect({0, bar - 1, width - 1, bar - 1}, MakeColour(180, 180, 180));
    const int32_t viewH = height - bar;
    if (viewH <= 0)
        return window;

    const int32_t z = options_.zoomPercent;
    // Page pixels needed to fill the view, rounded up: 800 window pixels at 150 % take 534.
    const int32_t pageW = (width * 100 + z - 1) / z, pageH = (viewH * 100 + z - 1) / z;
    Bitmap page(std::max(pageW, 1), std::max(pageH, 1));
    DrawPage(page);
    Bitmap noisy = game;
    if (options_.noise > 0) {
        // The render counter goes into the seed, so successive calls get different noise.
        uint32_t s = options_.noiseSeed * 2654435761u + ++renders_ * 40503u + 1u;
        // An amplitude of 3 gives a span of 7 and offsets from -3 to 3.
        const int32_t span = 2 * options_.noise + 1;
        for (uint8_t& b : noisy.Bytes()) {
            s ^= s << 13, s ^= s >> 17, s ^= s << 5;
            const int32_t v =
                b + static_cast<int32_t>(s % static_cast<uint32_t>(span)) - options_.noise;
            b = static_cast<uint8_t>(std::clamp(v, 0, 255));
        }
    }
    page.Blit(noisy, options_.gamePosition.x, options_.gamePosition.y);

    if (z == 100) {
        window.Blit(page, 0, bar);
        return window;
    }
    for (int32_t y = 0; y < viewH; ++y) {
        // At 150 % window rows 0, 1, 2, 3 show page rows 0, 0, 1, 2. WindowToGame uses the same
        // division.
        const int32_t py = std::min(y * 100 / z, page.Height() - 1);
        const uint8_t* src = page.Row(py);
        uint8_t* dst = window.Row(bar + y);
        for (int32_t x = 0; x < width; ++x) {
            const int32_t px = std::min(x * 100 / z, page.Width() - 1);
            std::copy_n(src + static_cast<size_t>(px) * 3, 3, dst + static_cast<size_t>(x) * 3);
        }
    }
    return window;
}

std::optional<Point> Page::WindowToGame(Point scaled) const {
    const Point w = Unscaled(scaled);
    if (w.y < options_.toolbarHeight || w.x < 0)
        return std::nullopt;
    const int32_t z = options_.zoomPercent;
    const Point g{w.x * 100 / z - options_.gamePosition.x,
                  (w.y - options_.toolbarHeight) * 100 / z - options_.gamePosition.y};
    if (g.x < 0 || g.y < 0 || g.x >= layout::kFrameWidth || g.y >= layout::kFrameHeight)
        return std::nullopt;
    return g;
}

Point Page::GameToWindow(Point g) const {
    const int32_t z = options_.zoomPercent;
    // The first window pixel whose page pixel is at or after the game pixel.
    const int32_t px = g.x + options_.gamePosition.x, py = g.y + options_.gamePosition.y;
    // At 150 % page column 121 starts at window column 182; 181 would still map back to 120.
    const Point unscaled{(px * z + 99) / 100, options_.toolbarHeight + (py * z + 99) / 100};
    const double scale = options_.displayScale;
    if (scale == 1.0)
        return unscaled;
    return {static_cast<int32_t>(std::ceil(unscaled.x * scale)),
            static_cast<int32_t>(std::ceil(unscaled.y * scale))};
}

}  // namespace vw::table
