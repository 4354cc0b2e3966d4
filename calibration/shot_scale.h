// Shots taken on a scaled display (the labels file's scale line): each is resampled onto the
// game's pixel grid the way the screen reader resamples its captures (the grid's start found
// in the shot, area means, the softening of the browser's smooth enlargement undone), so that
// templates are cut in game pixels where the reader reads them. The mark moves with its shot.
#pragma once

#include <vector>

#include "calibration/placed_shot.h"
#include "calibration/shot_label.h"

namespace vw::calibration {

// Resamples every shot at `scale` (nothing changes at 1) and maps the mark into the marked
// shot's game pixels.
void ShotsToGamePixels(double scale, std::vector<Shot>* shots, OriginMark* mark);

}  // namespace vw::calibration
