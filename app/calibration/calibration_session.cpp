/*
 * Leads the user through one step per shot kind and collects for each a picture, the game's corner
 * in it and a confirmed label. A corner clicked in one shot becomes hint_, from which the corners
 * in the other shots are searched. A step usually runs TakeShot, MarkCorner if no hint exists yet,
 * Proposal and Accept, or else Skip. Calibrate then works on the shots that have all three parts,
 * and Save needs its outcome; KeepShots can store the confirmed shots without it.
 */
#include "app/calibration/calibration_session.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "calibration/game_geometry.h"
#include "calibration/labels_file.h"
#include "calibration/origin_finder.h"
#include "calibration/set_writer.h"
#include "calibration/shot_image.h"
#include "calibration/verifier.h"
#include "platform/output_file.h"

namespace vw::app {
namespace {

Point Plus(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

// The label, the origin mark and the PNG written by KeepShots all take their name from here, which
// is how they refer to one another.
std::string FileOf(const calibration::ShotKindInfo& kind) {
    return std::string(kind.word) + ".png";
}

}  // namespace

CalibrationSession::CalibrationSession() : entries_(StepCount()) {}

CalibrationSession::~CalibrationSession() = default;

size_t CalibrationSession::StepCount() {
    return calibration::ShotKinds().size();
}

// Once all steps are answered step_ no longer indexes a kind, so the last one stands in and the
// index stays in range.
const calibration::ShotKindInfo& CalibrationSession::Kind() const {
    return calibration::ShotKinds()[AllAnswered() ? StepCount() - 1 : step_];
}

// Clamped just as in Kind, so entry and kind belong together. Methods that must not touch the last
// entry after the end test AllAnswered first.
CalibrationSession::Entry& CalibrationSession::Current() {
    return entries_[AllAnswered() ? StepCount() - 1 : step_];
}

const CalibrationSession::Entry& CalibrationSession::Current() const {
    return entries_[AllAnswered() ? StepCount() - 1 : step_];
}

// Entries are kept, so an earlier answer is still there when the user returns to it. From the end
// this leads to the last step.
void CalibrationSession::GoBack() {
    if (step_ > 0)
        --step_;
}

// A step out of range is ignored, so this cannot jump to the finished state.
void CalibrationSession::GoTo(size_t step) {
    if (step < StepCount())
        step_ = step;
}

void CalibrationSession::Skip() {
    if (AllAnswered())
        return;
    // The mark belongs to the picture about to be dropped. hint_ stays, so other shots can still
    // be placed from it.
    if (markedStep_ == step_)
        markedStep_.reset();
    entries_[step_] = Entry{};
    ShotsChanged();
    ++step_;
}

void CalibrationSession::TakeShot(Bitmap picture) {
    if (AllAnswered())
        return;
    if (markedStep_ == step_)
        markedStep_.reset();
    Entry& entry = Current();
    // A new picture also discards the confirmed label, which described the old one. An empty
    // picture leaves the step without a shot.
    entry = Entry{};
    entry.picture = std::move(picture);
    entry.taken = !entry.picture.Empty();
    if (entry.taken && hint_)
        Place(entry);
    ShotsChanged();
}

// Needs hint_ to be set: TakeShot tests it first, and MarkCorner sets it before its loop. The
// reason is kept only when no corner was found.
void CalibrationSession::Place(Entry& entry) const {
    std::string error;
    entry.corner = calibration::FindGameCorner(entry.picture, *hint_, &error);
    entry.problem = entry.corner ? std::string() : error;
}

// Null after the last step too, although Current would still give the last entry. The pointer
// leads into the entry and shows other content once a new shot is taken.
const Bitmap* CalibrationSession::Picture() const {
    return Current().taken && !AllAnswered() ? &Current().picture : nullptr;
}

ShotPlacement CalibrationSession::Placement() const {
    if (Picture() == nullptr)
        return ShotPlacement::NoShot;
    // A corner is tested before the hint. Without one, the hint tells a search that failed from
    // one that could not start.
    if (Current().corner)
        return ShotPlacement::Placed;
    return hint_ ? ShotPlacement::NotFound : ShotPlacement::NeedsMark;
}

const std::string& CalibrationSession::PlacementProblem() const {
    return Current().problem;
}

Point CalibrationSession::GameCorner() const {
    return Current().corner.value_or(kNoPoint);
}

Point CalibrationSession::Origin() const {
    if (!Current().corner)
        return kNoPoint;
    // The offset depends on the kind's screen. With made-up numbers, a corner at (100, 80) and an
    // offset of (12, 30) give the origin (112, 110).
    return Plus(*Current().corner, calibration::OriginInGameArea(Kind().screen));
}

bool CalibrationSession::MarkCorner(Point click, std::string* error) {
    if (Picture() == nullptr) {
        *error = "Capture the game first, then click the top-left corner of the game in it.";
        return false;
    }
    Entry& entry = Current();
    const calibration::OriginMark mark{FileOf(Kind()), click, std::nullopt};
    // The click need only be near the corner; RefineMark returns the exact point. If it finds
    // none, the entry and the earlier mark are left as they were.
    const std::optional<Point> corner = calibration::RefineMark(entry.picture, mark, error);
    if (!corner)
        return false;
    entry.corner = corner;
    entry.problem.clear();
    markedStep_ = step_;
    // The raw click is kept beside the refined corner because Mark hands on the click itself.
    markClick_ = click;
    // Must be set before the loop, since Place searches from it.
    hint_ = corner;
    // The other shots are placed again from the new mark; what was confirmed for them stays.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (i != step_ && entries_[i].taken)
            Place(entries_[i]);
    }
    ShotsChanged();
    return true;
}

bool CalibrationSession::IsMarkedShot() const {
    return markedStep_ == step_ && !AllAnswered();
}

calibration::ShotLabel CalibrationSession::Proposal(const calibration::CalibratedSet& set) const {
    // A confirmed label wins over a new reading, so going back to a step shows the user's own
    // answers. A shot that is not placed gets a blank label with only its file and kind filled in.
    if (const calibration::ShotLabel* confirmed = Confirmed())
        return *confirmed;
    calibration::ShotLabel label;
    if (Placement() == ShotPlacement::Placed)
        label = calibration::ReadShot(Current().picture, Origin(), Kind().kind, set);
    label.file = FileOf(Kind());
    label.kind = Kind().kind;
    return label;
}

// Checks the label against what the step's kind can show, clears what does not apply, stores it
// and moves on. A refusal changes nothing in the session, so the user can correct the input and
// try again.
bool CalibrationSession::Accept(calibration::ShotLabel label, std::string* error) {
    switch (Placement()) {
        case ShotPlacement::NoShot:
            *error = "Capture the game first, or skip this step.";
            return false;
        case ShotPlacement::NeedsMark:
            *error = "Click the top-left corner of the game in the shot first.";
            return false;
        case ShotPlacement::NotFound:
            *error = "The game was not found in this shot: " + PlacementProblem() +
                     " Capture it again with the whole game showing, or click the top-left "
                     "corner of the game in it.";
            return false;
        case ShotPlacement::Placed:
            break;
    }
    const calibration::ShotKindInfo& kind = Kind();
    // These fields come from the step, whatever the caller filled in.
    label.file = FileOf(kind);
    label.kind = kind.kind;
    label.line = 0;
    if (kind.board) {
        if (label.cards.size() != 5) {
            *error = "Type the five cards the shot shows.";
            return false;
        }
        // Held marks count only for HandDealt, which must have at least one; for the other board
        // kinds they are cleared.
        if (kind.kind == calibration::ShotKind::HandDealt) {
            bool anyHeld = false;
            for (const bool held : label.held)
                anyHeld = anyHeld || held;
            if (!anyHeld) {
                *error =
                    "Tick the cards held in the shot. This shot must show at least one held "
                    "card: hold one in the game and capture again if none is.";
                return false;
            }
        } else {
            label.held = {};
        }
    } else {
        // A screen without a board has no cards, bet or coins, so leftovers in the form must not
        // reach the calibration as readings.
        label.cards.clear();
        label.held = {};
        label.bet.reset();
        label.coins.reset();
        label.refill = false;
        label.lowStakes = false;
    }
    // Stored while step_ still points at this entry; the step moves on last.
    Current().confirmed = std::move(label);
    ShotsChanged();
    ++step_;
    return true;
}

const calibration::ShotLabel* CalibrationSession::Confirmed() const {
    if (AllAnswered() || !Current().confirmed)
        return nullptr;
    return &*Current().confirmed;
}

std::vector<calibration::Shot> CalibrationSession::Shots() const {
    std::vector<calibration::Shot> shots;
    for (const Entry& e : entries_) {
        // A shot whose game area is no longer found (after a new mark) is not taken.
        if (e.taken && e.confirmed && e.corner)
            shots.push_back({*e.confirmed, e.picture});
    }
    return shots;
}

std::optional<calibration::OriginMark> CalibrationSession::Mark() const {
    if (markedStep_) {
        // The user's own click is preferred, but only while its shot is confirmed, because the
        // mark must name a file that is among Shots.
        const Entry& marked = entries_[*markedStep_];
        if (marked.confirmed && marked.corner)
            return calibration::OriginMark{marked.confirmed->file, markClick_, std::nullopt};
    }
    // Otherwise the first usable shot serves, with its found corner in place of a click.
    for (const Entry& e : entries_) {
        if (e.taken && e.confirmed && e.corner)
            return calibration::OriginMark{e.confirmed->file, *e.corner, std::nullopt};
    }
    return std::nullopt;
}

std::vector<std::string> CalibrationSession::SkippedTitles() const {
    std::vector<std::string> titles;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // The exact opposite of the test in Shots, so each kind is either used or listed as
        // skipped. The two conditions have to change together.
        if (!(e.taken && e.confirmed && e.corner))
            titles.emplace_back(calibration::ShotKinds()[i].title);
    }
    return titles;
}

