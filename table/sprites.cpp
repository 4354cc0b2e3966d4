/*
 * Draws small hard-edged pieces onto a canvas from geometry, character grids and colour columns.
 * An emblem takes two steps: an id is looked up to give sizes and colours, and that value is then
 * drawn pixel by pixel, from a corner or around a centre. Suit symbols and edge bars are drawn
 * directly, without an emblem. No state is kept between calls.
 */
#include "table/sprites.h"

#include <array>
#include <cstdlib>

#include "table/palette.h"

namespace vw::table {

void DrawEmblem(Canvas& c, int32_t x, int32_t y, const Emblem& e) {
    // Twice the distance from the centre, so even sizes stay symmetric.
    const int32_t cx2 = e.width - 1, cy2 = e.height - 1;
    for (int32_t j = 0; j < e.height; ++j) {
        for (int32_t i = 0; i < e.width; ++i) {
            // Steps to the nearest side, 0 on the outermost pixels; a ring of 2 therefore colours
            // the pixels at 0 and 1.
            const int32_t edge =
                std::min(std::min(i, j), std::min(e.width - 1 - i, e.height - 1 - j));
            Colour col = e.fill;
            // The ring is tested first, so a diamond too large for the emblem is cut off by it.
            // Both sides of the diamond test are doubled: a 10 by 10 emblem of radius 1 has cx2 =
            // 9, columns 4 and 5 both give 1, the sum 2 passes, and the diamond is the middle 2 by
            // 2 block.
            if (edge < e.ring) {
                col = e.outer;
            } else if (std::abs(2 * i - cx2) + std::abs(2 * j - cy2) <= 2 * e.radius) {
                col = e.inner;
            }
            c.Put(x + i, y + j, col);
        }
    }
}

// Integer halves: a width of 23 covers cx - 11 to cx + 11, while a width of 10 covers cx - 5 to cx
// + 4, one pixel more on the left.
void DrawEmblemCentred(Canvas& c, int32_t cx, int32_t cy, const Emblem& e) {
    DrawEmblem(c, cx - e.width / 2, cy - e.height / 2, e);
}

Emblem EmblemFor(int32_t id) {
    using namespace palette;
    switch (id) {
        // Anchors, one per screen.
        case 994:
            return {23, 23, 2, kWhite, MakeColour(0, 150, 0), MakeColour(255, 220, 0), 6};
        case 220:
            return {19, 19, 2, kWhite, MakeColour(150, 0, 150), MakeColour(0, 200, 255), 5};
        case 217:
            return {19, 19, 2, MakeColour(255, 200, 0), MakeColour(150, 0, 0), kWhite, 5};
        case 209:
            return {
                15, 15, 2, MakeColour(0, 200, 200), MakeColour(0, 0, 120), MakeColour(255, 100, 0),
                3};
        case 184:
            return {
                15, 15, 2, MakeColour(255, 0, 0), MakeColour(255, 255, 0), MakeColour(0, 0, 255),
                3};
        case 182:
            return {13, 13, 2, MakeColour(0, 255, 0), kBlack, MakeColour(255, 0, 255), 2};
        case 157:
            return {19, 19, 2, MakeColour(255, 215, 0), kBlack, MakeColour(255, 0, 0), 5};
        case 210:
            return {21, 21, 2, kBlack, MakeColour(255, 215, 0), MakeColour(0, 150, 255), 6};
        case 171:
            return {19, 19, 2, MakeColour(0, 0, 128), kWhite, MakeColour(0, 160, 0), 5};
        case 205:
            return {19, 19, 2, MakeColour(128, 0, 0), kWhite, MakeColour(0, 0, 255), 5};
        // Markers and pick items.
        case 226:
            return {10, 10, 2, kWhite, MakeColour(220, 0, 0), kWhite, 1};
        case 221:
            return {12, 12, 1, MakeColour(255, 255, 150), MakeColour(0, 180, 90), kWhite, 2};
        case 224:
            return {11, 11, 1, MakeColour(255, 255, 150), MakeColour(230, 60, 60), kWhite, 2};
        case 225:
            return {11, 11, 1, MakeColour(255, 255, 150), MakeColour(40, 90, 230), kWhite, 2};
        case 185:
            return {11, 11, 2, kWhite, MakeColour(255, 120, 0), kBlack, 1};
        case 204:
            return {12, 7, 1, kWhite, MakeColour(0, 90, 200), MakeColour(255, 230, 0), 1};
        case 183:
            return {11, 11, 2, kWhite, MakeColour(255, 0, 0), MakeColour(255, 255, 0), 2};
        case 228:
            return {
                16, 14, 2, MakeColour(255, 120, 0), MakeColour(255, 210, 0), MakeColour(200, 0, 0),
                3};
        default:
            // A width and height of 0 give the drawing loops nothing to do, so an unknown id
            // leaves the canvas as it was.
            return {0, 0, 0, 0, 0, 0, 0};
    }
}

void DrawSuit(Canvas& c, int32_t x, int32_t y, Suit suit, Colour colour, int32_t scale) {
    using Shape = std::array<const char*, 12>;
    // clang-format off
    static constexpr Shape kClub = {
        ".....XXX.....", "....XXXXX....", "....XXXXX....", "....XXXXX....",
        ".XXX.XXX.XXX.", "XXXXXXXXXXXXX", "XXXXXXXXXXXXX", "XXXXX.X.XXXXX",
        ".XXX..X..XXX.", "......X......", ".....XXX.....", "....XXXXX...."};
    static constexpr Shape kSpade = {
        "......X......", ".....XXX.....", "....XXXXX....", "...XXXXXXX...",
        "..XXXXXXXXX..", ".XXXXXXXXXXX.", "XXXXXXXXXXXXX", "XXXXXXXXXXXXX",
        ".XXXX.X.XXXX.", "......X......", ".....XXX.....", "....XXXXX...."};
    static constexpr Shape kHeart = {
        "..XXX...XXX..", ".XXXXX.XXXXX.", "XXXXXXXXXXXXX", "XXXXXXXXXXXXX",
        "XXXXXXXXXXXXX", ".XXXXXXXXXXX.", "..XXXXXXXXX..", "...XXXXXXX...",
        "....XXXXX....", ".....XXX.....", "......X......", "............."};
    static constexpr Shape kDiamond = {
        "......X......", ".....XXX.....", "....XXXXX....", "...XXXXXXX...",
        "..XXXXXXXXX..", ".XXXXXXXXXXX.", ".XXXXXXXXXXX.", "..XXXXXXXXX..",
        "...XXXXXXX...", "....XXXXX....", ".....XXX.....", "......X......"};
    // clang-format on
    const Shape& s = suit == Suit::Clubs    ? kClub
                     : suit == Suit::Spades ? kSpade
                     : suit == Suit::Hearts ? kHeart
                                            : kDiamond;
    // A cell becomes a block of scale by scale pixels; the rectangle's right and bottom are
    // inclusive, hence the - 1. At scale 2 and x = 10, column 3 fills 16 to 17 and column 4 starts
    // at 18.
    for (int32_t r = 0; r < 12; ++r)
        for (int32_t col = 0; col < 13; ++col)
            if (s[static_cast<size_t>(r)][col] == 'X')
                c.Fill({x + col * scale, y + r * scale, x + (col + 1) * scale - 1,
                        y + (r + 1) * scale - 1},
                       colour);
}

void DrawEdgeBar(Canvas& c, int32_t cx, int32_t cy, int32_t id) {
    using palette::kBarOrange;
    using palette::kBarYellow;
    const Colour Y = kBarYellow, O = kBarOrange;
    std::array<Colour, 7> cols{};
    int32_t width = 7, height = 23;
    if (id == 998) {
        cols = {Y, Y, O, O, O, Y, Y};
    } else if (id == 997) {
        // The seventh entry is padding: width is 6, so the loop stops before it.
        cols = {O, Y, Y, Y, Y, O, 0};
        width = 6;
        height = 25;
    } else {
        // Ids other than 998 and 997 end up here, 996 among them; no id is refused.
        cols = {O, O, Y, Y, Y, O, O};
        height = 25;
    }
    // Height 25 runs from cy - 12 to cy + 12. Width 7 runs from cx - 3 to cx + 3, but width 6 ends
    // at cx + 2.
    const int32_t left = cx - width / 2, top = cy - height / 2;
    for (int32_t i = 0; i < width; ++i)
        c.Fill({left + i, top, left + i, top + height - 1}, cols[static_cast<size_t>(i)]);
}

}  // namespace vw::table
