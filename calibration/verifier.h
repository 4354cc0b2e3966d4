// Re-reading every shot with a new set exactly as Velloway would: the shot is shown in a
// browser window of a simulated desktop and read by a GameScreen that uses only the new set.
#pragma once

#include <vector>

#include "calibration/calibration_report.h"
#include "calibration/calibration_set.h"
#include "calibration/placed_shot.h"

namespace vw::calibration {

// Checks, for every shot: the screen type is found at the shot's origin; every card, hold
// mark, bet and coin figure reads as labelled; the probes of its kind answer as they should;
// no anchor of another screen matches anywhere in it. Every element goes to report->checks;
// every failure also to report->problems.
void VerifySet(const std::vector<PlacedShot>& shots, const CalibratedSet& set,
               CalibrationReport* report);

// What a set reads in a shot whose game origin is known: the cards, holds, bet and coins
// (for the calibration window's proposal, so the user only confirms). Fields that cannot be
// read are left empty.
ShotLabel ReadShot(const Bitmap& picture, Point origin, ShotKind kind, const CalibratedSet& set);

}  // namespace vw::calibration
