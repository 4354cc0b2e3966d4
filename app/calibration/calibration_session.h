// One calibration in the calibration window: the shot kinds in the order calibration asks for
// them, the shot taken of each or its skip, the user's one mark of the game, what the user
// confirmed each shot shows, and then the set made from the shots and its verification. No
// toolkit: the window shows it and hands it the user's actions, the tests drive it directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calibration/calibration_set.h"
#include "calibration/calibrator.h"
#include "calibration/placed_shot.h"
#include "calibration/shot_label.h"
#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::app {

// Where the game stands in the shot of a step.
enum class ShotPlacement {
    NoShot,     // nothing captured yet
    NeedsMark,  // the game has not been marked yet: the user clicks its top-left corner
    Placed,     // the game area's corner is known
    NotFound,   // the game area was not found near the mark (PlacementProblem says why)
};

// What calibrating the accepted shots gave. The placed shots point into `shots`, which this
// object owns, so it is kept whole.
struct CalibrationOutcome {
    std::vector<calibration::Shot> shots;
    calibration::CalibrationResult result;
    // The titles of the kinds without a shot ("Pick bonus").
    std::vector<std::string> skipped;
    // Problems found before calibration could run (no shot accepted).
    std::vector<std::string> problems;
    bool CanSave() const { return problems.empty() && !shots.empty() && result.report.Ok(); }
};

class CalibrationSession {
  public:
    CalibrationSession();
    ~CalibrationSession();
    CalibrationSession(const CalibrationSession&) = delete;
    CalibrationSession& operator=(const CalibrationSession&) = delete;

    // --- the steps: one shot kind each ------------------------------------------------------
    static size_t StepCount();
    // The step shown; StepCount() once every kind has been answered.
    size_t Step() const { return step_; }
    bool AllAnswered() const { return step_ >= StepCount(); }
    // The kind of the step shown (the last kind once all are answered).
    const calibration::ShotKindInfo& Kind() const;
    // Shows the previous step again; its shot and what was confirmed for it are kept.
    void GoBack();
    // Shows a step again (from the summary).
    void GoTo(size_t step);
    // The kind of this step gets no shot: a shot taken of it is dropped. Moves on.
    void Skip();

    // --- the shot of the step shown -----------------------------------------------------------
    // The picture captured for this step; it replaces an earlier one and what was confirmed
    // for it. Once the game has been marked, the game area is looked for in it at once.
    void TakeShot(Bitmap picture);
    // The step's picture, or null before it is captured.
    const Bitmap* Picture() const;
    ShotPlacement Placement() const;
    // Why the game area was not found in this step's shot (NotFound), or why a mark failed.
    const std::string& PlacementProblem() const;
    // The game area's top-left corner and the screen's game origin in this step's shot
    // (Placed only).
    Point GameCorner() const;
    Point Origin() const;
    // The user's click on the game area's top-left corner in this step's shot, in the shot's
    // pixels. True when a game area stands at the click: it becomes the mark, and every other
    // shot is placed again from it. False with the reason, and nothing changed, otherwise.
    bool MarkCorner(Point click, std::string* error);
    // Whether this step's shot is the one the user marked.
    bool IsMarkedShot() const;

    // --- what the shot shows ----------------------------------------------------------------
    // What to propose for this step's shot: what was confirmed for it, else what `set` reads
    // in it (calibration::ReadShot), else a label with nothing read.
    calibration::ShotLabel Proposal(const calibration::CalibratedSet& set) const;
    // Takes this step's shot with what the user confirmed (its file name and kind are set
    // here) and moves on. False with the reason when it cannot be taken: no shot, the game not
    // placed in it, a hand without five cards, a dealt hand with no card held.
    bool Accept(calibration::ShotLabel label, std::string* error);
    // What was confirmed for this step, or null.
    const calibration::ShotLabel* Confirmed() const;

    // --- the result -------------------------------------------------------------------------
    // The confirmed shots in the order of their kinds, and the mark to calibrate them with:
    // the user's click when its shot is among them, else the corner found in the first shot.
    std::vector<calibration::Shot> Shots() const;
    std::optional<calibration::OriginMark> Mark() const;
    // The titles of the kinds without a confirmed shot.
    std::vector<std::string> SkippedTitles() const;

    // Makes the set from the confirmed shots and verifies it (calibration::Calibrate); the
    // outcome stays until the next call or until a shot changes.
    const CalibrationOutcome& Calibrate(const std::string& date);
    const CalibrationOutcome* Outcome() const { return outcome_.get(); }
    // Writes the calibrated set to `folder` (calibration::WriteSet), named `look` in its
    // manifest. Refused, with nothing written, unless the outcome passed its verification.
    bool Save(const std::filesystem::path& folder, const std::string& look, std::string* error);

    // Writes the confirmed shots as PNG files and a labels file naming them with the mark
    // ("labels.txt") into `folder`, made when missing, so that velloway-calibrate can make the
    // set again from them. False with the reason at the first file that fails.
    bool KeepShots(const std::filesystem::path& folder, std::string* error) const;

  private:
    struct Entry {
        Bitmap picture;
        bool taken = false;
        std::optional<Point> corner;
        std::string problem;
        std::optional<calibration::ShotLabel> confirmed;
    };

    Entry& Current();
    const Entry& Current() const;
    // Looks for the game area in a shot near the last known corner.
    void Place(Entry& entry) const;
    void ShotsChanged() { outcome_.reset(); }

    std::vector<Entry> entries_;
    size_t step_ = 0;
    // Where the user clicked, in which step's shot; the step is cleared when that shot goes.
    std::optional<size_t> markedStep_;
    Point markClick_;
    // The game area's corner last marked or found: where the next shot is searched first.
    std::optional<Point> hint_;
    std::unique_ptr<CalibrationOutcome> outcome_;
};

// The manifest's date of a set made at `seconds` since 1970: "2026-12-13T07:15:00Z", UTC.
std::string CalibrationDate(int64_t seconds);

}  // namespace vw::app
