// Card faces from an SVG deck: each card rendered from its element at the size of the
// table's card rectangle, with the corner index replaced by the font's rank and the deck's
// own suit symbol (cut from the pip of its two) at the places the reader looks.
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "table/art/cairo_pieces.h"
#include "table/layout.h"

namespace vw::table::art {
namespace {

constexpr const char* kSuitNames[] = {"club", "spade", "heart", "diamond"};  // Suit 1..4
constexpr const char* kRankNames[] = {"2", "3",  "4",    "5",     "6",    "7", "8",
                                      "9", "10", "jack", "queen", "king", "1"};  // rank 2..14
constexpr const char* kRankTexts[] = {"2", "3",  "4", "5", "6", "7", "8",
                                      "9", "10", "J", "Q", "K", "A"};

// The card rectangle's size, and the places inside it (relative to its top-left corner)
// where the reader looks: the rank box and the suit box.
const int32_t kCardWidth = layout::CardRect(0).right - layout::CardRect(0).left + 1;
const int32_t kCardHeight = layout::CardRect(0).bottom - layout::CardRect(0).top + 1;
constexpr Rect kIndexPatch{3, 4, 43, 84};
constexpr Rect kRankPlace{8, 12, 36, 33};  // capitals 21 high from the top
constexpr Rect kSuitPlace{9, 47, 36, 73};
// The row the rank box shares with the suit box, where no ink of the rank may reach.
constexpr int32_t kSharedRow = 39;

constexpr Colour kBlackInk = MakeColour(24, 24, 28);
constexpr Colour kRedInk = MakeColour(196, 18, 36);

std::string Id(int32_t suit, int32_t rank) {
    return std::string("#") + kSuitNames[suit - 1] + "_" + kRankNames[rank - 2];
}

// The document's size in pixels (its viewport for every layer).
RsvgRectangle DocumentViewport(RsvgHandle* deck) {
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(deck, &w, &h))
        w = h = 0;  // a size in percent: no grid to cut the cards from
    return {0, 0, w, h};
}

// Where a card stands in the deck: decks of this kind lay their cards out in a grid of 13
// columns (ace, two ... ten, jack, queen, king) and 5 rows (clubs, diamonds, hearts, spades,
// then the jokers and the back in the third column), as card games cut them. The elements'
// own boxes cannot be trusted for this: clones and embedded pictures make some of them span
// the whole document.
struct Cell {
    int32_t column, row;
};

Cell CellOf(const std::string& id) {
    if (id == "#back")
        return {2, 4};
    static constexpr const char* kRows[] = {"club", "diamond", "heart", "spade"};
    static constexpr const char* kColumns[] = {"1", "2", "3",  "4",    "5",     "6",   "7",
                                               "8", "9", "10", "jack", "queen", "king"};
    const size_t cut = id.find('_');
    Cell cell{0, 0};
    for (int32_t r = 0; r < 4; ++r)
        if (id.compare(1, cut - 1, kRows[r]) == 0)
            cell.row = r;
    for (int32_t c = 0; c < 13; ++c)
        if (id.compare(cut + 1, std::string::npos, kColumns[c]) == 0)
            cell.column = c;
    return cell;
}

// Renders the card element stretched over (0, 0) to (width, height) of the context's space.
bool RenderElement(RsvgHandle* deck, cairo_t* cr, const std::string& id, double width,
                   double height, std::string* error) {
    const RsvgRectangle doc = DocumentViewport(deck);
    if (doc.width <= 0 || doc.height <= 0) {
        *error = "the deck has no size in pixels";
        return false;
    }
    const double cellW = doc.width / 13, cellH = doc.height / 5;
    const Cell cell = CellOf(id);
    GError* err = nullptr;
    cairo_save(cr);
    cairo_scale(cr, width / cellW, height / cellH);
    cairo_translate(cr, -cell.column * cellW, -cell.row * cellH);
    const bool ok = rsvg_handle_render_layer(deck, cr, id.c_str(), &doc, &err);
    cairo_restore(cr);
    if (!ok) {
        *error =
            "the deck cannot draw " + id.substr(1) + (err ? ": " + std::string(err->message) : "");
        if (err)
            g_error_free(err);
    }
    return ok;
}

Colour FaceColour(const Sprite& card) {
    const uint32_t p = card.pixels[static_cast<size_t>(5 * card.width + card.width / 2)];
    const uint32_t a = std::max<uint32_t>(p >> 24, 1);
    auto un = [&](uint32_t v) {
        return static_cast<uint8_t>(std::min<uint32_t>(v * 255 / a, 255));
    };
    return MakeColour(un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF));
}

// Where the suit's pip stands on its two (else its ace), in the card's own pixels at
// `scale` times the card size: the box of everything that is not the face colour in the
// middle of the card's upper half.
struct Pip {
    std::string id;
    double left, top, width, height, scale;
};

