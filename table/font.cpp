/*
 * Turns characters into filled squares on a canvas. DrawText looks up each character with Find and
 * passes its bitmap to DrawGlyph, which fills one square for each set cell; DrawRank takes the
 * same path at a fixed scale, with the ten put together by hand. TextWidth works from the
 * character count alone, so its step between characters has to stay equal to the one DrawText
 * uses. The glyph table is constant and nothing is kept between calls.
 */
#include "table/font.h"

#include <array>

namespace vw::table {
namespace {

// One character's bitmap, rows from top to bottom, 'X' for a drawn cell. Letters are stored as
// capitals only, which Find relies on.
struct Glyph {
    char ch;
    // Each row needs at least kGlyphColumns characters, since DrawGlyph indexes that far without
    // checking the length.
    std::array<const char*, kGlyphRows> rows;
};

// clang-format off
constexpr Glyph kGlyphs[] = {
    {'0', {".XXX.", "X...X", "X..XX", "X.X.X", "XX..X", "X...X", ".XXX."}},
    {'1', {"..X..", ".XX..", "..X..", "..X..", "..X..", "..X..", ".XXX."}},
    {'2', {".XXX.", "X...X", "....X", "...X.", "..X..", ".X...", "XXXXX"}},
    {'3', {"XXXXX", "...X.", "..X..", "...X.", "....X", "X...X", ".XXX."}},
    {'4', {"...X.", "..XX.", ".X.X.", "X..X.", "XXXXX", "...X.", "...X."}},
    {'5', {"XXXXX", "X....", "XXXX.", "....X", "....X", "X...X", ".XXX."}},
    {'6', {"..XX.", ".X...", "X....", "XXXX.", "X...X", "X...X", ".XXX."}},
    {'7', {"XXXXX", "....X", "...X.", "..X..", ".X...", ".X...", ".X..."}},
    {'8', {".XXX.", "X...X", "X...X", ".XXX.", "X...X", "X...X", ".XXX."}},
    {'9', {".XXX.", "X...X", "X...X", ".XXXX", "....X", "...X.", ".XX.."}},
    {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {'B', {"XXXX.", "X...X", "X...X", "XXXX.", "X...X", "X...X", "XXXX."}},
    {'C', {".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."}},
    {'D', {"XXX..", "X..X.", "X...X", "X...X", "X...X", "X..X.", "XXX.."}},
    {'E', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"}},
    {'F', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "X...."}},
    {'G', {".XXX.", "X...X", "X....", "X.XXX", "X...X", "X...X", ".XXXX"}},
    {'H', {"X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {'I', {".XXX.", "..X..", "..X..", "..X..", "..X..", "..X..", ".XXX."}},
    {'J', {"..XXX", "...X.", "...X.", "...X.", "...X.", "X..X.", ".XX.."}},
    {'K', {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"}},
    {'L', {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"}},
    {'M', {"X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"}},
    {'N', {"X...X", "X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X"}},
    {'O', {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
    {'P', {"XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."}},
    {'Q', {".XXX.", "X...X", "X...X", "X...X", "X.X.X", "X..X.", ".XX.X"}},
    {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
    {'S', {".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."}},
    {'T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."}},
    {'U', {"X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
    {'V', {"X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."}},
    {'W', {"X...X", "X...X", "X...X", "X.X.X", "X.X.X", "X.X.X", ".X.X."}},
    {'X', {"X...X", "X...X", ".X.X.", "..X..", ".X.X.", "X...X", "X...X"}},
    {'Y', {"X...X", "X...X", ".X.X.", "..X..", "..X..", "..X..", "..X.."}},
    {'Z', {"XXXXX", "....X", "...X.", "..X..", ".X...", "X....", "XXXXX"}},
    {'!', {"..X..", "..X..", "..X..", "..X..", "..X..", ".....", "..X.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".....", "..X.."}},
    {',', {".....", ".....", ".....", ".....", ".....", "..X..", ".X..."}},
    {':', {".....", "..X..", ".....", ".....", ".....", "..X..", "....."}},
    {'-', {".....", ".....", ".....", "XXXXX", ".....", ".....", "....."}},
    {'+', {".....", "..X..", "..X..", "XXXXX", "..X..", "..X..", "....."}},
    {'?', {".XXX.", "X...X", "....X", "...X.", "..X..", ".....", "..X.."}},
};
// clang-format on

const Glyph* Find(char ch) {
    // Small letters share the capitals' bitmaps, so 'q' is looked up as 'Q'.
    if (ch >= 'a' && ch <= 'z')
        ch = static_cast<char>(ch - 'a' + 'A');
    for (const Glyph& g : kGlyphs)
        if (g.ch == ch)
            return &g;
    // Null means there is no bitmap. DrawText then leaves a gap of one full character, so the text
    // after it keeps its place and TextWidth stays right.
    return nullptr;
}

// The caller has to pass a glyph that exists. Blank cells are not painted, so whatever is already
// on the canvas shows through them.
void DrawGlyph(Canvas& c, int32_t x, int32_t y, const Glyph& g, Colour colour, int32_t scale) {
    // Rectangles include both corners, hence the -1: at scale 3, column 1 covers x + 3 to x + 5
    // and column 2 starts at x + 6, with no overlap and no seam.
    for (int32_t r = 0; r < kGlyphRows; ++r)
        for (int32_t col = 0; col < kGlyphColumns; ++col)
            if (g.rows[static_cast<size_t>(r)][col] == 'X')
                c.Fill({x + col * scale, y + r * scale, x + (col + 1) * scale - 1,
                        y + (r + 1) * scale - 1},
                       colour);
}

}  // namespace

int32_t TextWidth(std::string_view text, int32_t scale) {
    // Without this an empty text would come out as -scale, because the gap after the last letter
    // is taken off below.
    if (text.empty())
        return 0;
    // Each character takes five cells and one blank, and the last blank is dropped: two characters
    // at scale 3 give 2 * 6 * 3 - 3 = 33 pixels.
    return static_cast<int32_t>(text.size()) * (kGlyphColumns + 1) * scale - scale;
}

void DrawText(Canvas& c, int32_t x, int32_t y, std::string_view text, Colour colour,
              int32_t scale) {
    for (char ch : text) {
        if (const Glyph* g = Find(ch))
            DrawGlyph(c, x, y, *g, colour, scale);
        // Moves on for unknown characters too, which is what makes them blanks.
        x += (kGlyphColumns + 1) * scale;
    }
}

// Ranks run from 2 to 14, with 11 to 14 for jack, queen, king and ace; any other rank draws
// nothing.
void DrawRank(Canvas& c, int32_t x, int32_t y, int32_t rank, Colour colour) {
    constexpr int32_t kScale = 3;
    if (rank == 10) {
        // The one's right blank column is shared with the zero's left stroke, so the two
        // digits touch and read as one glyph.
        DrawGlyph(c, x, y, *Find('1'), colour, kScale);
        // Four cells on instead of the usual six. The one's foot reaches column 3 and the zero's
        // left stroke is column 4, so no blank column parts them; the whole is 4 * 3 + 5 * 3 = 27
        // pixels wide.
        DrawGlyph(c, x + 4 * kScale, y, *Find('0'), colour, kScale);
        return;
    }
    // Indexed by rank - 2, so 11 gives index 9, 'J'. The '?' only holds the place of the ten,
    // which has returned by now.
    static constexpr char kNames[] = "23456789?JQKA";
    if (rank < 2 || rank > 14)
        return;
    if (const Glyph* g = Find(kNames[rank - 2]))
        DrawGlyph(c, x, y, *g, colour, kScale);
}

}  // namespace vw::table
