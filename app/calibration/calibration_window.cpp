/*
 * Builds and runs the calibration window, a frame with one page that walks through the shot kinds
 * and a second that shows the result and saves it. The state of the calibration lives in session_:
 * the button handlers change it, then ShowStep or ShowSummary fills the controls from it. A
 * capture runs in two halves, Capture bringing the game's window forward and starting a timer, and
 * TakeCapture taking the picture when the timer fires and handing it to the session. Next turns
 * the typed fields into a label for the session to accept, and ShowSummary calibrates the
 * confirmed shots, which has to succeed before Save does anything.
 */
#include "app/calibration/calibration_window.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <utility>

#include "app/calibration/current_set.h"
#include "app/calibration/game_window_capture.h"
#include "app/calibration/hand_entry.h"
#include "app/calibration/kind_schematic.h"
#include "app/calibration/outcome_text.h"
#include "app/calibration/shot_preview.h"
#include "calibration/set_writer.h"
#include "platform/native_window.h"
#include "ui/wx_convert.h"

namespace vw::app {
namespace {

// Besides the preview, this width also sets the width of the status line and where its text wraps,
// so the two stay aligned.
const wxSize kPreviewBox(640, 480);
const wxSize kSchematicSize(240, 180);

// The bytes are decoded as UTF-8 whatever the system's own encoding is. wxString::FromUTF8 gives
// an empty string for bytes that are not valid UTF-8.
wxString Text(const std::string& text) {
    return wxString::FromUTF8(text);
}

// The drawing is scaled to exactly kSchematicSize, without regard to its own proportions. Box
// averaging blends the source pixels, so thin lines fade when it shrinks instead of dropping out.
wxBitmap SchematicOf(calibration::ShotKind kind) {
    wxImage image = ui::ToWxImage(KindSchematic(kind));
    image.Rescale(kSchematicSize.GetWidth(), kSchematicSize.GetHeight(),
                  wxIMAGE_QUALITY_BOX_AVERAGE);
    return wxBitmap(image, 24);
}

}  // namespace

// The order matters here. Both pages must exist before ShowStep, which writes to the controls they
// create, and the steps page is added first because the rest of the code selects the pages by
// index: 0 for the steps, 1 for the summary.
CCalibrationWnd::CCalibrationWnd(wxWindow* parent, CalibrationWindowParts parts)
    : wxFrame(parent, wxID_ANY, kCalibrationTitle, wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT),
      parts_(std::move(parts)) {
    auto* root = new wxPanel(this);
    book_ = new wxSimplebook(root);
    book_->AddPage(MakeStepsPage(book_), "steps");
    book_->AddPage(MakeSummaryPage(book_), "summary");
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(book_, 1, wxEXPAND);
    root->SetSizer(column);
    // The sizer belongs to the panel but the hints go to the frame: the frame is fitted to the
    // smallest size that shows the content and cannot be made smaller than that.
    column->SetSizeHints(this);

    // The timer's event arrives through the event loop, so TakeCapture runs after Capture has
    // returned and the windows have had a chance to repaint.
    captureTimer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { TakeCapture(); });
    ShowStep();
}

// The timer's handler holds a pointer to this window, so a capture still pending when the window
// closes must not fire into it.
CCalibrationWnd::~CCalibrationWnd() {
    captureTimer_.Stop();
}

