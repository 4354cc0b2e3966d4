// A small picture of what a shot kind shows, for the calibration window's instructions: the
// 800 x 600 game area with the built-in templates of the kind's screen at their places (the
// classic look's buttons, anchors and signs) and, on the hand screen, the five cards and the
// bet and coin fields as plain boxes. The program has no renderer of whole screens, so the
// picture is put together from what the reader itself looks for.
#pragma once

#include "calibration/shot_label.h"
#include "core/bitmap.h"

namespace vw::app {

// The schematic of one kind at full size (800 x 600), to be scaled for showing.
Bitmap KindSchematic(calibration::ShotKind kind);

}  // namespace vw::app
