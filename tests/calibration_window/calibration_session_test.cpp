// The calibration window's steps without a display: marking the game once, placing the other
// shots by themselves, the proposal the current set reads, what a shot must show to be taken,
// skipping, and a set that is written only when it passed its checks.
#include "app/calibration/calibration_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/calibration/current_set.h"
#include "calibration/game_geometry.h"
#include "calibration/labels_file.h"
#include "calibration/set_writer.h"
#include "platform/temp_folder.h"
#include "tests/calibration/painted_shots.h"

namespace vw::app {
namespace {

using calibration::ShotKind;
using calibration::testing::PaintShot;
using calibration::testing::ShotSpec;

constexpr Point kCorner{150, 110};

size_t StepOf(ShotKind kind) {
    return static_cast<size_t>(kind);
}

ShotSpec Spec(ShotKind kind) {
    ShotSpec spec;
    spec.kind = kind;
    return spec;
}

// A session at `kind`'s step with the classic look's shot of it taken, game at `corner`.
calibration::Shot TakeAt(CalibrationSession& session, ShotKind kind, Point corner,
                         const table::TableStyle* look = nullptr) {
    calibration::Shot shot = PaintShot(Spec(kind), look, corner);
    session.GoTo(StepOf(kind));
    session.TakeShot(shot.picture);
    return shot;
}

TEST(CalibrationSessionTest, TheFirstShotIsMarkedOnceAndLaterShotsArePlacedByThemselves) {
    CalibrationSession session;
    EXPECT_EQ(session.Placement(), ShotPlacement::NoShot);
    TakeAt(session, ShotKind::Welcome, kCorner);
    EXPECT_EQ(session.Placement(), ShotPlacement::NeedsMark);

    // A click far from any corner of the game marks nothing.
    std::string error;
    EXPECT_FALSE(session.MarkCorner({700, 600}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(session.Placement(), ShotPlacement::NeedsMark);

    // A click a few pixels off the corner (as on a scaled-down picture) finds it exactly.
    ASSERT_TRUE(session.MarkCorner({kCorner.x + 2, kCorner.y - 1}, &error)) << error;
    EXPECT_EQ(session.Placement(), ShotPlacement::Placed);
    EXPECT_TRUE(session.IsMarkedShot());
    EXPECT_EQ(session.GameCorner(), kCorner);
    const Point welcome = calibration::OriginInGameArea(engine::ScreenType::Welcome);
    EXPECT_EQ(session.Origin(), (Point{kCorner.x + welcome.x, kCorner.y + welcome.y}));

    // The next shot, with the game moved a little, is placed without a click.
    const Point moved{kCorner.x + 40, kCorner.y + 25};
    TakeAt(session, ShotKind::OutOfCoins, moved);
    EXPECT_EQ(session.Placement(), ShotPlacement::Placed);
    EXPECT_FALSE(session.IsMarkedShot());
    EXPECT_EQ(session.GameCorner(), moved);

    // A shot without the game says why, and can be marked by hand.
    session.GoTo(StepOf(ShotKind::Rank));
    session.TakeShot(Bitmap(1100, 800, MakeColour(200, 200, 200)));
    EXPECT_EQ(session.Placement(), ShotPlacement::NotFound);
    EXPECT_FALSE(session.PlacementProblem().empty());
    EXPECT_FALSE(session.Accept({}, &error));
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
}

TEST(CalibrationSessionTest, ProposesWhatTheCurrentSetReadsAndKeepsWhatWasConfirmed) {
    CalibrationSession session;
    const calibration::Shot shot = TakeAt(session, ShotKind::HandDealt, kCorner);
    std::string error;
    ASSERT_TRUE(session.MarkCorner(kCorner, &error)) << error;

    // The built-in set reads the classic look: the proposal is what the shot shows.
    const calibration::CalibratedSet builtIn = CurrentTemplateSet({});
    const calibration::ShotLabel proposal = session.Proposal(builtIn);
    EXPECT_EQ(proposal.file, "hand-dealt.png");
    EXPECT_EQ(proposal.cards, shot.label.cards);
    EXPECT_EQ(proposal.held, shot.label.held);
    EXPECT_EQ(proposal.bet, shot.label.bet);
    EXPECT_EQ(proposal.coins, shot.label.coins);

    // What the user confirms is proposed when the step is shown again.
    calibration::ShotLabel confirmed = proposal;
    confirmed.coins = 999;
    ASSERT_TRUE(session.Accept(confirmed, &error)) << error;
    EXPECT_EQ(session.Step(), StepOf(ShotKind::HandOver));
    session.GoBack();
    ASSERT_NE(session.Confirmed(), nullptr);
    EXPECT_EQ(session.Proposal(builtIn).coins, 999);

    // A new picture of the step drops what was confirmed for the old one.
    session.TakeShot(shot.picture);
    EXPECT_EQ(session.Confirmed(), nullptr);
    EXPECT_EQ(session.Placement(), ShotPlacement::Placed);  // placed from the mark's corner
}

TEST(CalibrationSessionTest, AShotIsTakenOnlyWithWhatItsKindMustShow) {
    CalibrationSession session;
    const calibration::Shot dealt = TakeAt(session, ShotKind::HandDealt, kCorner);
    std::string error;
    EXPECT_FALSE(session.Accept(dealt.label, &error));  // not marked yet
    EXPECT_NE(error.find("top-left corner"), std::string::npos) << error;
    ASSERT_TRUE(session.MarkCorner(kCorner, &error)) << error;

    calibration::ShotLabel noCards = dealt.label;
    noCards.cards.clear();
    EXPECT_FALSE(session.Accept(noCards, &error));
    EXPECT_NE(error.find("five cards"), std::string::npos) << error;
    calibration::ShotLabel noneHeld = dealt.label;
    noneHeld.held = {};
    EXPECT_FALSE(session.Accept(noneHeld, &error));
    EXPECT_NE(error.find("held"), std::string::npos) << error;
    EXPECT_EQ(session.Step(), StepOf(ShotKind::HandDealt));
    ASSERT_TRUE(session.Accept(dealt.label, &error)) << error;

    // A shot of another screen keeps no hand fields, whatever they held.
    TakeAt(session, ShotKind::Popup, kCorner);
    ASSERT_TRUE(session.Accept(dealt.label, &error)) << error;
    const std::vector<calibration::Shot> shots = session.Shots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].label.file, "hand-dealt.png");
    EXPECT_EQ(shots[0].label.kind, ShotKind::HandDealt);
    EXPECT_EQ(shots[1].label.file, "popup.png");
    EXPECT_EQ(shots[1].label.kind, ShotKind::Popup);
    EXPECT_TRUE(shots[1].label.cards.empty());
    EXPECT_FALSE(shots[1].label.bet);
    EXPECT_EQ(session.SkippedTitles().size(), CalibrationSession::StepCount() - 2);
}

TEST(CalibrationSessionTest, TheMarkFollowsItsShotAndMovesToAnotherWhenItGoes) {
    CalibrationSession session;
    const Point click{kCorner.x + 3, kCorner.y + 2};
    TakeAt(session, ShotKind::Welcome, kCorner);
    std::string error;
    ASSERT_TRUE(session.MarkCorner(click, &error)) << error;
    ASSERT_TRUE(session.Accept({}, &error)) << error;
    const Point moved{kCorner.x + 30, kCorner.y + 10};
    TakeAt(session, ShotKind::PlayAgain, moved);
    ASSERT_TRUE(session.Accept({}, &error)) << error;

    // The user's own click goes to calibration while its shot is there.
    ASSERT_TRUE(session.Mark());
    EXPECT_EQ(session.Mark()->file, "welcome.png");
    EXPECT_EQ(session.Mark()->corner, click);

    // Skipped afterwards, the welcome shot goes, and the corner found in the next shot marks.
    session.GoTo(StepOf(ShotKind::Welcome));
    session.Skip();
    ASSERT_TRUE(session.Mark());
    EXPECT_EQ(session.Mark()->file, "play-again.png");
    EXPECT_EQ(session.Mark()->corner, moved);
    const std::vector<std::string> skipped = session.SkippedTitles();
    EXPECT_EQ(skipped.front(), "Welcome");
    EXPECT_EQ(session.Shots().size(), 1u);
}

TEST(CalibrationSessionTest, NothingIsSavedUnlessTheSetPassedItsChecks) {
    const platform::TempFolder temp("vw-calibration-window");
    ASSERT_FALSE(temp.path().empty()) << temp.error();
    const std::filesystem::path folder = temp.path() / "templates";

    CalibrationSession empty;
    const CalibrationOutcome& none = empty.Calibrate("2026-01-02T03:04:05Z");
    EXPECT_FALSE(none.CanSave());
    ASSERT_EQ(none.problems.size(), 1u);
    std::string error;
    EXPECT_FALSE(empty.Save(folder, "", &error));
    EXPECT_FALSE(std::filesystem::exists(folder));

    // A hand labelled with a card held that is not fails its check and is not written.
    const table::TableStyle* anglo = calibration::testing::LoadLook("anglo");
    CalibrationSession wrong;
    calibration::Shot shot = TakeAt(wrong, ShotKind::HandDealt, kCorner, anglo);
    ASSERT_TRUE(wrong.MarkCorner(kCorner, &error)) << error;
    calibration::ShotLabel label = shot.label;
    ASSERT_FALSE(label.held[1]);
    label.held[1] = true;
    ASSERT_TRUE(wrong.Accept(label, &error)) << error;
    const CalibrationOutcome& failed = wrong.Calibrate("2026-01-02T03:04:05Z");
    ASSERT_FALSE(failed.result.report.Ok());
    EXPECT_NE(failed.result.report.problems[0].find("card 2"), std::string::npos)
        << failed.result.report.problems[0];
    EXPECT_FALSE(failed.CanSave());
    EXPECT_FALSE(wrong.Save(folder, "", &error));
    EXPECT_FALSE(std::filesystem::exists(folder));

    // Labelled as it shows, the same shot gives a set that passes and is written whole.
    CalibrationSession right;
    TakeAt(right, ShotKind::HandDealt, kCorner, anglo);
    ASSERT_TRUE(right.MarkCorner(kCorner, &error)) << error;
    ASSERT_TRUE(right.Accept(shot.label, &error)) << error;
    const CalibrationOutcome& passed = right.Calibrate("2026-01-02T03:04:05Z");
    EXPECT_TRUE(passed.result.report.Ok())
        << (passed.result.report.problems.empty() ? "" : passed.result.report.problems[0]);
    EXPECT_TRUE(passed.CanSave());
    EXPECT_EQ(passed.skipped.size(), CalibrationSession::StepCount() - 1);
    ASSERT_TRUE(right.Save(folder, "anglo", &error)) << error;
    const std::optional<calibration::Manifest> manifest = calibration::ReadManifest(folder, &error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->look, "anglo");
    EXPECT_EQ(manifest->date, "2026-01-02T03:04:05Z");
    ASSERT_EQ(manifest->shots.size(), 1u);
    EXPECT_EQ(manifest->shots[0].gameCorner, kCorner);
    // The folder reads back as the set that was checked.
    const calibration::CalibratedSet written = CurrentTemplateSet(folder);
    for (const auto& [id, picture] : passed.result.set.templates)
        EXPECT_EQ(written.templates.at(id), picture) << id;
}

TEST(CalibrationSessionTest, KeptShotsReadBackAsTheLabelsFileOfTheSameShots) {
    const platform::TempFolder temp("vw-calibration-window");
    ASSERT_FALSE(temp.path().empty()) << temp.error();
    const std::filesystem::path folder = temp.path() / "shots";
    CalibrationSession session;
    std::string error;
    EXPECT_FALSE(session.KeepShots(folder, &error));  // nothing confirmed yet

    const calibration::Shot dealt = TakeAt(session, ShotKind::HandDealt, kCorner);
    ASSERT_TRUE(session.MarkCorner({kCorner.x + 1, kCorner.y + 1}, &error)) << error;
    ASSERT_TRUE(session.Accept(dealt.label, &error)) << error;
    TakeAt(session, ShotKind::Rank, {kCorner.x + 20, kCorner.y});
    ASSERT_TRUE(session.Accept({}, &error)) << error;
    ASSERT_TRUE(session.KeepShots(folder, &error)) << error;

    const std::optional<calibration::Labels> labels =
        calibration::ReadLabelsFile(folder / "labels.txt", &error);
    ASSERT_TRUE(labels) << error;
    ASSERT_TRUE(labels->mark);
    EXPECT_EQ(labels->mark->file, "hand-dealt.png");
    EXPECT_EQ(labels->mark->corner, (Point{kCorner.x + 1, kCorner.y + 1}));
    const std::vector<calibration::Shot> kept = session.Shots();
    ASSERT_EQ(labels->shots.size(), kept.size());
    const std::optional<std::vector<calibration::Shot>> loaded =
        calibration::LoadShots(folder, *labels, &error);
    ASSERT_TRUE(loaded) << error;
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(labels->shots[i].file, kept[i].label.file);
        EXPECT_EQ(labels->shots[i].cards, kept[i].label.cards);
        EXPECT_EQ(labels->shots[i].held, kept[i].label.held);
        EXPECT_EQ(labels->shots[i].coins, kept[i].label.coins);
        EXPECT_EQ((*loaded)[i].picture, kept[i].picture) << kept[i].label.file;
    }
}

TEST(CalibrationSessionTest, DatesAreUtcInTheManifestsForm) {
    EXPECT_EQ(CalibrationDate(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(CalibrationDate(1796973300), "2026-12-11T07:15:00Z");
    EXPECT_EQ(CalibrationDate(951782400), "2000-02-29T00:00:00Z");
}

}  // namespace
}  // namespace vw::app