// Creates the controls of the steps page and lays them out, but leaves the changing texts empty:
// ShowStep fills them for each step. The controls are owned by their parent windows, so the member
// pointers stay valid as long as the frame does and are not deleted here.
wxPanel* CCalibrationWnd::MakeStepsPage(wxSimplebook* book) {
    auto* page = new wxPanel(book);

    stepTitle_ = new wxStaticText(page, wxID_ANY, "");
    stepTitle_->SetFont(stepTitle_->GetFont().Bold().Larger());
    instruction_ = new wxStaticText(page, wxID_ANY, "", wxDefaultPosition,
                                    wxSize(kSchematicSize.GetWidth(), -1));
    schematic_ =
        new wxStaticBitmap(page, wxID_ANY, wxNullBitmap, wxDefaultPosition, kSchematicSize);
    auto* schematicCaption =
        new wxStaticText(page, wxID_ANY, "Where the game's parts are, in its classic look.",
                         wxDefaultPosition, wxSize(kSchematicSize.GetWidth(), -1));
    schematicCaption->Wrap(kSchematicSize.GetWidth());
    auto* markHelp = new wxStaticText(
        page, wxID_ANY,
        "Capture brings the game's window to the front and takes its picture. In the first "
        "shot, click the top-left corner of the game; it is found by itself in the others.",
        wxDefaultPosition, wxSize(kSchematicSize.GetWidth(), -1));
    markHelp->Wrap(kSchematicSize.GetWidth());

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(stepTitle_, 0, wxBOTTOM, 8);
    left->Add(instruction_, 0, wxBOTTOM, 10);
    left->Add(schematic_, 0, wxBOTTOM, 2);
    left->Add(schematicCaption, 0, wxBOTTOM, 10);
    left->Add(markHelp, 0);

    preview_ = new ShotPreview(page, kPreviewBox);
    // The preview reports the click in the shot's own pixels, not in those of the scaled picture
    // on the screen, which is what MarkCorner expects.
    preview_->OnShotClick([this](Point p) { MarkAt(p); });

    // What the hand shots show, as the user confirms it.
    handFields_ = new wxPanel(page);
    cards_ = new wxTextCtrl(handFields_, wxID_ANY, "", wxDefaultPosition, wxSize(180, -1));
    cards_->SetHint("AS TH QD 7C 2S");
    auto* heldRow = new wxBoxSizer(wxHORIZONTAL);
    // Box i stands for card i of the label but is captioned i + 1, so the box captioned 1 is
    // held[0] and the one captioned 5 is held[4].
    for (size_t i = 0; i < 5; ++i) {
        held_[i] =
            new wxCheckBox(handFields_, wxID_ANY, wxString::Format("%d", static_cast<int>(i + 1)));
        heldRow->Add(held_[i], 0, wxRIGHT, 6);
    }
    bet_ = new wxTextCtrl(handFields_, wxID_ANY, "", wxDefaultPosition, wxSize(80, -1));
    coins_ = new wxTextCtrl(handFields_, wxID_ANY, "", wxDefaultPosition, wxSize(100, -1));
    refill_ = new wxCheckBox(handFields_, wxID_ANY, "The free-coins button shows");
    lowStakes_ = new wxCheckBox(handFields_, wxID_ANY, "The low-stakes sign shows");
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 4));
    // The captions are children of handFields_, not of the page, so hiding that panel on steps
    // without a hand hides them along with the fields.
    const auto label = [this](const char* text) {
        return new wxStaticText(handFields_, wxID_ANY, text);
    };
    grid->Add(label("Cards, left to right:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(cards_);
    grid->Add(label("Held cards:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(heldRow);
    grid->Add(label("Bet:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(bet_);
    grid->Add(label("Coins:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(coins_);
    auto* fields = new wxBoxSizer(wxHORIZONTAL);
    fields->Add(grid, 0, wxRIGHT, 16);
    auto* flags = new wxBoxSizer(wxVERTICAL);
    flags->Add(refill_, 0, wxBOTTOM, 4);
    flags->Add(lowStakes_);
    fields->Add(flags);
    handFields_->SetSizer(fields);

    // Room for a few lines, so that a long message does not push the fields out of the window.
    status_ = new wxStaticText(page, wxID_ANY, "", wxDefaultPosition,
                               wxSize(kPreviewBox.GetWidth(), 4 * page->GetCharHeight()));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(preview_, 0, wxBOTTOM, 6);
    right->Add(status_, 0, wxEXPAND | wxBOTTOM, 6);
    // The hand fields keep their place on the other steps, so the window keeps its size.
    right->Add(handFields_, 0, wxEXPAND | wxRESERVE_SPACE_EVEN_IF_HIDDEN);

    back_ = new wxButton(page, wxID_ANY, "Back");
    capture_ = new wxButton(page, wxID_ANY, "Capture");
    skip_ = new wxButton(page, wxID_ANY, "Skip");
    next_ = new wxButton(page, wxID_ANY, "Next");
    finish_ = new wxButton(page, wxID_ANY, "Finish");
    back_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Back(); });
    capture_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Capture(); });
    skip_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Skip(); });
    next_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Next(); });
    finish_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(); });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(back_, 0, wxRIGHT, 8);
    // The stretching space keeps Back at the left edge and pushes the other buttons to the right.
    buttons->AddStretchSpacer();
    buttons->Add(capture_, 0, wxRIGHT, 8);
    buttons->Add(skip_, 0, wxRIGHT, 8);
    buttons->Add(next_, 0, wxRIGHT, 8);
    buttons->Add(finish_);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(left, 0, wxRIGHT, 12);
    top->Add(right, 1, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 1, wxEXPAND | wxALL, 10);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    page->SetSizer(column);
    return page;
}

