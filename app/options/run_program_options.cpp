#include "app/options/run_program_options.h"

#include "settings/settings_store.h"

namespace vw::settings::options {

ProgramOptionsResult RunProgramOptions(wxWindow* parent, const ProgramOptionsContext& context,
                                       const OptionsIcons& icons) {
    const bool wasOnTop = context.settings.AlwaysOnTop;
    CProgramOptions dialog(parent, context, icons);
    ProgramOptionsResult result;
    result.accepted = dialog.ShowModal() == wxID_OK;
    if (result.accepted) {
        LoadSettings(context.config, context.settings);
        result.alwaysOnTopChanged = context.settings.AlwaysOnTop != wasOnTop;
    }
    return result;
}

}  // namespace vw::settings::options
