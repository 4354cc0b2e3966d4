// What a click on the game does: the clickable places of the screen shown, in drawing
// order, each with the action it starts.
#pragma once

#include <optional>
#include <vector>

#include "core/geometry.h"
#include "table/action.h"
#include "table/game.h"
#include "table/layout_jitter.h"
#include "table/table_view.h"

namespace vw::table {

struct Target {
    Rect rect;  // relative to the game origin, inclusive
    Action action;
    int32_t index = 0;  // the card or spot
};

// The active targets of the view, bottom first, each where the jitter moved its piece.
std::vector<Target> TargetsOf(const TableView& view, const LayoutJitter& jitter = {});
// The topmost target at a point relative to the origin.
std::optional<Target> HitTest(const TableView& view, Point p, const LayoutJitter& jitter = {});
// Carries out a target's action on the game; false when the game refused it.
bool Perform(Game& game, const Target& target);

}  // namespace vw::table
