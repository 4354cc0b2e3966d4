// What the renderers of a real-artwork look share: cairo surfaces turned into the table's
// pictures, the fixed font options and the font and deck handles. Only the files under
// table/art/ that render include this header.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "core/bitmap.h"
#include "table/art/art_set.h"

typedef struct _RsvgHandle RsvgHandle;

namespace vw::table::art {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct FontDeleter {
    void operator()(cairo_font_face_t* f) const { cairo_font_face_destroy(f); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;
using Font = std::unique_ptr<cairo_font_face_t, FontDeleter>;

// A new transparent ARGB32 (or A8) surface and a context drawing on it.
Surface NewSurface(int32_t width, int32_t height, cairo_format_t format = CAIRO_FORMAT_ARGB32);
Context NewContext(const Surface& s);
Sprite ToSprite(const Surface& s);
Mask ToMask(const Surface& s);
// The surface over an opaque background colour.
Bitmap ToBitmap(const Surface& s, Colour background);

// A path of a rectangle with rounded corners.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void SetColour(cairo_t* cr, Colour c, double alpha = 1.0);

// The font file as a cairo face, hinting off and grey anti-aliasing set whenever it is used,
// so the same file gives the same pixels everywhere. Null with a reason when it is no font.
Font LoadFont(const std::string& file, std::string* error);
// Selects the font at the size whose capitals are `capHeight` pixels high.
void UseFont(cairo_t* cr, cairo_font_face_t* font, double capHeight);
TextFace RenderFace(cairo_font_face_t* font, int32_t capHeight);

struct DeckDeleter {
    void operator()(RsvgHandle* h) const;
};
using Deck = std::unique_ptr<RsvgHandle, DeckDeleter>;
// The deck file, checked for the 52 cards. Null with a reason otherwise.
Deck LoadDeck(const std::string& file, std::string* error);
// The card at the given size, the font's rank and the deck's suit symbol at the reader's
// places. False with a reason when the deck cannot draw it.
bool RenderCards(RsvgHandle* deck, cairo_font_face_t* font, ArtSet* art, std::string* error);

// Panels, emblems, icons and backgrounds (shapes.cpp).
void RenderShapes(ArtSet* art);

}  // namespace vw::table::art
