// The pictures of a real-artwork look, rendered once from a card deck (SVG) and a TrueType
// font when the look is loaded: cards, text faces, panels, emblems, icons and backgrounds.
// Painting a frame only blends these; nothing here needs cairo at painting time.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/bitmap.h"
#include "table/art/sprite.h"
#include "table/card.h"

namespace vw::table::art {

// Text in the look's font at one size, as one coverage mask per printable ASCII character.
struct TextFace {
    struct Glyph {
        Mask mask;
        int32_t left = 0;  // the mask's corner relative to the pen on the baseline
        int32_t top = 0;
        int32_t advance = 0;
    };
    int32_t capHeight = 0;  // height of the capitals above the baseline
    std::array<Glyph, 95> glyphs{};
};

int32_t TextWidth(const TextFace& face, std::string_view text);
// Draws the text with the top of its capitals at y and its pen starting at x.
void DrawText(Bitmap& target, int32_t x, int32_t y, const TextFace& face, std::string_view text,
              Colour colour);

// The shapes of the screens: rounded, gradient-filled, each the size of its layout rectangle.
enum class PanelId {
    Start,
    Raise,
    Lower,
    Deal0,
    Deal1,
    Deal2,
    Draw,
    HoldPlate,
    LowStakes,
    Refill,
    Buy,
    Free,
    DoorClosed,
    DoorOpen,
    Continue0,
    Continue1,
    PlayAgain,
    Popup,
    Close,
    RankBand,
    RankBandLeft,
    RankOk,
    CoinField,
    BetField,
    Count
};

// Small symbols drawn on the panels.
enum class IconId {
    Play,
    Up,
    Down,
    Plus,
    Minus,
    Tick,
    Cross,
    CrossYellow,
    ArrowDown,
    Coin,
    Mark,
    Count
};

struct ArtSet {
    std::string deckName;
    // Card faces at the size of the card rectangle, (suit - 1) * 13 + rank - 2, with the
    // font's rank and the deck's suit symbol where the reader looks for them.
    std::array<Sprite, 52> cards;
    Sprite cardBack;
    // Capitals 7, 14 and 21 pixels high, as the classic font at scales 1, 2 and 3.
    std::array<TextFace, 3> faces;
    // The game area's background per screen number (1 to 10).
    std::array<Bitmap, 11> backgrounds;
    // Emblems (anchors, markers, pick items, the hold mark) and the play-again edge bars by
    // template id, each the size of the classic piece.
    std::map<int32_t, Sprite> emblems;
    std::array<Sprite, static_cast<size_t>(PanelId::Count)> panels;
    std::array<Sprite, static_cast<size_t>(IconId::Count)> icons;

    const Sprite& Card(const table::Card& c) const {
        return cards[static_cast<size_t>((static_cast<int32_t>(c.suit) - 1) * 13 + c.rank - 2)];
    }
    const TextFace& Face(int32_t scale) const {
        return faces[static_cast<size_t>(std::clamp(scale, 1, 3) - 1)];
    }
    const Sprite& Panel(PanelId id) const { return panels[static_cast<size_t>(id)]; }
    const Sprite& Icon(IconId id) const { return icons[static_cast<size_t>(id)]; }
};

// Whether this build renders artwork: false where librsvg, cairo and FreeType were not there to
// build with (the Windows build), and RenderArtSet then always fails.
bool ArtworkBuilt();

// Renders every piece from the deck file (.svg or .svgz holding the 52 French-suited cards
// as elements club_1 ... spade_king) and the font file. Null with the reason in `error` when
// a file cannot be read or lacks a card.
std::unique_ptr<ArtSet> RenderArtSet(const std::string& deckFile, const std::string& fontFile,
                                     std::string* error);

}  // namespace vw::table::art
