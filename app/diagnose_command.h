// What `velloway --diagnose` and Help > Diagnostics run: the desktop's diagnosis with the
// program's own templates (the user template folder first), the game area told by its edges
// as calibration finds it, and the program's own window left out.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "core/geometry.h"
#include "desktop/diagnosis.h"
#include "platform/clock.h"
#include "platform/desktop.h"

namespace vw::app {

// `ownWindows`: the program's main window first, then any other window of its own that may be
// in front (the diagnostics window), none of which is taken for the game's.
desktop::Diagnosis DiagnoseDesktop(platform::Desktop& desktop, platform::Clock& clock,
                                   const std::filesystem::path& templateFolder,
                                   const std::vector<WindowId>& ownWindows = {});

// --diagnose: prints the diagnosis and answers the exit status, 0 when the game is found and
// wholly visible, 1 otherwise.
int RunDiagnoseCommand(platform::Desktop& desktop, platform::Clock& clock,
                       const std::filesystem::path& templateFolder, std::ostream& out);

}  // namespace vw::app
