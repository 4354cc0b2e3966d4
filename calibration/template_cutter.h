// Cutting every template out of the shots at its place relative to the shot's origin.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "calibration/calibration_report.h"
#include "calibration/placed_shot.h"
#include "core/bitmap.h"

namespace vw::calibration {

// Every template some shot shows, by id. Each is cut from the first shot of its kind that
// meets its need; where shots of the kind differ at an element, the first distinct pictures
// go to the element's alternatives in order (a single look fills every alternative). Ids no
// shot shows are named in report->missing, grouped by the shot kind that would show them.
std::map<int32_t, Bitmap> CutTemplates(const std::vector<PlacedShot>& shots,
                                       CalibrationReport* report);

}  // namespace vw::calibration
