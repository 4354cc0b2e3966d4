// Running the options dialog from the main window.
#pragma once

#include "app/options/program_options.h"

namespace vw::settings::options {

struct ProgramOptionsResult {
    // The user confirmed with OK; the settings in memory were read again from the file.
    bool accepted = false;
    // The confirmed settings turned "Always on top" on or off; the caller applies it now.
    bool alwaysOnTopChanged = false;
};

// Runs the options dialog modally over the parent. After OK the settings in memory are loaded
// again from the settings file, so that they are exactly what the file now holds.
ProgramOptionsResult RunProgramOptions(wxWindow* parent, const ProgramOptionsContext& context,
                                       const OptionsIcons& icons = {});

}  // namespace vw::settings::options
