// The template set the program reads with now, as calibration's reading wants it: the user's
// template folder where it holds a template, a glyph table or field colours, else the built-in
// ones. The calibration window proposes what this set reads in each shot.
#pragma once

#include <filesystem>

#include "calibration/calibration_set.h"

namespace vw::app {

// An empty folder path means the built-in set alone.
calibration::CalibratedSet CurrentTemplateSet(const std::filesystem::path& userFolder);

}  // namespace vw::app
