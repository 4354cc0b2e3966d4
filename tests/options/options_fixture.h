// A fresh options dialog over fresh settings, a settings file in a temporary directory, a
// fresh game model and a player that only records, plus helpers that drive the controls the
// way a user's clicks do: by changing a control and sending its event.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "app/options/option_ids.h"
#include "app/options/program_options.h"
#include "engine/game_model.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "sound/sound_player.h"
#include "tests/settings/temp_dir.h"

namespace vw::settings::options::testing {

// Runs the real options dialog without a person at it. A test calls Open, changes controls through
// the helpers, then looks at the settings, the settings file, the recorded sounds or the collected
// error messages, all of which are plain members of the fixture. A test may fill those members
// before Open, and may call Open again to see a new dialog over the same state. The dialog is
// closed in TearDown, while the members its callbacks use are still alive.
class RecordingPlayer : public sound::SoundPlayer {
  public:
    void Play(const std::filesystem::path& file) override { played.push_back(file.string()); }
    void Stop() override {}
    std::vector<std::string> played;
};

// Needs a running wxApp. Several rounds are made because handling one event can queue others, and
// windows waiting for deletion are freed only in idle processing. Yield(true) returns quietly if a
// yield is already under way.
inline void ProcessPending() {
    for (int i = 0; i < 5; ++i) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
    }
}

class OptionsDialogTest : public ::testing::Test {
  protected:
    void TearDown() override { CloseDialog(); }

    // Shows the dialog (not modally) over the settings in memory.
    CProgramOptions& Open() {
        // At most one dialog exists at a time; without this a second Open would lose the pointer
        // to the first.
        CloseDialog();
        dialog_ = new CProgramOptions(nullptr, Context());
        // The callbacks read and write the fixture when they are called, so chosenFile can still
        // be set after Open.
        dialog_->SetFileChooser([this](const wxString&) { return chosenFile; });
        dialog_->SetErrorReporter([this](const wxString& m) { errors.push_back(m.ToStdString()); });
        dialog_->Show();
        ProcessPending();
        return *dialog_;
    }
    void CloseDialog() {
        if (dialog_ != nullptr) {
            // Destroy only schedules the deletion of a top-level window. The pointer is cleared at
            // once, and the event rounds that follow let the deletion happen.
            dialog_->Destroy();
            dialog_ = nullptr;
            ProcessPending();
        }
    }
    // Valid only after Open and before CloseDialog; the pointer is null otherwise.
    CProgramOptions& Dialog() const { return *dialog_; }
    ProgramOptionsContext Context() { return {settings, config, model, player, "/opt/velloway"}; }

    template <typename T>
    T* Get(int id) const {
        // The cast gives null both for a missing id and for a control of another type, so either
        // one fails with the id in the message.
        T* control = dynamic_cast<T*>(dialog_->FindWindow(id));
        EXPECT_NE(control, nullptr) << "no control " << id;
        return control;
    }
    wxCheckBox* Box(int id) const { return Get<wxCheckBox>(id); }
    wxComboBox* Combo(int id) const { return Get<wxComboBox>(id); }
    wxChoice* PlayTime() const { return Get<wxChoice>(kIdPlayTime); }
    wxSlider* Slider() const { return Get<wxSlider>(kIdPlaySpeed); }
    wxString SpeedLabel() const { return Get<wxStaticBox>(kIdSpeedGroup)->GetLabel(); }
    wxString SoundText() const { return Get<wxTextCtrl>(kIdSoundFile)->GetValue(); }
    wxString PayTableText() const { return Get<wxTextCtrl>(kIdPayTable)->GetValue(); }

    // A click on a check box: its state flips, then the dialog hears of it.
    void Click(int id, bool checked) {
        wxCheckBox* box = Box(id);
        // SetValue on a check box sends no event, so one is built by hand. The control changes
        // first, so that a handler sees the new state whether it asks the box or the event.
        box->SetValue(checked);
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetEventObject(box);
        event.SetInt(checked ? 1 : 0);
        box->ProcessWindowEvent(event);
    }
    void Press(int id) {
        wxButton* button = Get<wxButton>(id);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }
    void ChoosePlayTime(int index) {
        PlayTime()->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, kIdPlayTime);
        event.SetEventObject(PlayTime());
        event.SetInt(index);
        PlayTime()->ProcessWindowEvent(event);
    }
    void ChooseStrategy(int index) {
        wxChoice* list = Get<wxChoice>(kIdStrategy);
        list->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, kIdStrategy);
        event.SetEventObject(list);
        event.SetInt(index);
        list->ProcessWindowEvent(event);
    }
    // The default type stands for a drag in progress; another scroll event type can be passed for
    // other movements of the thumb.
    void DragSlider(int position, wxEventType type = wxEVT_SCROLL_THUMBTRACK) {
        Slider()->SetValue(position);
        wxScrollEvent event(type, kIdPlaySpeed, position, wxHORIZONTAL);
        event.SetEventObject(Slider());
        Slider()->ProcessWindowEvent(event);
    }
    void Type(int id, const wxString& text) { Combo(id)->SetValue(text); }

    std::filesystem::path File() const { return config.Path(); }
    // Reads the disk, not the settings in memory, so it shows what has really been written.
    std::string FileText() const { return settings::testing::ReadFile(File()); }

    settings::testing::TempDir dir;
    Settings settings;
    // Must stay declared after dir, whose path it is built from; members are also destroyed in
    // reverse, so the folder outlives it.
    CConfig config{dir.path() / "Brennick.ini"};
    engine::GameModel model;
    RecordingPlayer player;
    std::optional<wxString> chosenFile;
    std::vector<std::string> errors;

  private:
    // A plain pointer because wxWidgets frees the window itself after Destroy; null means no
    // dialog is open.
    CProgramOptions* dialog_ = nullptr;
};

}  // namespace vw::settings::options::testing
