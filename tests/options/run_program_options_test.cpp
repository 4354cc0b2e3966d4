// The options dialog run modally, as the main window runs it.
#include "app/options/run_program_options.h"

#include <wx/app.h>

#include <functional>

#include "settings/settings_store.h"

#include "tests/options/options_fixture.h"

namespace vw::settings::options::testing {
namespace {

// Finds the open options dialog.
CProgramOptions* OpenDialog() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<CProgramOptions*>(window); dialog && dialog->IsShown())
            return dialog;
    }
    return nullptr;
}

// Runs the dialog; once it shows, act on it from inside its modal loop.
ProgramOptionsResult RunAndThen(const ProgramOptionsContext& context,
                                std::function<void(CProgramOptions&)> act) {
    std::function<void()> whenShown = [&] {
        if (CProgramOptions* dialog = OpenDialog())
            act(*dialog);
        else
            wxTheApp->CallAfter(whenShown);  // not on screen yet
    };
    wxTheApp->CallAfter(whenShown);
    return RunProgramOptions(nullptr, context);
}

void ClickIn(CProgramOptions& dialog, int id, bool checked) {
    auto* box = dynamic_cast<wxCheckBox*>(dialog.FindWindow(id));
    box->SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    event.SetEventObject(box);
    box->ProcessWindowEvent(event);
}

void PressIn(CProgramOptions& dialog, int id) {
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog.FindWindow(id));
    dialog.FindWindow(id)->ProcessWindowEvent(event);
}

TEST_F(OptionsDialogTest, OkReloadsTheSettingsAndReportsAlwaysOnTop) {
    settings.AlwaysPlayAgain = false;  // cleared in memory by an expired play-time limit
    const ProgramOptionsResult result = RunAndThen(Context(), [](CProgramOptions& dialog) {
        ClickIn(dialog, kIdAlwaysOnTop, false);
        PressIn(dialog, kIdOk);
    });
    EXPECT_TRUE(result.accepted);
    EXPECT_TRUE(result.alwaysOnTopChanged);
    EXPECT_FALSE(settings.AlwaysOnTop);
    EXPECT_TRUE(model.settingsChanged);
    Settings stored;
    LoadSettings(config, stored);
    EXPECT_EQ(settings, stored);

    // Confirming again without touching "Always on top" reports no change.
    const ProgramOptionsResult again =
        RunAndThen(Context(), [](CProgramOptions& dialog) { PressIn(dialog, kIdOk); });
    EXPECT_TRUE(again.accepted);
    EXPECT_FALSE(again.alwaysOnTopChanged);
}

TEST_F(OptionsDialogTest, ClosingTheWindowCancels) {
    settings.PlaySpeed = 12;
    const ProgramOptionsResult result = RunAndThen(Context(), [](CProgramOptions& dialog) {
        ClickIn(dialog, kIdAlwaysOnTop, false);
        dialog.Close();
    });
    EXPECT_FALSE(result.accepted);
    EXPECT_FALSE(result.alwaysOnTopChanged);
    EXPECT_TRUE(settings.AlwaysOnTop);
    EXPECT_EQ(settings.PlaySpeed, 3);  // the only correction the dialog makes in memory
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_FALSE(model.settingsChanged);
}

}  // namespace
}  // namespace vw::settings::options::testing