const CalibrationOutcome& CalibrationSession::Calibrate(const std::string& date) {
    // Each call replaces the outcome, so a reference returned by an earlier call must not be used
    // afterwards.
    outcome_ = std::make_unique<CalibrationOutcome>();
    outcome_->shots = Shots();
    outcome_->skipped = SkippedTitles();
    const std::optional<calibration::OriginMark> mark = Mark();
    if (outcome_->shots.empty() || !mark) {
        outcome_->problems.push_back(
            "No shot was taken: capture at least one screen of the game and confirm it.");
        return *outcome_;
    }
    outcome_->result = calibration::Calibrate(outcome_->shots, *mark, date);
    return *outcome_;
}

bool CalibrationSession::Save(const std::filesystem::path& folder, const std::string& look,
                              std::string* error) {
    if (!outcome_ || !outcome_->CanSave()) {
        *error = "The set did not pass its checks, so it was not saved.";
        return false;
    }
    // The look is set on a copy, so the same outcome can be saved again under another look.
    calibration::CalibratedSet set = outcome_->result.set;
    set.manifest.look = look;
    return calibration::WriteSet(folder, set, error);
}

bool CalibrationSession::KeepShots(const std::filesystem::path& folder, std::string* error) const {
    const std::vector<calibration::Shot> shots = Shots();
    calibration::Labels labels;
    labels.mark = Mark();
    for (const calibration::Shot& shot : shots)
        labels.shots.push_back(shot.label);
    if (labels.shots.empty()) {
        *error = "No shot was confirmed yet.";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        *error = "The folder " + folder.string() + " cannot be made: " + ec.message();
        return false;
    }
    // The pictures are written before labels.txt, so the labels file is written only when every
    // picture it names has been saved.
    for (const calibration::Shot& shot : shots) {
        if (!calibration::SavePng(shot.picture, folder / shot.label.file, error))
            return false;
    }
    return platform::WriteWholeFile(folder / "labels.txt", calibration::FormatLabels(labels),
                                    error);
}

std::string CalibrationDate(int64_t seconds) {
    using namespace std::chrono;
    const sys_seconds time{std::chrono::seconds(seconds)};
    // floor rounds down even before 1970, which keeps the time of day from going negative: -1
    // gives 1969-12-31T23:59:59Z, and 86461 gives 1970-01-02T00:01:01Z.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss<std::chrono::seconds> clock(time - day);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

}  // namespace vw::app
