/*
 * Works out in plain arithmetic, with no state, where the six status texts lie, and rounds scaled
 * integers. Every slot edge except slot 0's left is measured back from the width or height passed
 * in, so moving the texts with the skin only takes passing the skin's visible right and bottom
 * edges.
 */
#include "ui/skin_layout.h"

#include <algorithm>
#include <cstdlib>

namespace vw::ui {

std::array<Rect, kStatusSlotCount> StatusTextRects(int32_t w, int32_t h) {
    return {{
        {9, h - 19, w - 75, h - 2},            // 0: state text, bottom strip
        {w - 59, h - 17, w, h - 2},            // 1: elapsed auto-play time, under the news strip
        {w - 218, h - 136, w - 116, h - 123},  // 2: spins
        {w - 115, h - 136, w - 5, h - 123},    // 3: wins
        {w - 218, h - 119, w - 116, h - 104},  // 4: coins
        {w - 115, h - 125, w - 5, h - 110},    // 5: unused, drawn like the others
    }};
}

std::array<Rect, kStatusSlotCount> SkinStatusTextRects(int32_t clientWidth, int32_t clientHeight,
                                                       int32_t skinWidth, int32_t skinHeight,
                                                       int32_t skinTop) {
    // A 227 x 96 client with a 227 x 328 skin at -232 gives min(96, 96), so slot 0 runs from y 77
    // to 94.
    return StatusTextRects(std::min(clientWidth, skinWidth),
                           std::min(clientHeight, skinTop + skinHeight));
}

int32_t MulDivRound(int32_t a, int32_t b, int32_t c) {
    if (c == 0) {
        return 0;
    }
    const int64_t product = static_cast<int64_t>(a) * b;
    // Half the divisor is added to the magnitude before the truncating division, and the sign goes
    // back on afterwards: 10 * 96 / 72 becomes (960 + 36) / 72 = 13.
    const int64_t half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace vw::ui
