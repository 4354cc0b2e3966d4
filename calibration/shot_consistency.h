// Checks that catch a shot labelled with the wrong screen before the set is verified: shots of
// one kind must look alike over the game area, and no anchor may be cut as a patch of nearly
// one colour (such an anchor shows nothing of its screen and would be found anywhere).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "calibration/calibration_report.h"
#include "calibration/placed_shot.h"
#include "core/bitmap.h"

namespace vw::calibration {

// The least share of the game area, in percent, in which two shots of one kind agree.
inline constexpr int32_t kSameKindMinAgreement = 50;
// The least share of an anchor's pixels, in percent, that stand out from its commonest colour.
inline constexpr int32_t kAnchorMinDetail = 5;

// The share of the game area (percent) in which two placed shots show nearly the same colour.
int32_t GameAreaAgreement(const PlacedShot& a, const PlacedShot& b);

// Every shot compared with the first of its kind; a shot that agrees with it on less than
// kSameKindMinAgreement percent of the game area is a problem naming both.
void CheckShotsOfAKindAlike(const std::vector<PlacedShot>& shots, CalibrationReport* report);

// Every anchor template of the set that is nearly one colour is a problem naming the shot
// it was cut from.
void CheckAnchorsShowDetail(const std::map<int32_t, Bitmap>& templates,
                            const std::vector<PlacedShot>& shots, CalibrationReport* report);

}  // namespace vw::calibration
