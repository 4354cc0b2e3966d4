// The small pieces of artwork the screens are built from: emblems (the anchors, markers and
// pick items), suit symbols, the hold mark and the play-again edge bars. Every piece is a
// few solid colours with hard edges.
#pragma once

#include "table/canvas.h"
#include "table/card.h"

namespace vw::table {

// An emblem: a ring `ring` pixels wide in `outer`, filled with `fill`, with a diamond of
// `inner` of the given radius (in pixels, around the centre) inside.
struct Emblem {
    int32_t width;
    int32_t height;
    int32_t ring;
    Colour outer;
    Colour fill;
    Colour inner;
    int32_t radius;
};

// Draws the emblem with its top-left corner at (x, y).
void DrawEmblem(Canvas& c, int32_t x, int32_t y, const Emblem& e);
// Draws the emblem so that the centre a template search reports, (left + w/2, top + h/2),
// falls on (cx, cy).
void DrawEmblemCentred(Canvas& c, int32_t cx, int32_t cy, const Emblem& e);

// The emblem a template id stands for; ids that are not emblems give a zero-sized one.
Emblem EmblemFor(int32_t templateId);

// A suit symbol 13 cells wide and 12 high drawn at the given scale.
void DrawSuit(Canvas& c, int32_t x, int32_t y, Suit suit, Colour colour, int32_t scale);

// The play-again edge bars (template ids 998, 997 and 996), centred on (cx, cy).
void DrawEdgeBar(Canvas& c, int32_t cx, int32_t cy, int32_t templateId);

}  // namespace vw::table
