// The calibration window: teaches the program a new look of the game from shots the user takes
// of the game window. One shot kind at a time it says what to bring up in the game, with a
// schematic of that screen in the classic look; Capture brings the game's window to the front
// and takes its picture; on the first shot the user clicks the game's top-left corner; for hand
// shots the user confirms the cards, held cards, bet and coins the current templates read (or
// types them). Kinds can be skipped. The summary shows the checks of the set made from the
// shots, and Save, enabled only when the set passed them, writes it to the template folder.
//
// The steps and their rules are CalibrationSession's (no toolkit); this window shows them.
#pragma once

#include <wx/frame.h>
#include <wx/timer.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/calibration/calibration_session.h"
#include "app/calibration/preview_scale.h"
#include "calibration/calibration_set.h"
#include "core/geometry.h"
#include "platform/desktop.h"

class wxButton;
class wxCheckBox;
class wxListCtrl;
class wxPanel;
class wxSimplebook;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

namespace vw::app {

inline constexpr const char* kCalibrationTitle = "Calibrate Game";
// What the window says when there is no window to capture the game from.
inline constexpr const char* kNoGameWindowText =
    "No browser window with the game was found. Open the game, then press Capture again.";

struct CalibrationWindowParts {
    platform::Desktop& desktop;
    // The window the game screen watches (it chooses one when asked); kNoWindow when none.
    // May be empty: the front-most candidate window is taken then.
    std::function<WindowId()> gameScreenWindow;
    // The program's own windows besides this one, never captured as the game's.
    std::vector<WindowId> ownWindows;
    // Where the program reads its templates from, and where a saved set goes.
    std::filesystem::path templateFolder;
    // Seconds since 1970, for the set's date.
    std::function<int64_t()> now;
};

class ShotPreview;

class CCalibrationWnd : public wxFrame {
  public:
    CCalibrationWnd(wxWindow* parent, CalibrationWindowParts parts);
    ~CCalibrationWnd() override;

    // --- the user's actions, as the buttons run them ------------------------------------------
    // Finds the game's window (saying so when there is none), brings it to the front and takes
    // its picture a moment later, once it has been drawn in front.
    void Capture();
    // A click on the shown shot, in the shot's pixels: the game's top-left corner.
    void MarkAt(Point shotPixel);
    void Skip();
    void Back();
    // Takes the shot with what the fields say and moves on; the summary after the last kind.
    void Next();
    // The summary now: the shot of this step is taken as Next takes it, the kinds after it
    // are skipped.
    void Finish();
    void Save();
    // Writes the confirmed shots and their labels file into a folder the user chooses.
    void KeepShots();

    // --- for the tests ----------------------------------------------------------------------
    const CalibrationSession& Session() const { return session_; }
    bool OnSummary() const;
    // Whether a capture is under way (the game's window is in front, the picture not taken).
    bool Capturing() const { return captureTimer_.IsRunning(); }
    // The step's status line (what to do next, or what went wrong).
    wxString StatusText() const;
    wxString SummaryText() const;
    wxButton& CaptureButton() { return *capture_; }
    wxButton& NextButton() { return *next_; }
    wxButton& SkipButton() { return *skip_; }
    wxButton& FinishButton() { return *finish_; }
    wxButton& SaveButton() { return *save_; }
    wxTextCtrl& CardsField() { return *cards_; }
    wxTextCtrl& BetField() { return *bet_; }
    wxTextCtrl& CoinsField() { return *coins_; }
    wxCheckBox& HeldBox(size_t i) { return *held_[i]; }
    wxListCtrl& Checks() { return *checks_; }
    // The shown shot and how it is scaled.
    wxWindow& Preview();
    const PreviewScale& PreviewMapping() const;
    // How long the game's window is left in front before its picture is taken.
    void SetCaptureDelay(int milliseconds) { captureDelayMs_ = milliseconds; }

  private:
    wxPanel* MakeStepsPage(wxSimplebook* book);
    wxPanel* MakeSummaryPage(wxSimplebook* book);
    void TakeCapture();
    // Shows the step; with `propose`, fills the hand fields with what was confirmed or read.
    void ShowStep(bool propose = true);
    void ShowProposal();
    void ShowSummary();
    void SetStatus(const wxString& text, bool error);
    std::optional<calibration::ShotLabel> LabelFromFields(std::string* error);
    // Takes this step's shot with what the fields say; says what is wrong when it cannot.
    bool AcceptStep();
    const calibration::CalibratedSet& CurrentSet();

    CalibrationWindowParts parts_;
    CalibrationSession session_;
    std::optional<calibration::CalibratedSet> currentSet_;
    wxTimer captureTimer_;
    int captureDelayMs_ = 500;
    WindowId captureWindow_ = kNoWindow;
    bool saved_ = false;

    wxSimplebook* book_ = nullptr;
    wxStaticText* stepTitle_ = nullptr;
    wxStaticText* instruction_ = nullptr;
    wxStaticBitmap* schematic_ = nullptr;
    ShotPreview* preview_ = nullptr;
    wxStaticText* status_ = nullptr;
    wxString statusText_;  // as set, before wrapping
    wxPanel* handFields_ = nullptr;
    wxTextCtrl* cards_ = nullptr;
    wxCheckBox* held_[5] = {};
    wxTextCtrl* bet_ = nullptr;
    wxTextCtrl* coins_ = nullptr;
    wxCheckBox* refill_ = nullptr;
    wxCheckBox* lowStakes_ = nullptr;
    wxButton* back_ = nullptr;
    wxButton* capture_ = nullptr;
    wxButton* skip_ = nullptr;
    wxButton* next_ = nullptr;
    wxButton* finish_ = nullptr;

    wxStaticText* verdict_ = nullptr;
    wxTextCtrl* findings_ = nullptr;
    wxListCtrl* checks_ = nullptr;
    wxTextCtrl* look_ = nullptr;
    wxButton* summaryBack_ = nullptr;
    wxButton* save_ = nullptr;
    wxButton* keepShots_ = nullptr;
    wxStaticText* saveStatus_ = nullptr;
};

}  // namespace vw::app