bool FindPip(RsvgHandle* deck, int32_t suit, Pip* pip, std::string* error) {
    constexpr int32_t kScale = 3;
    const int32_t w = kCardWidth * kScale, h = kCardHeight * kScale;
    const struct {
        int32_t rank;
        double x0, y0, x1, y1;
    } kLooks[] = {{2, 0.3, 0.08, 0.7, 0.48}, {14, 0.25, 0.25, 0.75, 0.75}};
    for (const auto& look : kLooks) {
        Surface s = NewSurface(w, h);
        Context cr = NewContext(s);
        const std::string id = Id(suit, look.rank);
        if (!RenderElement(deck, cr.get(), id, w, h, error))
            return false;
        const Sprite big = ToSprite(s);
        const Colour face = FaceColour(big);
        Bitmap seen(w, h, face);
        DrawSprite(seen, 0, 0, big);
        int32_t l = w, t = h, r = -1, b = -1;
        for (int32_t y = static_cast<int32_t>(look.y0 * h); y < look.y1 * h; ++y)
            for (int32_t x = static_cast<int32_t>(look.x0 * w); x < look.x1 * w; ++x) {
                const Colour c = seen.At(x, y);
                if (std::abs(RedOf(c) - RedOf(face)) + std::abs(GreenOf(c) - GreenOf(face)) +
                        std::abs(BlueOf(c) - BlueOf(face)) >
                    150) {
                    l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
                }
            }
        if (r - l >= 8 && b - t >= 8) {
            *pip = {id, double(l), double(t), double(r - l + 1), double(b - t + 1), kScale};
            return true;
        }
    }
    *error = std::string("the deck shows no pip of the ") + kSuitNames[suit - 1] + "s";
    return false;
}

void FillRect(cairo_t* cr, const Rect& r, Colour c) {
    SetColour(cr, c);
    RoundedRect(cr, r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1, 4);
    cairo_fill(cr);
}

bool RenderCard(RsvgHandle* deck, cairo_font_face_t* font, int32_t suit, int32_t rank,
                const Pip& pip, Sprite* out, std::string* error) {
    Surface s = NewSurface(kCardWidth, kCardHeight);
    Context holder = NewContext(s);
    cairo_t* cr = holder.get();
    if (!RenderElement(deck, cr, Id(suit, rank), kCardWidth, kCardHeight, error))
        return false;
    const Colour face = FaceColour(ToSprite(s));
    FillRect(cr, kIndexPatch, face);

    // The deck's suit symbol, fitted into the suit place.
    const Rect& p = kSuitPlace;
    const double tw = p.right - p.left + 1, th = p.bottom - p.top + 1;
    const double k = std::min(tw / pip.width, th / pip.height);
    cairo_save(cr);
    cairo_rectangle(cr, p.left, p.top, tw, th);
    cairo_clip(cr);
    cairo_translate(cr, p.left + (tw - k * pip.width) / 2, p.top + (th - k * pip.height) / 2);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -pip.left, -pip.top);
    const bool drawn =
        RenderElement(deck, cr, pip.id, kCardWidth * pip.scale, kCardHeight * pip.scale, error);
    cairo_restore(cr);
    if (!drawn)
        return false;

    // The rank in the font, squeezed across when it is wider than its place, and lifted where
    // it reaches below the baseline (the J of some faces) as far as the row the rank box
    // shares with the suit box.
    const Rect& r = kRankPlace;
    UseFont(cr, font, r.bottom - r.top + 1);
    const char* text = kRankTexts[rank - 2];
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    const double room = r.right - r.left + 1;
    const double squeeze = e.width > room ? room / e.width : 1.0;
    const double below =
        std::max(0.0, std::ceil(r.bottom + 1 + e.y_bearing + e.height) - kSharedRow);
    cairo_save(cr);
    cairo_translate(cr, r.left + (room - e.width * squeeze) / 2, r.bottom + 1 - below);
    cairo_scale(cr, squeeze, 1);
    cairo_move_to(cr, -e.x_bearing, 0);
    SetColour(cr, suit >= 3 ? kRedInk : kBlackInk);
    cairo_show_text(cr, text);
    cairo_restore(cr);
    *out = ToSprite(s);
    return true;
}

}  // namespace

void DeckDeleter::operator()(RsvgHandle* h) const {
    g_object_unref(h);
}

Deck LoadDeck(const std::string& file, std::string* error) {
    GError* err = nullptr;
    Deck deck(rsvg_handle_new_from_file(file.c_str(), &err));
    if (!deck) {
        *error = "cannot read the deck " + file + (err ? ": " + std::string(err->message) : "");
        if (err)
            g_error_free(err);
        return nullptr;
    }
    rsvg_handle_set_dpi(deck.get(), 96);
    for (int32_t suit = 1; suit <= 4; ++suit)
        for (int32_t rank = 2; rank <= 14; ++rank)
            if (!rsvg_handle_has_sub(deck.get(), Id(suit, rank).c_str())) {
                *error = "the deck " + file + " has no card " + Id(suit, rank).substr(1);
                return nullptr;
            }
    return deck;
}

bool RenderCards(RsvgHandle* deck, cairo_font_face_t* font, ArtSet* art, std::string* error) {
    for (int32_t suit = 1; suit <= 4; ++suit) {
        Pip pip{};
        if (!FindPip(deck, suit, &pip, error))
            return false;
        for (int32_t rank = 2; rank <= 14; ++rank)
            if (!RenderCard(deck, font, suit, rank, pip,
                            &art->cards[static_cast<size_t>((suit - 1) * 13 + rank - 2)], error))
                return false;
    }
    // The back: the deck's own when it has one, else a plain patterned one.
    Surface s = NewSurface(kCardWidth, kCardHeight);
    Context cr = NewContext(s);
    std::string ignored;
    if (!rsvg_handle_has_sub(deck, "#back") ||
        !RenderElement(deck, cr.get(), "#back", kCardWidth, kCardHeight, &ignored)) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, kCardWidth, kCardHeight);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.15, 0.25, 0.6);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.1, 0.35);
        cairo_set_source(cr.get(), g);
        RoundedRect(cr.get(), 0.5, 0.5, kCardWidth - 1, kCardHeight - 1, 8);
        cairo_fill(cr.get());
        cairo_pattern_destroy(g);
    }
    art->cardBack = ToSprite(s);
    return true;
}

}  // namespace vw::table::art
