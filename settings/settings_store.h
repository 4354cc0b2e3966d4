// Loading the settings values from the settings file and saving them to it.
#pragma once

#include "settings/config.h"
#include "settings/settings.h"

namespace vw::settings {

// Reads every setting from the file into settings, then fixes values out of range: lines
// outside 0..4, betper outside 0..12 and strategy outside 0..1 become 0, PlaySpeed outside
// 1..10 becomes 3, a pay table that is not nine non-negative whole numbers becomes the default
// (a usable one is kept in the form FormatPayTable writes), and a play-time limit (PlayTime
// below 6) turns AlwaysPlayAgain on. A missing file, section or key leaves the default.
void LoadSettings(const CConfig& config, Settings& settings);

// Writes every setting but highestrank to the file in one replacement of the file, keeping
// everything else in it. Returns false when the file could not be written (it is then as it
// was; config.LastError() says why).
bool SaveSettings(CConfig& config, const Settings& settings);

}  // namespace vw::settings
