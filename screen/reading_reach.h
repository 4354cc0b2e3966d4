// The part of the game the reader can read on any screen, relative to the game origin: what a
// tracked location step has to capture so that the reading is the same as on the whole window.
#pragma once

#include "core/geometry.h"

namespace vw::screen {

// The smallest inclusive rectangle, relative to the game origin, around every place the reader
// reads: card boxes, counters, collector and hint regions, the rank picture and its band, and
// every probe rectangle, where it starts and where a match may move it (with the play-again
// colour checks around its match).
Rect ReadingReach();

}  // namespace vw::screen
