// Drawing on a bitmap in game coordinates: every position is relative to the game origin
// (the anchor centre of the screen being drawn), so the artwork code reads like the layout.
#pragma once

#include "core/bitmap.h"
#include "core/geometry.h"
#include "table/layout_jitter.h"

namespace vw::table {

class Canvas {
  public:
    Canvas(Bitmap& target, Point origin) : target_(target), origin_(origin) {}
    // Drawing the given screen, whose pieces the jitter moves.
    Canvas(Bitmap& target, Point origin, Screen screen, LayoutJitter jitter)
        : target_(target), origin_(origin), screen_(screen), jitter_(jitter) {}

    // A canvas for one piece of the screen: its origin moved as the jitter moves the piece.
    Canvas For(Piece piece, int32_t index = 0) const {
        const Point d = jitter_.Of(screen_, piece, index);
        return Canvas(target_, {origin_.x + d.x, origin_.y + d.y}, screen_, LayoutJitter());
    }

    void Put(int32_t x, int32_t y, Colour c) { target_.Put(origin_.x + x, origin_.y + y, c); }
    void Fill(const Rect& r, Colour c) {
        target_.FillRect(
            Rect{r.left + origin_.x, r.top + origin_.y, r.right + origin_.x, r.bottom + origin_.y},
            c);
    }
    // A frame `width` pixels wide drawn just outside the rectangle.
    void Frame(const Rect& r, int32_t width, Colour c) {
        Fill({r.left - width, r.top - width, r.right + width, r.top - 1}, c);
        Fill({r.left - width, r.bottom + 1, r.right + width, r.bottom + width}, c);
        Fill({r.left - width, r.top, r.left - 1, r.bottom}, c);
        Fill({r.right + 1, r.top, r.right + width, r.bottom}, c);
    }
    Point Origin() const { return origin_; }

  private:
    Bitmap& target_;
    Point origin_;
    Screen screen_ = Screen::None;
    LayoutJitter jitter_;
};

}  // namespace vw::table
