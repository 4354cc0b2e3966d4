/*
 * Paints a synthetic page in layers, each over the last: toolbar, text columns, coloured blocks,
 * then a noisy picture. One seeded generator feeds all the layers in turn, so adding or dropping a
 * single draw changes everything painted after it. The width must exceed 300 and the height 200,
 * or the block positions have no valid range.
 */
#include "browser_page.h"

namespace vw::bench {

namespace {

class Rng {
  public:
    // Seed 0 starts from 7, because xorshift never leaves a zero state.
    explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 7) {}
    uint32_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    // Gives 0 to n - 1; n must be positive.
    int32_t Below(int32_t n) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(n)); }

  private:
    uint32_t s_;
};

}  // namespace

Bitmap BrowserPage(int32_t width, int32_t height, uint32_t seed) {
    Rng rng(seed);
    Bitmap page(width, height, MakeColour(255, 255, 255));
    page.FillRect({0, 0, width - 1, 79}, MakeColour(222, 225, 230));
    page.FillRect({150, 20, width - 300, 55}, MakeColour(255, 255, 255));
    // Columns of text: lines of words made of thin strokes.
    for (int32_t col = 0; col < 3; ++col) {
        const int32_t x0 = 40 + col * (width / 3);
        for (int32_t y = 110; y + 12 < height; y += 22) {
            if (rng.Below(9) == 0)
                continue;
            const Colour ink = rng.Below(6) == 0 ? MakeColour(20, 60, 200) : MakeColour(30, 30, 30);
            int32_t x = x0;
            // Words are at most 61 pixels wide, so the 80-pixel margin keeps the last one out of
            // the next column.
            while (x < x0 + width / 3 - 80) {
                const int32_t word = 12 + rng.Below(50);
                for (int32_t sx = x; sx < x + word; sx += 2 + rng.Below(3))
                    page.FillRect({sx, y + rng.Below(3), sx, y + 9}, ink);
                x += word + 8;
            }
        }
    }
    // Coloured blocks: banners and buttons.
    for (int i = 0; i < 14; ++i) {
        const int32_t x = rng.Below(width - 300), y = 90 + rng.Below(height - 200);
        const Colour c =
            MakeColour(static_cast<uint8_t>(rng.Below(256)), static_cast<uint8_t>(rng.Below(256)),
                       static_cast<uint8_t>(rng.Below(256)));
        // The largest offsets, 299 across and 109 down, still end inside the page.
        page.FillRect({x, y, x + 60 + rng.Below(240), y + 20 + rng.Below(90)}, c);
    }
    // A photo: smooth colours with noise.
    const int32_t px = width / 2 + 40, py = height / 2 + 60;
    for (int32_t y = py; y < py + 220 && y < height; ++y)
        for (int32_t x = px; x < px + 320 && x < width; ++x)
            page.Set(x, y,
                     MakeColour(static_cast<uint8_t>((x * 3 + rng.Below(30)) & 0xFF),
                                static_cast<uint8_t>((y * 2 + rng.Below(30)) & 0xFF),
                                static_cast<uint8_t>((x + y + rng.Below(30)) & 0xFF)));
    return page;
}

}  // namespace vw::bench
