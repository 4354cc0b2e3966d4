#include <cstdlib>

#include "tools/make-artwork/artwork.h"
#include "tools/make-artwork/canvas.h"
#include "ui/skin_ids.h"

namespace vw::artwork {
namespace {

constexpr Colour kWhite = 0xFFFFFF;  // transparent in every icon and in the marker
constexpr Colour kRed = MakeColour(0xe0, 0x1c, 0x1c);
constexpr Colour kDarkRed = MakeColour(0x78, 0x04, 0x04);
constexpr Colour kGold = MakeColour(0xc8, 0xa0, 0x48);
constexpr Colour kNavy = MakeColour(0x1c, 0x26, 0x3a);
constexpr Colour kCard = MakeColour(0xf4, 0xf0, 0xe4);  // off-white: pure white is transparent

// Fills the pixels of the square bitmap for which inside(x, y) holds.
template <typename Inside>
void FillWhere(Bitmap& target, Colour colour, Inside inside) {
    for (int32_t y = 0; y < target.Height(); ++y) {
        for (int32_t x = 0; x < target.Width(); ++x) {
            if (inside(x, y)) {
                target.Set(x, y, colour);
            }
        }
    }
}

}  // namespace

Bitmap MakeMarker() {
    const int32_t size = ui::kMarkerSize;
    Bitmap marker(size, size, kWhite);
    // A triangle pointing down: 21 pixels wide on row 3, narrowing to its tip on row 20.
    const auto inTriangle = [](int32_t x, int32_t y, int32_t shrink) {
        if (y < 3 + shrink || y > 20 - shrink)
            return false;
        const int32_t half = (20 - shrink - y) * 10 / 17;  // 10 on the top row, 0 at the tip
        return std::abs(x - 11) <= half;
    };
    FillWhere(marker, kDarkRed, [&](int32_t x, int32_t y) { return inTriangle(x, y, 0); });
    FillWhere(marker, kRed, [&](int32_t x, int32_t y) { return inTriangle(x, y, 1); });
    return marker;
}

Bitmap MakeAppIcon() {
    const int32_t size = ui::kAppIconSize;
    Bitmap icon(size, size, kWhite);
    // A navy tile with rounded corners and a gold rim, carrying a card with a red diamond.
    const auto inTile = [size](int32_t x, int32_t y, int32_t inset) {
        const int32_t lo = 1 + inset, hi = size - 2 - inset, r = 4;
        if (x < lo || x > hi || y < lo || y > hi)
            return false;
        const int32_t cx = x < lo + r ? lo + r : (x > hi - r ? hi - r : x);
        const int32_t cy = y < lo + r ? lo + r : (y > hi - r ? hi - r : y);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    FillWhere(icon, kGold, [&](int32_t x, int32_t y) { return inTile(x, y, 0); });
    FillWhere(icon, kNavy, [&](int32_t x, int32_t y) { return inTile(x, y, 2); });
    icon.FillRect(Rect{9, 6, 22, 25}, kCard);
    Outline(icon, Rect{9, 6, 22, 25}, MakeColour(0x90, 0x8a, 0x7a));
    FillWhere(icon, kRed,
              [](int32_t x, int32_t y) { return std::abs(x - 15) + std::abs(y - 15) <= 5; });
    return icon;
}

Bitmap MakeTestSoundIcon() {
    const int32_t size = ui::kSmallIconSize;
    Bitmap icon(size, size, kWhite);
    const Colour body = MakeColour(0x30, 0x34, 0x3a);
    const Colour wave = MakeColour(0x2a, 0x62, 0xc8);
    // A loudspeaker: a box and a cone that widens to the right.
    icon.FillRect(Rect{1, 6, 3, 9}, body);
    for (int32_t x = 4; x <= 7; ++x) {
        const int32_t spread = x - 3;
        icon.FillRect(Rect{x, 6 - spread, x, 9 + spread}, body);
    }
    // Two sound waves, bowed away from the speaker.
    icon.FillRect(Rect{10, 6, 10, 9}, wave);
    icon.FillRect(Rect{9, 5, 9, 5}, wave);
    icon.FillRect(Rect{9, 10, 9, 10}, wave);
    icon.FillRect(Rect{13, 4, 13, 11}, wave);
    icon.FillRect(Rect{12, 2, 12, 3}, wave);
    icon.FillRect(Rect{12, 12, 12, 13}, wave);
    return icon;
}

Bitmap MakeBrowseIcon() {
    const int32_t size = ui::kSmallIconSize;
    Bitmap icon(size, size, kWhite);
    const Colour edge = MakeColour(0x8a, 0x64, 0x12);
    const Colour back = MakeColour(0xd8, 0xa6, 0x38);
    const Colour front = MakeColour(0xf2, 0xc8, 0x5c);
    // A folder: the tab, the back and the open front flap.
    icon.FillRect(Rect{1, 2, 6, 4}, back);
    Outline(icon, Rect{1, 2, 6, 4}, edge);
    icon.FillRect(Rect{1, 4, 14, 13}, back);
    Outline(icon, Rect{1, 4, 14, 13}, edge);
    icon.FillRect(Rect{2, 7, 14, 13}, front);
    Outline(icon, Rect{2, 7, 14, 13}, edge);
    return icon;
}

}  // namespace vw::artwork
