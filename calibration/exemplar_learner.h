// Learning the text fields of a calibrated set as pictures (recognition/learnt_glyphs.h):
// every card's rank and suit box, and every glyph of the bet and the coin balance, taken from
// the labelled hand shots. Each sample is then read with what the other shots taught alone,
// so a picture that only reads itself is caught before the set is written.
#pragma once

#include <vector>

#include "calibration/calibration_report.h"
#include "calibration/calibration_set.h"
#include "calibration/placed_shot.h"

namespace vw::calibration {

// Fills set->learnt. Problems (each stops the set): a rank or suit no shot shows, a counter
// that cuts into other than its label's number of digits, a sample read otherwise by the
// other shots' glyphs. A digit no shot shows is written as unknown and named in
// report->missing; characters only one shot shows are named in report->notes as checked on
// their own shot only. False when nothing could be learnt.
bool LearnExemplars(const std::vector<PlacedShot>& shots, CalibratedSet* set,
                    CalibrationReport* report);

}  // namespace vw::calibration