// Creates the summary's controls empty. ShowSummary fills them on each visit, and it must run
// before the Save and Keep shots buttons have the right state.
wxPanel* CCalibrationWnd::MakeSummaryPage(wxSimplebook* book) {
    auto* page = new wxPanel(book);
    auto* title = new wxStaticText(page, wxID_ANY, "Summary");
    title->SetFont(title->GetFont().Bold().Larger());
    verdict_ = new wxStaticText(page, wxID_ANY, "", wxDefaultPosition, wxSize(860, -1));
    findings_ = new wxTextCtrl(page, wxID_ANY, "", wxDefaultPosition, wxSize(860, 170),
                               wxTE_MULTILINE | wxTE_READONLY);
    checks_ = new wxListCtrl(page, wxID_ANY, wxDefaultPosition, wxSize(860, 260),
                             wxLC_REPORT | wxLC_SINGLE_SEL);
    // The order of the columns is fixed by ShowSummary, which fills them by number: 0 is the shot,
    // 1 the check, 2 the score, 3 the limit, 4 the result and 5 the detail. A column added in
    // between shifts the ones after it.
    checks_->AppendColumn("Shot", wxLIST_FORMAT_LEFT, 120);
    checks_->AppendColumn("Check", wxLIST_FORMAT_LEFT, 230);
    checks_->AppendColumn("Score", wxLIST_FORMAT_RIGHT, 60);
    checks_->AppendColumn("Limit", wxLIST_FORMAT_RIGHT, 60);
    checks_->AppendColumn("Result", wxLIST_FORMAT_LEFT, 100);
    checks_->AppendColumn("Detail", wxLIST_FORMAT_LEFT, 270);

    look_ = new wxTextCtrl(page, wxID_ANY, "", wxDefaultPosition, wxSize(240, -1));
    auto* lookRow = new wxBoxSizer(wxHORIZONTAL);
    lookRow->Add(new wxStaticText(page, wxID_ANY, "Name of this look (optional):"), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    lookRow->Add(look_);

    saveStatus_ = new wxStaticText(page, wxID_ANY, "", wxDefaultPosition, wxSize(860, -1));
    summaryBack_ = new wxButton(page, wxID_ANY, "Back");
    save_ = new wxButton(page, wxID_ANY, "Save");
    keepShots_ = new wxButton(page, wxID_ANY, "Keep shots...");
    auto* close = new wxButton(page, wxID_ANY, "Close");
    // Once every kind is answered, Step() equals StepCount(), which is no step to show, so the
    // last one is opened: with N kinds, Step() is N and step N - 1 is shown. After an early Finish
    // the session still stands on a real step, and that one is shown again.
    summaryBack_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        session_.GoTo(session_.AllAnswered() ? CalibrationSession::StepCount() - 1
                                             : session_.Step());
        book_->SetSelection(0);
        ShowStep();
    });
    save_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Save(); });
    keepShots_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { KeepShots(); });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(summaryBack_);
    buttons->AddStretchSpacer();
    buttons->Add(keepShots_, 0, wxRIGHT, 8);
    buttons->Add(save_, 0, wxRIGHT, 8);
    buttons->Add(close);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(title, 0, wxALL, 10);
    column->Add(verdict_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    column->Add(findings_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    column->Add(checks_, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    column->Add(lookRow, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    column->Add(saveStatus_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    page->SetSizer(column);
    return page;
}

// --- the steps ----------------------------------------------------------------------------------

void CCalibrationWnd::ShowStep(bool propose) {
    // Fills the page from the session's current step. A caller passes propose as false when the
    // hand fields must keep what the user typed, as after a failed capture or a corrected mark.
    const calibration::ShotKindInfo& kind = session_.Kind();
    // Steps count from 0 in the session and from 1 in the title, so the first reads "Step 1 of
    // ...".
    stepTitle_->SetLabel(wxString::Format("Step %d of %d: ", static_cast<int>(session_.Step() + 1),
                                          static_cast<int>(CalibrationSession::StepCount())) +
                         Text(std::string(kind.title)));
    instruction_->SetLabel(Text(std::string(kind.instruction)));
    instruction_->Wrap(kSchematicSize.GetWidth());
    schematic_->SetBitmap(SchematicOf(kind.kind));

    const Bitmap* picture = session_.Picture();
    // Without a picture the preview gets an empty bitmap, together with the text that tells the
    // user how to get one.
    preview_->SetShot(picture != nullptr ? *picture : Bitmap(),
                      "Bring up this screen in the game, then press Capture.");
    // The corner may be asked for only when the shot is placed, and the outline is drawn after
    // SetShot so that it belongs to the picture now shown.
    if (session_.Placement() == ShotPlacement::Placed)
        preview_->Outline(session_.GameCorner());

    handFields_->Show(kind.board);
    if (propose)
        ShowProposal();
    // The buttons follow from the session's state each time, which also undoes the disabling done
    // by Capture. Next needs a placed shot; a kind that cannot be captured is passed with Skip.
    back_->Enable(session_.Step() > 0);
    capture_->Enable(!Capturing());
    next_->Enable(session_.Placement() == ShotPlacement::Placed);

    switch (session_.Placement()) {
        case ShotPlacement::NoShot:
            SetStatus(
                "Bring up this screen in the game, then press Capture (or Skip if the "
                "game does not show it now).",
                false);
            break;
        case ShotPlacement::NeedsMark:
            SetStatus("Click the top-left corner of the game area in the shot.", false);
            break;
        case ShotPlacement::NotFound:
            SetStatus(Text("The game was not found in this shot: " + session_.PlacementProblem() +
                           " Capture again with the whole game showing, or click the top-left "
                           "corner of the game in the shot."),
                      true);
            break;
        case ShotPlacement::Placed:
            SetStatus(kind.board ? "The game was found (outlined in red). Check the cards, held "
                                   "cards, bet and coins below against the shot, correct them, "
                                   "then press Next."
                                 : "The game was found (outlined in red). Press Next to keep "
                                   "this shot.",
                      false);
            break;
    }
    // The new texts may take a different number of lines once wrapped, so the page is laid out
    // again.
    book_->GetPage(0)->Layout();
}

void CCalibrationWnd::ShowProposal() {
    // Overwrites all the hand fields, so whatever was typed and not accepted is lost. Steps
    // without a hand leave the hidden fields alone, and LabelFromFields ignores them there.
    const calibration::ShotKindInfo& kind = session_.Kind();
    if (!kind.board)
        return;
    // Stays blank when nothing was confirmed and the shot is not placed, which clears the values
    // left from the step before. Only a placed or confirmed shot is worth asking the session
    // about, and that is also when the current set is first loaded.
    calibration::ShotLabel label;
    if (session_.Confirmed() != nullptr || session_.Placement() == ShotPlacement::Placed)
        label = session_.Proposal(CurrentSet());
    // Only what was read whole is proposed; the rest is left for the user to type.
    const bool cardsRead =
        label.cards.size() == 5 && FormatCards(label.cards).find('?') == std::string::npos;
    // One unread card leaves the whole field empty: with four cards read and a "?" in the fifth,
    // nothing is proposed instead of a hand the user might accept half finished. ChangeValue,
    // unlike SetValue, sends no text event.
    cards_->ChangeValue(cardsRead ? Text(FormatCards(label.cards)) : wxString());
    for (size_t i = 0; i < 5; ++i)
        held_[i]->SetValue(label.held[i]);
    // Cards are held only before the draw.
    for (wxCheckBox* held : held_)
        held->Enable(kind.kind == calibration::ShotKind::HandDealt);
    // A number that was not read leaves its field empty, which keeps it apart from a real 0.
    bet_->ChangeValue(label.bet ? wxString::Format("%d", *label.bet) : wxString());
    coins_->ChangeValue(label.coins ? wxString::Format("%d", *label.coins) : wxString());
    refill_->SetValue(label.refill);
    lowStakes_->SetValue(label.lowStakes);
}

// Loads the set on first use and keeps it for the later steps. Save drops it, so the returned
// reference must not be kept across a save.
const calibration::CalibratedSet& CCalibrationWnd::CurrentSet() {
    if (!currentSet_)
        currentSet_ = CurrentTemplateSet(parts_.templateFolder);
    return *currentSet_;
}

// The text is kept separately because Wrap puts line breaks into the label itself; StatusText
// therefore returns the message as it was given. Wrap works on the label already set, so it has to
// come after SetLabel.
void CCalibrationWnd::SetStatus(const wxString& text, bool error) {
    statusText_ = text;
    status_->SetForegroundColour(error ? wxColour(200, 0, 0) : GetForegroundColour());
    status_->SetLabel(text);
    status_->Wrap(kPreviewBox.GetWidth());
}

wxString CCalibrationWnd::StatusText() const {
    return statusText_;
}

// First half of a capture. It does nothing while another is pending or once every kind is
// answered, since there is then no step to receive the picture.
void CCalibrationWnd::Capture() {
    if (Capturing() || session_.AllAnswered())
        return;
    // A copy, so that this window's id is added for this call alone and does not pile up in parts_
    // with each capture.
    std::vector<WindowId> own = parts_.ownWindows;
    own.push_back(platform::NativeWindowId(GetHandle()));
    // The callback is optional. Without it no window is suggested, and the choice is left to
    // ChooseGameWindow.
    const WindowId chosen = parts_.gameScreenWindow ? parts_.gameScreenWindow() : kNoWindow;
    captureWindow_ = ChooseGameWindow(parts_.desktop, chosen, own);
    // Returns before any button is disabled or the timer started, so the user can simply press
    // Capture again.
    if (captureWindow_ == kNoWindow) {
        SetStatus(kNoGameWindowText, true);
        return;
    }
    // The picture is taken once the game's window has had a moment to draw itself in front.
    parts_.desktop.BringToFront(captureWindow_);
    // These two are turned on again by ShowStep once TakeCapture has run. The other handlers that
    // change the step check Capturing() themselves, so the picture cannot land on a different step
    // from the one it was taken for.
    capture_->Disable();
    next_->Disable();
    SetStatus("Capturing the game's window...", false);
    captureTimer_.StartOnce(captureDelayMs_);
}

// Second half of a capture, run by the timer. The picture is taken before this window comes back
// to the front, because it could otherwise cover the game.
void CCalibrationWnd::TakeCapture() {
    Bitmap picture = CaptureWindow(parts_.desktop, captureWindow_);
    parts_.desktop.BringToFront(platform::NativeWindowId(GetHandle()));
    Raise();
    // The session is not touched, so an earlier shot of this step and the typed fields survive.
    // ShowStep comes first because it sets a status of its own, which would replace the error.
    if (picture.Empty()) {
        ShowStep(false);
        SetStatus(
            "The game's window went away before its picture was taken. Press Capture "
            "again.",
            true);
        return;
    }
    // The new picture drops what was confirmed for the old one, so ShowStep makes a fresh
    // proposal.
    session_.TakeShot(std::move(picture));
    ShowStep();
}

// Whether the shot was placed is read before MarkCorner, which changes it.
void CCalibrationWnd::MarkAt(Point shotPixel) {
    // A new mark on a shot already placed keeps what the user typed for it.
    const bool wasPlaced = session_.Placement() == ShotPlacement::Placed;
    std::string error;
    // A refused click changes nothing in the session, so only the status needs updating and the
    // earlier outline stays.
    if (!session_.MarkCorner(shotPixel, &error)) {
        SetStatus(Text("No corner of the game was found there: " + error +
                       " Click exactly on the top-left corner of the game area."),
                  true);
        return;
    }
    // The first successful mark turns wasPlaced = false into propose = true, and the fields are
    // filled with what can now be read. Moving a mark on a placed shot gives propose = false, and
    // only the outline and the status change.
    ShowStep(!wasPlaced);
}

// The session drops this step's shot and moves on; after the last kind there is no next step and
// the summary opens.
void CCalibrationWnd::Skip() {
    if (Capturing())
        return;
    session_.Skip();
    if (session_.AllAnswered()) {
        ShowSummary();
        return;
    }
    ShowStep();
}

// Does not accept the step being left, so values typed there since the last Next are not kept. Its
// picture stays in the session, and coming back proposes the confirmed label or a new reading.
void CCalibrationWnd::Back() {
    if (Capturing())
        return;
    session_.GoBack();
    ShowStep();
}

// Turns the hand fields into a label, or returns nullopt with the reason in error. It checks only
// that the texts can be parsed; whether the hand is complete is decided by the session's Accept.
std::optional<calibration::ShotLabel> CCalibrationWnd::LabelFromFields(std::string* error) {
    calibration::ShotLabel label;
    // The hidden fields may still hold values from another step, so a kind without a hand gets an
    // empty label instead of reading them.
    if (!session_.Kind().board)
        return label;
    std::optional<std::vector<calibration::LabelledCard>> cards =
        ParseCards(cards_->GetValue().utf8_string(), error);
    if (!cards)
        return std::nullopt;
    label.cards = std::move(*cards);
    for (size_t i = 0; i < 5; ++i)
        label.held[i] = held_[i]->GetValue();
    // The check stops at the first field that fails, so the user is told about the bet before the
    // coins and sees one reason at a time.
    if (!ParseCount(bet_->GetValue().utf8_string(), "The bet", &label.bet, error) ||
        !ParseCount(coins_->GetValue().utf8_string(), "The coins", &label.coins, error))
        return std::nullopt;
    label.refill = refill_->GetValue();
    label.lowStakes = lowStakes_->GetValue();
    return label;
}

// Both ways to fail, fields that cannot be parsed and a label the session refuses, put their
// reason in the same string and leave the step as it is. On true the session has already moved on,
// so the caller must show the new step or the summary.
bool CCalibrationWnd::AcceptStep() {
    std::string error;
    std::optional<calibration::ShotLabel> label = LabelFromFields(&error);
    if (!label || !session_.Accept(std::move(*label), &error)) {
        SetStatus(Text(error), true);
        return false;
    }
    return true;
}

void CCalibrationWnd::Next() {
    // Capturing() is tested first, so that nothing is accepted while a new picture for this step
    // is on its way.
    if (Capturing() || !AcceptStep())
        return;
    if (session_.AllAnswered()) {
        ShowSummary();
        return;
    }
    ShowStep();
}

void CCalibrationWnd::Finish() {
    if (Capturing())
        return;
    // A shot taken on this step goes with the others, as Next would take it; what keeps it
    // from being taken is said, and the step stays.
    if (session_.Picture() != nullptr && !AcceptStep())
        return;
    // Reached even with steps left unanswered. Kinds without a confirmed shot are left out of the
    // calibration and listed as skipped.
    ShowSummary();
}

// --- the summary --------------------------------------------------------------------------------

bool CCalibrationWnd::OnSummary() const {
    // Page 1 is the summary because the constructor adds it second.
    return book_->GetSelection() == 1;
}

// The verdict comes from its label, so it can contain the line breaks Wrap put there.
wxString CCalibrationWnd::SummaryText() const {
    return verdict_->GetLabel() + "\n" + findings_->GetValue();
}

// Calibrates again on each visit, so the page matches the shots as they are now and not an earlier
// result.
void CCalibrationWnd::ShowSummary() {
    book_->SetSelection(1);
    verdict_->SetLabel("Making the templates and checking them on every shot...");
    // Calibrate runs on this thread and blocks the event loop, so the message has to be painted
    // now or it would not appear until the work is over.
    Update();
    const CalibrationOutcome* outcome = nullptr;
    {
        // The inner block ends the busy cursor as soon as the calibration returns. The outcome
        // belongs to the session and stays valid until the shots change or Calibrate runs again.
        // Without a clock the time is 0, the start of 1970.
        wxBusyCursor busy;
        outcome = &session_.Calibrate(CalibrationDate(parts_.now ? parts_.now() : 0));
    }
    verdict_->SetLabel(Text(OutcomeVerdict(*outcome)));
    verdict_->Wrap(860);
    findings_->ChangeValue(Text(OutcomeFindings(*outcome)));
    checks_->DeleteAllItems();
    long row = 0;
    for (const calibration::ElementCheck& check : outcome->result.report.checks) {
        // InsertItem creates the row and fills its first column, so it must come before the
        // SetItem calls, which need an existing row.
        checks_->InsertItem(row, Text(check.shot));
        checks_->SetItem(row, 1, Text(check.element));
        checks_->SetItem(row, 2, wxString::Format("%d", check.score));
        checks_->SetItem(row, 3, wxString::Format("%d", check.limit));
        checks_->SetItem(row, 4, Text(CheckResult(check)));
        checks_->SetItem(row, 5, Text(check.detail));
        if (!check.passed)
            checks_->SetItemTextColour(row, wxColour(200, 0, 0));
        ++row;
    }
    // The outcome is new, so it may be saved even if an earlier one already was.
    saved_ = false;
    save_->Enable(outcome->CanSave());
    // Keeping the shots does not depend on the verification: a set that failed cannot be saved,
    // but its shots can still be written out.
    keepShots_->Enable(!outcome->shots.empty());
    saveStatus_->SetLabel(outcome->CanSave() ? "Save writes the templates to " +
                                                   Text(parts_.templateFolder.string()) + "."
                                             : wxString());
    saveStatus_->SetForegroundColour(GetForegroundColour());
    Layout();
}

// Saves an outcome once at most. The conditions are checked here as well as through the button's
// state, and Outcome() is tested for null before it is used.
void CCalibrationWnd::Save() {
    if (saved_ || !session_.Outcome() || !session_.Outcome()->CanSave())
        return;
    const std::filesystem::path& folder = parts_.templateFolder;
    std::error_code ec;
    // Has to be asked before the save, which writes to this folder and would make the answer yes
    // in any case. The error code form does not throw; when the check fails, the result is false
    // and the message just leaves out the backup.
    const bool replacing = std::filesystem::exists(folder, ec);
    std::string error;
    // On failure saved_ stays false and the button stays enabled, so the user can try again.
    if (!session_.Save(folder, look_->GetValue().utf8_string(), &error)) {
        saveStatus_->SetForegroundColour(wxColour(200, 0, 0));
        saveStatus_->SetLabel(Text("The templates could not be saved: " + error));
        saveStatus_->Wrap(860);
        return;
    }
    saved_ = true;
    save_->Disable();
    // Shots taken from now on are proposed what the new set reads.
    currentSet_.reset();
    std::string message = "The templates were saved in " + folder.string() + ".";
    if (replacing) {
        message += " The ones they replace are kept in " +
                   calibration::BackupFolderOf(folder).string() + ".";
    }
    message +=
        " Velloway reads the game with them from its next start: close Velloway and "
        "start it again.";
    saveStatus_->SetForegroundColour(GetForegroundColour());
    saveStatus_->SetLabel(Text(message));
    saveStatus_->Wrap(860);
    Layout();
}

// Cancelling the folder dialog changes nothing, not even the status line. Keeping the shots leaves
// saved_ alone, so it can be done before or after Save and more than once.
void CCalibrationWnd::KeepShots() {
    wxDirDialog chooser(this, "Choose a folder for the shots and their labels", wxEmptyString,
                        wxDD_DEFAULT_STYLE);
    if (chooser.ShowModal() != wxID_OK)
        return;
    const std::filesystem::path folder(chooser.GetPath().utf8_string());
    std::string error;
    if (!session_.KeepShots(folder, &error)) {
        saveStatus_->SetForegroundColour(wxColour(200, 0, 0));
        saveStatus_->SetLabel(Text("The shots could not be kept: " + error));
    } else {
        saveStatus_->SetForegroundColour(GetForegroundColour());
        saveStatus_->SetLabel(Text("The shots and labels.txt are in " + folder.string() +
                                   "; velloway-calibrate can make the templates from them."));
    }
    saveStatus_->Wrap(860);
    Layout();
}

// Handed out as a plain wxWindow, so a caller can work with the control without knowing the
// ShotPreview type.
wxWindow& CCalibrationWnd::Preview() {
    return *preview_;
}

const PreviewScale& CCalibrationWnd::PreviewMapping() const {
    return preview_->Scale();
}

}  // namespace vw::app
