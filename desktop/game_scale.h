// The display scale between the game's pixels and the window's. On a scaled display (125 %,
// 150 %, 200 %, 300 %) the browser draws every game pixel as `factor` window pixels, from a grid
// that starts `startX`, `startY` window pixels into the window (0 <= start < factor). The matcher
// resamples captures onto that grid, so everything read is in game pixels; only the points
// clicked and captured are mapped back through this value.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "core/geometry.h"

namespace vw::desktop {

struct GameScale {
    double factor = 1.0;
    double startX = 0;
    double startY = 0;

    bool IsOne() const { return factor == 1.0 && startX == 0 && startY == 0; }
    // Where the left (top) edge of a game column (row) lies in the window.
    double WindowX(double gameX) const { return startX + gameX * factor; }
    double WindowY(double gameY) const { return startY + gameY * factor; }

    // The window pixels lying wholly inside the game's [left, right) x [top, bottom), as a
    // rectangle of the same kind: a point drawn from it lands inside the game rectangle
    // whichever part of the pixel the browser takes for the pointer.
    Rect WindowPixelsInside(const Rect& game) const {
        return Rect{static_cast<int32_t>(std::ceil(WindowX(game.left) - 1e-9)),
                    static_cast<int32_t>(std::ceil(WindowY(game.top) - 1e-9)),
                    static_cast<int32_t>(std::floor(WindowX(game.right) + 1e-9)),
                    static_cast<int32_t>(std::floor(WindowY(game.bottom) + 1e-9))};
    }
    // The window pixel holding the top-left corner of a game pixel.
    Point WindowPixelOf(Point game) const {
        return Point{static_cast<int32_t>(std::floor(WindowX(game.x) + 1e-9)),
                     static_cast<int32_t>(std::floor(WindowY(game.y) + 1e-9))};
    }
    // How many whole game pixels fit in `windowPixels` window pixels after the grid start.
    int32_t GameWidth(int32_t windowPixels) const {
        return static_cast<int32_t>(std::floor((windowPixels - startX) / factor + 1e-9));
    }
    int32_t GameHeight(int32_t windowPixels) const {
        return static_cast<int32_t>(std::floor((windowPixels - startY) / factor + 1e-9));
    }

    friend bool operator==(const GameScale&, const GameScale&) = default;
};

// The display scales looked for, in the order they are tried: the common desktop settings,
// up to the 250 % and 300 % of laptops with 4K panels.
inline constexpr std::array<double, 8> kCommonScales = {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0};

}  // namespace vw::desktop
