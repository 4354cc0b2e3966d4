// Finding the game in a shot. The user marks the game area once, roughly; the mark is refined
// to the exact pixel at the game area's edges, and the same area is then found in every other
// shot, where the game may have moved.
#pragma once

#include <optional>
#include <string>

#include "calibration/shot_label.h"
#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::calibration {

// How far from the user's mark the exact corner is looked for, in pixels each way.
inline constexpr int32_t kMarkSlack = 12;

// The game area's exact top-left corner near the mark, or nothing with the reason (no edge
// of a game area of the known size near the mark, or the area reaching outside the shot).
std::optional<Point> RefineMark(const Bitmap& shot, const OriginMark& mark, std::string* error);

// The game area's top-left corner in another shot: near `hint` (the corner found in the
// marked shot) first, then anywhere in the shot. Nothing, with the reason, when no game
// area of the known size stands out.
std::optional<Point> FindGameCorner(const Bitmap& shot, Point hint, std::string* error);

}  // namespace vw::calibration
