// The game's geometry as calibration needs it, in game pixels at 100 %: the reader's own model
// of where things are (screen/game_geometry.h) with, for every template, the kind of shot it
// is cut from and what that shot must show.
#pragma once

#include <cstdint>
#include <vector>

#include "calibration/shot_label.h"
#include "core/geometry.h"
#include "engine/signature.h"
#include "screen/game_geometry.h"

namespace vw::calibration {

// The reader's game area.
inline constexpr int32_t kGameAreaWidth = screen::geometry::kGameAreaWidth;
inline constexpr int32_t kGameAreaHeight = screen::geometry::kGameAreaHeight;

// Where the origin of a screen lies inside the game area, from its top-left corner.
Point OriginInGameArea(engine::ScreenType screen);

// What a shot must show for a template to be cut from it, beyond being of the right kind.
enum class Need : int32_t {
    Always,
    Refill,     // the free-coins button shows
    NoRefill,   // the free-coins button does not cover it
    LowStakes,  // the low-stakes sign shows
    HeldCard,   // a card is held: cut from the first held card's hold-mark box
};

struct TemplatePlace {
    int32_t id = 0;
    int32_t width = 0;
    int32_t height = 0;
    ShotKind kind = ShotKind::Welcome;
    Rect crop;  // relative to the origin, inclusive; width x height. For HeldCard: of card 0
    Need need = Need::Always;
    // Templates that stand for the same element in different looks share a group (the first
    // id of the group) and are numbered 0, 1, 2 in the order the reader tries them.
    int32_t group = 0;
    int32_t alternative = 0;
};

// Every template the reader uses, in the order the reader's tables list them.
const std::vector<TemplatePlace>& TemplatePlaces();
const TemplatePlace* FindPlace(int32_t id);

}  // namespace vw::calibration
