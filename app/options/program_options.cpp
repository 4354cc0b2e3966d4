/*
 * Builds the options dialog and moves values between its controls and the settings. The init event
 * loads the controls; ShownSettings goes the other way and builds a copy from what they show,
 * which the sound test, the file browser and saving use. OK checks the pay table, saves that copy
 * and flags the model as changed, while Cancel closes without saving. Controls that depend on a
 * check box are enabled by the same handlers after a click, a load or a reset.
 */
#include "app/options/program_options.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <span>
#include <system_error>

#include "app/options/option_ids.h"
#include "engine/pay_table.h"
#include "settings/settings_store.h"
#include "settings/sound_path.h"

namespace vw::settings::options {

namespace {

// A rectangle in dialog units: left, top, width, height.
struct DuRect {
    int left, top, width, height;
};

// FromUTF8 returns an empty string for invalid UTF-8, so an empty result from non-empty input
// means that the conversion failed. The single byte E9, for example, fails as UTF-8 and is then
// shown as "é".
wxString FromBytes(const std::string& text) {
    wxString converted = wxString::FromUTF8(text);
    // Not UTF-8: show the bytes as Latin-1 rather than nothing.
    if (converted.empty() && !text.empty())
        converted = wxString(text.c_str(), wxConvISO8859_1);
    return converted;
}

// This does not undo the Latin-1 fallback of FromBytes: a lone byte E9 shown as "é" comes back as
// the two bytes C3 A9. ShownSettings keeps the loaded bytes of the sound file for that reason.
std::string ToBytes(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.ToUTF8();
    return std::string(utf8.data(), utf8.length());
}

wxArrayString Entries(std::span<const std::string_view> entries) {
    wxArrayString list;
    // A string_view need not end in a null character, so the size is passed along with the data.
    for (std::string_view entry : entries)
        list.Add(wxString::FromUTF8(entry.data(), entry.size()));
    return list;
}

// Selects the entry, or nothing when the index is not one of the list's.
void SelectIndex(wxChoice* list, int index) {
    // The test for a negative index comes first, because the cast to unsigned would turn -1 into a
    // huge number.
    const bool valid = index >= 0 && static_cast<unsigned>(index) < list->GetCount();
    list->SetSelection(valid ? index : wxNOT_FOUND);
}

// The combo box is editable, so clearing the selection is not enough: its text is emptied too.
// ChangeValue does this without sending a text event.
void SelectIndex(wxComboBox* list, int index) {
    if (index >= 0 && static_cast<unsigned>(index) < list->GetCount()) {
        list->SetSelection(index);
    } else {
        list->SetSelection(wxNOT_FOUND);
        list->ChangeValue(wxString());
    }
}

// The index of the entry the box shows; -1 when its text (typed by the user) is none of them.
int ShownIndex(const wxComboBox* list) {
    const wxString text = list->GetValue();
    // The selection counts only while its entry still equals the text, since the user may have
    // typed over it. Otherwise the text is looked up with case respected: in the bet list a typed
    // "25" gives index 4, and "30" gives -1.
    const int selected = list->GetSelection();
    if (selected != wxNOT_FOUND && list->GetString(static_cast<unsigned>(selected)) == text)
        return selected;
    return list->FindString(text, true);
}

}  // namespace

CProgramOptions::CProgramOptions(wxWindow* parent, const ProgramOptionsContext& context,
                                 const OptionsIcons& icons)
    : context_(context) {
    Create(parent, wxID_ANY, "Program options", wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    // Dialog units are measured in the system's dialog font, so the layout grows with it.
    CreateControls(icons);
    SetClientSize(ConvertDialogToPixels(wxSize(214, 254)));
    // The buttons use the dialog's own ids 1 and 2 instead of wxID_OK and wxID_CANCEL, so
    // wxWidgets must be told which one accepts and which one the Escape key stands for.
    SetAffirmativeId(kIdOk);
    SetEscapeId(kIdCancel);
    BindEvents();
    // OnBrowseSound and OnOK reach their message and file boxes only through these two callables,
    // so both must be set before a button can be pressed.
    chooseFile_ = [this](const wxString& dir) { return ChooseWithFileDialog(dir); };
    reportError_ = [this](const wxString& message) {
        wxMessageBox(message, GetTitle(), wxOK | wxICON_ERROR, this);
    };
}

void CProgramOptions::CreateControls(const OptionsIcons& icons) {
    const auto pos = [this](DuRect r) { return ConvertDialogToPixels(wxPoint(r.left, r.top)); };
    const auto size = [this](DuRect r) { return ConvertDialogToPixels(wxSize(r.width, r.height)); };
    // Lists keep their natural height; the template's height is that of the opened list.
    const auto listSize = [this](DuRect r) {
        // Only the width is converted; wxDefaultCoord leaves the height to the toolkit. Of {139,
        // 31, 57, 60} the 57 is used and the 60 is not.
        return wxSize(ConvertDialogToPixels(wxSize(r.width, 0)).x, wxDefaultCoord);
    };
    const auto group = [&](int id, const char* caption, DuRect r) {
        return new wxStaticBox(this, id, caption, pos(r), size(r));
    };
    const auto label = [&](const char* caption, DuRect r) {
        return new wxStaticText(this, wxID_ANY, caption, pos(r), size(r));
    };
    // The toolkit draws check marks at a fixed size and cannot squeeze a caption: a check box
    // is never made smaller than its mark and caption need.
    const auto check = [&](int id, const char* caption, DuRect r) {
        auto* box = new wxCheckBox(this, id, caption, pos(r), size(r));
        wxSize fitting = box->GetSize();
        // IncTo raises width and height separately: a box of 100 by 15 pixels with a best size of
        // 90 by 20 becomes 100 by 20.
        fitting.IncTo(box->GetBestSize());
        box->SetSize(fitting);
        return box;
    };
    const auto combo = [&](int id, std::span<const std::string_view> entries, DuRect r) {
        // Without wxCB_READONLY the user can type text that is not in the list, which is why these
        // boxes are read through ShownIndex and not by their selection.
        return new wxComboBox(this, id, wxString(), pos(r), listSize(r), Entries(entries),
                              wxCB_DROPDOWN);
    };
    // The button's face is chosen in three steps: the icon passed in, else the toolkit's stock
    // picture, else a short text, so it is not left blank when no picture is available.
    const auto iconButton = [&](int id, const wxBitmapBundle& icon, const wxArtID& stock,
                                const char* fallbackLabel, const char* tip, DuRect r) {
        auto* button = new wxButton(this, id, wxString(), pos(r), size(r), wxBU_EXACTFIT);
        wxBitmapBundle picture =
            icon.IsOk() ? icon : wxArtProvider::GetBitmapBundle(stock, wxART_BUTTON, {16, 16});
        if (picture.IsOk())
            button->SetBitmap(picture);
        else
            button->SetLabel(fallbackLabel);
        button->SetToolTip(tip);
        return button;
    };

    // Controls and group boxes alike have the dialog as parent, so a group frames its controls by
    // position alone. The order of creation also sets the tab order.
    group(wxID_ANY, "General", {7, 7, 83, 43});
    alwaysOnTop_ = check(kIdAlwaysOnTop, "Always on top", {13, 16, 66, 10});
    alwaysHint_ = check(kIdAlwaysHint, "Always hint", {13, 27, 66, 10});
    minimizeToTray_ = check(kIdMinimizeToTray, "Minimize to tray", {13, 38, 71, 8});

    group(wxID_ANY, "Auto play", {93, 7, 112, 43});
    alwaysPlayAgain_ = check(kIdAlwaysPlayAgain, "Always play again", {99, 18, 79, 10});
    label("Play Time", {100, 33, 33, 10});
    playTime_ = new wxChoice(this, kIdPlayTime, pos({139, 31, 57, 60}), listSize({139, 31, 57, 60}),
                             Entries(kPlayTimeEntries));

    group(wxID_ANY, "Sound", {7, 52, 198, 39});
    soundOnStart_ = check(kIdSoundOnStart, "Play sound on startup", {18, 61, 88, 10});
    soundFile_ = new wxTextCtrl(this, kIdSoundFile, wxString(), pos({17, 74, 138, 12}),
                                size({17, 74, 138, 12}));
    testSound_ = iconButton(kIdTestSound, icons.testSound, wxART_GO_FORWARD, ">",
                            "Play the sound file", {162, 74, 15, 13});
    browseSound_ = iconButton(kIdBrowseSound, icons.browseSound, wxART_FILE_OPEN, "...",
                              "Choose a sound file", {182, 74, 15, 13});

    // The box is kept in a member because ShowSpeedLabel writes the current speed into its
    // caption.
    speedGroup_ = group(kIdSpeedGroup, "Play Speed", {7, 95, 198, 28});
    playSpeed_ = new wxSlider(this, kIdPlaySpeed, kSpeedFallback, kSpeedMin, kSpeedMax,
                              pos({37, 104, 140, 14}), size({37, 104, 140, 14}),
                              wxSL_HORIZONTAL | wxSL_AUTOTICKS | wxSL_BOTH);
    label("fast", {21, 108, 14, 8});
    label("slow", {177, 108, 14, 8});

    group(wxID_ANY, "Betting", {8, 128, 198, 37});
    label("Bet", {37, 145, 16, 8});
    bet_ = combo(kIdBet, kBetEntries, {56, 144, 48, 125});
    label("Tiki Boss", {145, 145, 33, 8})->Hide();
    lines_ = combo(kIdLines, kLinesEntries, {183, 144, 16, 131});
    lines_->Hide();

    // The hold strategy beside the bet, and below the play options the pay table it plays
    // for: places no other control uses, so nothing else moves.
    label("Strategy", {112, 145, 30, 8});
    // A wxChoice takes no typed text, so ShownSettings can use its selection index directly.
    strategy_ = new wxChoice(this, kIdStrategy, pos({142, 143, 58, 30}),
                             listSize({142, 143, 58, 30}), Entries(kStrategyEntries));
    strategy_->SetToolTip(
        "Rule table: the fixed list of hold rules. Best hold: the hold with the highest "
        "expected pay for the pay table below.");

    group(wxID_ANY, "Play options", {7, 169, 198, 42});
    refillBucket_ = check(kIdRefillBucket, "Refill bucket with free coins", {22, 182, 138, 10});
    lowerStakes_ =
        check(kIdLowerStakes, "Lower stakes to minimum, when out of coins", {22, 195, 157, 10});

    label("Pay table", {14, 215, 34, 8});
    payTable_ = new wxTextCtrl(this, kIdPayTable, wxString(), pos({50, 213, 150, 12}),
                               size({50, 213, 150, 12}));
    payTable_->SetToolTip(
        "Coins paid per coin bet, royal flush first: royal flush, straight flush, four of a kind, "
        "full house, flush, straight, three of a kind, two pair, jacks or better.");

    // Choices that are never shown, yet loaded, saved and reset like the others.
    group(wxID_ANY, "Halo options", {117, 59, 49, 9})->Hide();
    // Their template sizes are too small for their captions; as they are never seen, they get
    // the size their captions need, which keeps the toolkit from failing to lay them out.
    const auto hide = [](wxWindow* control) {
        control->SetSize(control->GetBestSize());
        control->Hide();
    };
    // wxRB_GROUP starts a new radio group and the next radio button joins it, so selecting one
    // clears the other. Keep the two creations in this order, with no other radio button between
    // them.
    useAll_ = new wxRadioButton(this, kIdHaloUseAll, "use all", pos({187, 60, 8, 8}), wxDefaultSize,
                                wxRB_GROUP);
    hide(useAll_);
    thirdOnly_ = new wxRadioButton(this, kIdHaloThirdOnly, "only use third halo (reserves 2)",
                                   pos({173, 60, 8, 8}));
    hide(thirdOnly_);
    group(wxID_ANY, "Play mode", {7, 213, 8, 9})->Hide();
    stockpileMode_ = check(kIdStockpileMode, "Stockpile mode", {32, 216, 8, 8});
    hide(stockpileMode_);
    label("Rank", {42, 216, 8, 8})->Hide();
    stockpileRank_ = combo(kIdStockpileRank, kStockpileRankEntries, {182, 213, 16, 48});
    stockpileRank_->Hide();

    auto* ok = new wxButton(this, kIdOk, "OK", pos({23, 228, 50, 14}), size({23, 228, 50, 14}));
    ok->SetDefault();
    new wxButton(this, kIdDefault, "Default", pos({83, 228, 50, 14}), size({83, 228, 50, 14}));
    new wxButton(this, kIdCancel, "Cancel", pos({143, 228, 50, 14}), size({143, 228, 50, 14}));
}

void CProgramOptions::BindEvents() {
    // wxWidgets sends this event when the dialog is about to be shown, so the controls take the
    // settings as they are then and not as they were at construction.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
    // The button handlers do not skip the event, so the dialog's built-in button handling does not
    // close it as well. OnOK relies on this to keep the dialog open when the pay table or the save
    // fails.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, kIdOk);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, kIdCancel);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnDefault(); }, kIdDefault);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnTestSound(); }, kIdTestSound);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowseSound(); }, kIdBrowseSound);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSoundOnStartClicked(); }, kIdSoundOnStart);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPlayAgainClicked(); }, kIdAlwaysPlayAgain);
    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { OnPlayTimeChanged(); }, kIdPlayTime);
    // Every kind of horizontal scroll refreshes the speed label, then gets its usual handling.
    for (const wxEventType type :
         {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
          wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
          wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED}) {
        // The loop variable is a plain wxEventType that carries no event class, so the tag tells
        // Bind which class the handler receives.
        Bind(wxEventTypeTag<wxScrollEvent>(type), [this](wxScrollEvent& event) {
            if (event.GetOrientation() == wxHORIZONTAL)
                OnSpeedScroll();
            event.Skip();
        });
    }
}

void CProgramOptions::OnInitDialog() {
    // The range is set before LoadControls, because a slider holds only values within its range.
    playSpeed_->SetRange(kSpeedMin, kSpeedMax);
    playSpeed_->SetTickFreq(1);
    LoadControls();
    alwaysOnTop_->SetFocus();
}

void CProgramOptions::LoadControls() {
    const Settings& s = context_.settings;
    alwaysHint_->SetValue(s.AlwaysHint);
    minimizeToTray_->SetValue(s.MinimizeToTray);
    alwaysOnTop_->SetValue(s.AlwaysOnTop);
    // SetPlayAgain also records the state in playAgainShown_, so the OnPlayAgainClicked call
    // further down sees no change from ticked to unticked. A stored play time of index 2 with the
    // box off therefore stays selected and is merely disabled.
    SetPlayAgain(s.AlwaysPlayAgain);
    SelectIndex(playTime_, s.PlayTime);
    soundOnStart_->SetValue(s.PlaySoundOnStart2);
    // Both the raw bytes and their displayed form are remembered, so that ShownSettings can tell
    // whether the user has changed the text.
    loadedSoundFile_ = s.SoundFile;
    loadedSoundText_ = FromBytes(s.SoundFile);
    soundFile_->ChangeValue(loadedSoundText_);
    SelectIndex(stockpileRank_, s.stockpilerank);
    stockpileMode_->SetValue(s.stockpile_mode);
    refillBucket_->SetValue(s.refillbucket);
    lowerStakes_->SetValue(s.lowerstakes);
    SelectIndex(lines_, s.lines);
    SelectIndex(bet_, s.betper);
    SelectIndex(strategy_, s.strategy);
    payTable_->ChangeValue(FromBytes(s.paytable));

    // The correction goes into context_.settings as well as the slider: a stored speed of 0 or 11
    // becomes 3 in both.
    if (context_.settings.PlaySpeed < kSpeedMin || context_.settings.PlaySpeed > kSpeedMax)
        context_.settings.PlaySpeed = kSpeedFallback;
    playSpeed_->SetValue(context_.settings.PlaySpeed);
    ShowSpeedLabel();

    // Setting a check box from code sends no click event, so the handlers are called here to bring
    // the dependent controls into line.
    OnSoundOnStartClicked();
    OnPlayAgainClicked();
    (s.useall ? useAll_ : thirdOnly_)->SetValue(true);
}

// Only the controls change here. The default values reach the settings file if the user then
// presses OK, and Cancel drops them.
void CProgramOptions::OnDefault() {
    const Settings defaults;
    alwaysHint_->SetValue(defaults.AlwaysHint);
    minimizeToTray_->SetValue(defaults.MinimizeToTray);
    alwaysOnTop_->SetValue(defaults.AlwaysOnTop);
    SetPlayAgain(defaults.AlwaysPlayAgain);
    SelectIndex(playTime_, defaults.PlayTime);
    soundOnStart_->SetValue(defaults.PlaySoundOnStart2);
    soundFile_->ChangeValue(FromBytes(defaults.SoundFile));
    SelectIndex(stockpileRank_, defaults.stockpilerank);
    stockpileMode_->SetValue(defaults.stockpile_mode);
    refillBucket_->SetValue(defaults.refillbucket);
    lowerStakes_->SetValue(defaults.lowerstakes);
    playSpeed_->SetValue(defaults.PlaySpeed);
    SelectIndex(lines_, defaults.lines);
    SelectIndex(bet_, defaults.betper);
    SelectIndex(strategy_, defaults.strategy);
    payTable_->ChangeValue(FromBytes(defaults.paytable));
    ShowSpeedLabel();
    OnSoundOnStartClicked();
    OnPlayAgainClicked();
    useAll_->SetValue(true);
}

void CProgramOptions::OnSoundOnStartClicked() {
    ApplySoundEnabling();
}

void CProgramOptions::ApplySoundEnabling() {
    const bool on = soundOnStart_->GetValue();
    soundFile_->Enable(on);
    testSound_->Enable(on);
    browseSound_->Enable(on);
}

// playAgainShown_ still holds the state before the click, so the limit is reset only on the step
// from ticked to unticked. With "4 hour" (index 2) chosen, unticking selects index 6 and disables
// the list; ticking again enables it but leaves "Never Stop" selected.
void CProgramOptions::OnPlayAgainClicked() {
    const bool wasChecked = playAgainShown_;
    const bool checked = alwaysPlayAgain_->GetValue();
    playAgainShown_ = checked;
    playTime_->Enable(checked);
    // A play-time limit only goes together with "Always play again".
    if (wasChecked && !checked)
        playTime_->SetSelection(kPlayTimeNeverStop);
}

// The tick is set through SetPlayAgain so that a later untick is recognised as a change and resets
// the play time.
void CProgramOptions::OnPlayTimeChanged() {
    SetPlayAgain(true);
    playTime_->Enable(true);
}

// The box and playAgainShown_ must change together. Setting the box alone would make the next
// OnPlayAgainClicked compare against an outdated state.
void CProgramOptions::SetPlayAgain(bool checked) {
    alwaysPlayAgain_->SetValue(checked);
    playAgainShown_ = checked;
}

void CProgramOptions::OnTestSound() {
    // The name comes from the controls, so a file can be heard before it is saved. An empty name
    // plays nothing.
    const std::string file = ShownSettings().SoundFile;
    if (file.empty())
        return;
    context_.player.Play(SoundFilePath(file));
}

void CProgramOptions::OnBrowseSound() {
    // A cancelled file box returns no value and leaves the text as it was. A chosen path only
    // replaces the text; it is saved with the rest on OK.
    const std::optional<wxString> chosen = chooseFile_(DefaultBrowseDirectory());
    if (chosen)
        soundFile_->ChangeValue(*chosen);
}

std::string CProgramOptions::SoundFilePath(const std::string& soundFile) const {
    return FindSoundFile(context_.config.Folder(), context_.programDirectory, soundFile);
}

// Browsing starts in the folder of the sound file now shown, if that folder exists, and otherwise
// in the program's directory.
wxString CProgramOptions::DefaultBrowseDirectory() const {
    const std::string file = ShownSettings().SoundFile;
    if (file.empty())
        return FromBytes(context_.programDirectory.string());
    const std::filesystem::path resolved = SoundFilePath(file);
    // With an error code, is_directory reports a path it cannot examine as false instead of
    // throwing, and the fallback below applies.
    std::error_code ec;
    if (std::filesystem::is_directory(resolved.parent_path(), ec))
        return FromBytes(resolved.parent_path().string());
    return FromBytes(context_.programDirectory.string());
}

std::optional<wxString> CProgramOptions::ChooseWithFileDialog(const wxString& startDirectory) {
    // Several spellings of the extension are listed because file patterns can be case sensitive; a
    // file spelled differently is still found under "All files".
    wxFileDialog dialog(this, "Choose a sound file", startDirectory, wxString(),
                        "Wave files (*.wav)|*.wav;*.WAV;*.Wav|All files|*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetPath();
}

void CProgramOptions::OnSpeedScroll() {
    ShowSpeedLabel();
}

void CProgramOptions::ShowSpeedLabel() {
    speedGroup_->SetLabel(wxString::Format("Play Speed        %d  ", playSpeed_->GetValue()));
}

// Starting from a copy of the current settings keeps the values that have no control read here.
// One of them is `useall`: the radio buttons are not consulted, and OnOK puts their state into
// context_.settings before it saves.
Settings CProgramOptions::ShownSettings() const {
    Settings s = context_.settings;
    s.PlaySpeed = playSpeed_->GetValue();
    s.AlwaysHint = alwaysHint_->GetValue();
    s.MinimizeToTray = minimizeToTray_->GetValue();
    s.AlwaysOnTop = alwaysOnTop_->GetValue();
    s.AlwaysPlayAgain = alwaysPlayAgain_->GetValue();
    s.PlayTime = playTime_->GetSelection();
    s.PlaySoundOnStart2 = soundOnStart_->GetValue();
    const wxString soundText = soundFile_->GetValue();
    // Unchanged text gives back the loaded bytes exactly, even where they were not valid UTF-8 and
    // were shown as Latin-1. Edited text is stored as UTF-8.
    s.SoundFile = soundText == loadedSoundText_ ? loadedSoundFile_ : ToBytes(soundText);
    // Text that matches no entry is read as -1, which SelectIndex shows as an empty box.
    s.stockpilerank = ShownIndex(stockpileRank_);
    s.stockpile_mode = stockpileMode_->GetValue();
    s.refillbucket = refillBucket_->GetValue();
    s.lowerstakes = lowerStakes_->GetValue();
    s.lines = ShownIndex(lines_);
    s.betper = ShownIndex(bet_);
    s.strategy = strategy_->GetSelection();
    // Text that cannot be parsed stays as typed, so that OnOK can parse it again and refuse it.
    s.paytable = ToBytes(payTable_->GetValue());
    // A usable pay table is written the way the settings hold it.
    if (const std::optional<engine::PayTable> pays = engine::ParsePayTable(s.paytable))
        s.paytable = engine::FormatPayTable(*pays);
    return s;
}

// The shown values are saved from a temporary copy; context_.settings is not assigned here.
bool CProgramOptions::SaveSettings() {
    return settings::SaveSettings(context_.config, ShownSettings());
}

void CProgramOptions::OnOK() {
    // The pay table is checked before anything is changed, so a refusal leaves nothing to undo.
    // The focus and selection then let the user type a replacement at once.
    if (!engine::ParsePayTable(ShownSettings().paytable)) {
        reportError_(
            "The pay table must be nine whole numbers of 0 or more, separated by commas: the "
            "coins paid per coin bet from the royal flush down to jacks or better, for example "
            "250,50,25,9,6,4,3,2,1.\n\nNothing was saved.");
        payTable_->SetFocus();
        payTable_->SelectAll();
        return;
    }
    // ShownSettings copies `useall` from context_.settings, so the new choice has to be there
    // before the save. The old value is kept so that a failed save can put it back.
    const bool previousUseAll = context_.settings.useall;
    context_.settings.useall = useAll_->GetValue();
    // After a failed save the dialog stays open with the user's entries, and the model is not told
    // of a change.
    if (!SaveSettings()) {
        context_.settings.useall = previousUseAll;
        reportError_("The settings could not be saved, so nothing was changed.\n\n" +
                     FromBytes(context_.config.LastError()));
        return;
    }
    // The decision service makes a fresh decision on its next request.
    context_.model.settingsChanged = true;
    Finish(wxID_OK);
}

void CProgramOptions::OnCancel() {
    Finish(wxID_CANCEL);
}

// EndModal is valid only while a modal loop is running. Shown modeless, the dialog stores the
// code, where GetReturnCode finds it, and hides itself without being destroyed.
void CProgramOptions::Finish(int returnCode) {
    if (IsModal()) {
        EndModal(returnCode);
    } else {
        SetReturnCode(returnCode);
        Hide();
    }
}

}  // namespace vw::settings::options
