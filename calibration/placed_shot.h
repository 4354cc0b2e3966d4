// A shot as calibration works on it: its label, its pixels, and where the game stands in it.
#pragma once

#include "calibration/shot_label.h"
#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::calibration {

struct Shot {
    ShotLabel label;
    Bitmap picture;
};

struct PlacedShot {
    const Shot* shot = nullptr;
    Point gameCorner;  // the game area's top-left corner in the shot's pixels
    Point origin;      // the game origin of the shot's screen: gameCorner + OriginInGameArea
};

}  // namespace vw::calibration
