// The options dialog: where the user changes the settings, and the only writer of the
// settings file.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/dialog.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/game_model.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "sound/sound_player.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxInitDialogEvent;
class wxRadioButton;
class wxScrollEvent;
class wxSlider;
class wxStaticBox;
class wxTextCtrl;

namespace vw::settings::options {

// What the dialog works on: the settings in memory, the settings file, the game model (told
// about a confirmed change) and the player for the sound test.
struct ProgramOptionsContext {
    Settings& settings;
    CConfig& config;
    engine::GameModel& model;
    sound::SoundPlayer& player;
    // A sound file without a full path that is not beside the settings file is found here.
    std::filesystem::path programDirectory;
};

// The 16 x 16 pictures of the sound buttons; stock pictures stand in for missing ones.
struct OptionsIcons {
    wxBitmapBundle testSound;
    wxBitmapBundle browseSound;
};

class CProgramOptions : public wxDialog {
  public:
    // Asks for a wave file, starting in the given directory; nothing when the user cancels.
    using FileChooser = std::function<std::optional<wxString>(const wxString& startDirectory)>;
    // Tells the user that something went wrong.
    using ErrorReporter = std::function<void(const wxString& message)>;

    CProgramOptions(wxWindow* parent, const ProgramOptionsContext& context,
                    const OptionsIcons& icons = {});

    // Replace the platform's file dialog and message box (the tests do).
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    void SetErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }

    // Sets up the slider, then shows the settings in memory. Runs when the dialog is shown.
    void OnInitDialog();
    // Copies the settings in memory into the controls; a stored speed out of range becomes
    // the fallback speed, in memory too.
    void LoadControls();
    // Shows the default settings without writing anything.
    void OnDefault();
    // The sound file and its buttons are usable only when the start-up sound is on.
    void OnSoundOnStartClicked();
    // The play-time list is usable only with "Always play again"; turning that off sets the
    // list to "Never Stop".
    void OnPlayAgainClicked();
    // Choosing a play time turns "Always play again" on.
    void OnPlayTimeChanged();
    // Plays the sound file shown, resolved against the program's directory.
    void OnTestSound();
    // Lets the user pick a wave file; its full path replaces the sound file text.
    void OnBrowseSound();
    // Shows the slider's position in the speed group's caption.
    void OnSpeedScroll();
    // Writes the settings shown to the file and closes with OK. A pay table that is not nine
    // non-negative whole numbers, or a file that cannot be written, is told to the user and
    // the dialog stays open, with nothing changed.
    void OnOK();
    // Closes without writing or changing anything.
    void OnCancel();

    // Writes every setting shown to the settings file in one replacement of it. Returns false
    // when the file could not be written (it is then as it was).
    bool SaveSettings();
    // The settings as the controls show them (highestrank from memory, useall from memory). The
    // pay table is the field's text as typed; OK refuses one that is not a pay table.
    Settings ShownSettings() const;

  private:
    void CreateControls(const OptionsIcons& icons);
    void BindEvents();
    void ShowSpeedLabel();
    void SetPlayAgain(bool checked);
    void ApplySoundEnabling();
    void Finish(int returnCode);
    wxString DefaultBrowseDirectory() const;
    // The file a SoundFile value names (settings::FindSoundFile).
    std::string SoundFilePath(const std::string& soundFile) const;
    std::optional<wxString> ChooseWithFileDialog(const wxString& startDirectory);

    ProgramOptionsContext context_;
    FileChooser chooseFile_;
    ErrorReporter reportError_;

    // "Always play again" as it was when last shown or handled, to see it being turned off.
    bool playAgainShown_ = true;
    // The sound file as read from memory and as the field first showed it, so that a file name
    // that is not valid UTF-8 is written back byte for byte when the user leaves it alone.
    std::string loadedSoundFile_;
    wxString loadedSoundText_;

    wxCheckBox* alwaysOnTop_ = nullptr;
    wxCheckBox* alwaysHint_ = nullptr;
    wxCheckBox* minimizeToTray_ = nullptr;
    wxCheckBox* alwaysPlayAgain_ = nullptr;
    wxChoice* playTime_ = nullptr;
    wxCheckBox* soundOnStart_ = nullptr;
    wxTextCtrl* soundFile_ = nullptr;
    wxButton* testSound_ = nullptr;
    wxButton* browseSound_ = nullptr;
    wxStaticBox* speedGroup_ = nullptr;
    wxSlider* playSpeed_ = nullptr;
    wxComboBox* bet_ = nullptr;
    wxComboBox* lines_ = nullptr;
    wxCheckBox* refillBucket_ = nullptr;
    wxCheckBox* lowerStakes_ = nullptr;
    wxRadioButton* useAll_ = nullptr;
    wxRadioButton* thirdOnly_ = nullptr;
    wxCheckBox* stockpileMode_ = nullptr;
    wxComboBox* stockpileRank_ = nullptr;
    wxChoice* strategy_ = nullptr;
    wxTextCtrl* payTable_ = nullptr;
};

}  // namespace vw::settings::options
