// The calibration report as text lines, as velloway-calibrate prints it.
#pragma once

#include <string>
#include <vector>

#include "calibration/calibration_report.h"

namespace vw::calibrate {

// Problems first, then what is missing, the notes, and the element checks (all of them when
// `everyCheck`, else those that failed), then a one-line summary.
std::vector<std::string> ReportLines(const calibration::CalibrationReport& report, bool everyCheck);

}  // namespace vw::calibrate
