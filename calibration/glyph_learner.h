// Learning the text fields from the labelled hand shots: the colour each field's text is drawn
// in, and the glyph table, cut with the reader's own cutter from the card corners, the bet and
// the coin balance.
#pragma once

#include <vector>

#include "calibration/calibration_report.h"
#include "calibration/calibration_set.h"
#include "calibration/placed_shot.h"

namespace vw::calibration {

// Fills set->colours and set->glyphs from the shots' labelled fields. Sets without a labelled
// sample are kept from `base` (normally the built-in table) and named in report->missing.
// Samples that disagree (one picture labelled as two characters, a field that cuts into a
// different number of glyphs than its label has) are report->problems naming the shots.
// False when no table could be built.
bool LearnGlyphs(const std::vector<PlacedShot>& shots, const recognition::GlyphTable& base,
                 CalibratedSet* set, CalibrationReport* report);

}  // namespace vw::calibration
