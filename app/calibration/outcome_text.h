// What the calibration window's summary says about a calibration: one line of verdict, and the
// problems, the kinds skipped, what could not be made and the notes, as text.
#pragma once

#include <string>

#include "app/calibration/calibration_session.h"
#include "calibration/calibration_report.h"

namespace vw::app {

std::string OutcomeVerdict(const CalibrationOutcome& outcome);
std::string OutcomeFindings(const CalibrationOutcome& outcome);
// A check's result column: "passed", "passed (just)" or "FAILED".
std::string CheckResult(const calibration::ElementCheck& check);

}  // namespace vw::app
