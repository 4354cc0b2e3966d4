// Calibration from start to end: find the game in every shot, cut the templates, learn the
// glyphs and colours, verify the set by reading every shot with it. Writing is separate
// (set_writer.h), so that nothing is written unless the user saves a set that passed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calibration/calibration_report.h"
#include "calibration/calibration_set.h"
#include "calibration/placed_shot.h"

namespace vw::calibration {

struct CalibrationResult {
    CalibratedSet set;
    CalibrationReport report;
    // Where the game was found in each shot; points into the shots given to Calibrate,
    // which must outlive the result.
    std::vector<PlacedShot> placed;
};

// Runs every step on shots already loaded. `mark` must name one of the shots.
// `scale` is the display scale the shots were taken at, recorded in the manifest; the shots
// and the mark must already be in game pixels (ShotsToGamePixels).
CalibrationResult Calibrate(const std::vector<Shot>& shots, const OriginMark& mark,
                            const std::string& date, double scale = 1.0);

// Loads the shots a labels file names from `folder` (problems go to *error).
std::optional<std::vector<Shot>> LoadShots(const std::filesystem::path& folder,
                                           const Labels& labels, std::string* error);

}  // namespace vw::calibration
