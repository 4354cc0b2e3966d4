// How a button under the pointer looks: lighter, with a glow around it, as browser games
// light up the button the mouse is over.
#pragma once

#include "core/geometry.h"
#include "table/canvas.h"
#include "table/table_view.h"

namespace vw::table {

inline constexpr Colour kHoverGlow = MakeColour(255, 248, 190);
inline constexpr int32_t kHoverGlowWidth = 4;

// The colour halfway to white.
constexpr Colour Lighter(Colour c) {
    const auto half = [](uint8_t v) { return static_cast<uint8_t>(v + (255 - v) / 2); };
    return MakeColour(half(RedOf(c)), half(GreenOf(c)), half(BlueOf(c)));
}

// The body colour of the button of `action` in `r`: when the pointer is over it, its glow is
// drawn around `r` first and the colour given back lighter.
inline Colour Lit(Canvas& c, const TableView& v, Action action, const Rect& r, Colour body) {
    if (v.hover != action)
        return body;
    c.Frame(r, kHoverGlowWidth, kHoverGlow);
    return Lighter(body);
}

}  // namespace vw::table
