// velloway-table-shots' shots: every kind reached by playing the table, each labelled from the
// event log exactly as the painted moment shows it, the game where the page says, the mark a
// few pixels off, the hand shots together showing every rank and suit, the same shots for the
// same seed, and the folder written so that the labels and pictures read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calibration/calibrator.h"
#include "calibration/labels_file.h"
#include "calibration/origin_finder.h"
#include "calibration/shot_image.h"
#include "calibration/verifier.h"
#include "platform/output_file.h"
#include "platform/temp_folder.h"
#include "table/layout.h"
#include "table/painter.h"
#include "table/style.h"
#include "table/template_catalogue.h"
#include "tools/table-shots/logged_table.h"
#include "tools/table-shots/shot_script.h"
#include "tools/table-shots/shots_options.h"
#include "tools/table-shots/table_shots.h"

namespace vw::tableshots {
namespace {

using calibration::ShotKind;
using calibration::ShotLabel;
using table::HandPhase;

std::shared_ptr<const table::TableStyle> Look(const std::string& name) {
    // Shared by the tests of one process, so a look is loaded once. A failed load leaves a null
    // pointer in the map: the next call for that name tries again, and the caller gets null after
    // the reported failure.
    static std::map<std::string, std::shared_ptr<const table::TableStyle>> loaded;
    auto& style = loaded[name];
    if (!style) {
        std::string error;
        style = table::LoadTableStyle({name, "", ""}, &error);
        EXPECT_TRUE(style) << error;
    }
    return style;
}

bool AnyHeld(const std::array<bool, 5>& held) {
    return std::find(held.begin(), held.end(), true) != held.end();
}

// The moment the painter was given is the one the shot's kind asks for.
void ExpectMomentOfKind(const GameShot& shot) {
    const table::TableView& v = shot.view;
    const ShotKind kind = shot.label.kind;
    // The screen is checked for every kind; the kinds that fall to the default case have no
    // further condition.
    EXPECT_EQ(v.screen, calibration::InfoOf(kind).screen);
    switch (kind) {
        case ShotKind::HandDealt:
            // The moment has to meet three conditions at once: the draw is still to come, at least
            // one card is held, and enough time has passed for the refill sign.
            EXPECT_EQ(v.phase, HandPhase::Holding);
            EXPECT_TRUE(AnyHeld(v.held));
            EXPECT_TRUE(v.refillShown);
            break;
        case ShotKind::HandOver:
            // The hands that follow the twelfth shot are of this kind too, so each of them must
            // also be a finished hand with the low stakes sign up and no refill due.
            EXPECT_EQ(v.phase, HandPhase::Finished);
            EXPECT_TRUE(v.lowStakesShown);
            EXPECT_FALSE(v.refillShown);
            break;
        case ShotKind::PickBonusDone:
            EXPECT_EQ(v.picksLeft, 0);
            break;
        case ShotKind::PickBonus:
        case ShotKind::FourWayChoice:
        case ShotKind::SpotPick:
        case ShotKind::SpotPickWide:
            EXPECT_GT(v.picksLeft, 0);
            // The spots the templates are cut from are still covered.
            EXPECT_FALSE(v.spots.at(0).revealed);
            break;
        default:
            break;
    }
}

// What the log told matches what the painter drew.
void ExpectLabelOfView(const ShotLabel& label, const table::TableView& v) {
    // A kind without a board has no hand to read, so its label must carry no cards, amounts or
    // signs. Returning here keeps such a view's leftover hand fields from being compared.
    if (!calibration::InfoOf(label.kind).board) {
        EXPECT_TRUE(label.cards.empty());
        EXPECT_FALSE(label.bet || label.coins || label.refill || label.lowStakes);
        return;
    }
    // Guards the indexing below. A failed ASSERT leaves only this helper; the calling test goes on
    // with its next check.
    ASSERT_EQ(label.cards.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(label.cards[i].rank, v.cards[i].rank) << "card " << i;
        EXPECT_EQ(label.cards[i].suit, static_cast<int32_t>(v.cards[i].suit)) << "card " << i;
    }
    EXPECT_EQ(label.held, v.held);
    EXPECT_EQ(label.bet, v.bet);
    EXPECT_EQ(label.coins, v.coins);
    EXPECT_EQ(label.refill, v.refillShown);
    EXPECT_EQ(label.lowStakes, v.lowStakesShown);
}

TEST(TableShotsTest, EveryKindIsReachedAndLabelledAsTheTableShowsIt) {
    struct Case {
        std::string look;
        uint32_t seed;
        int32_t variant;
    };
    // The seed changes along with the look and the variant, so reaching every kind must not hang
    // on one lucky run of cards.
    for (const Case& c : {Case{"classic", 1, 0}, Case{"anglo", 2, 0}, Case{"classic", 7, 2}}) {
        SCOPED_TRACE(c.look + " seed " + std::to_string(c.seed));
        ScriptOptions options;
        options.seed = c.seed;
        options.variant = c.variant;
        options.style = Look(c.look);
        const ScriptResult result = PlayForShots(options);
        ASSERT_EQ(result.error, "");
        ASSERT_GE(result.shots.size(), 12u);
        std::set<std::string> files;
        // Collected over the whole run, because no single hand can show everything: with five
        // cards to a hand, 13 ranks need at least three hands.
        std::set<int32_t> ranks, suits;
        for (size_t i = 0; i < result.shots.size(); ++i) {
            const GameShot& shot = result.shots[i];
            SCOPED_TRACE(shot.label.file);
            // One of each kind in the order calibration asks for them, then hands after the
            // draw.
            const ShotKind wanted = i < 12 ? calibration::ShotKinds()[i].kind : ShotKind::HandOver;
            EXPECT_EQ(shot.label.kind, wanted);
            // insert answers false for a name already seen. Two shots with one file name would
            // overwrite each other when the folder is written.
            EXPECT_TRUE(files.insert(shot.label.file).second);
            EXPECT_EQ(shot.view.variant, c.variant);
            ExpectMomentOfKind(shot);
            ExpectLabelOfView(shot.label, shot.view);
            // Painting the recorded view again must give the same pixels, which ties the picture
            // to the very moment the label was checked against. A view taken a step earlier or
            // later would differ here.
            EXPECT_EQ(shot.game, table::PaintGame(shot.view, options.style.get()));
            for (const calibration::LabelledCard& card : shot.label.cards) {
                ranks.insert(card.rank);
                suits.insert(card.suit);
            }
        }
        // The dealt hand and the later hands are at different bets, between them showing
        // the digits of most levels.
        EXPECT_NE(result.shots[1].label.bet, result.shots[2].label.bet);
        EXPECT_EQ(ranks.size(), 13u);
        EXPECT_EQ(suits.size(), 4u);
        EXPECT_TRUE(result.notes.empty());
    }
}

TEST(TableShotsTest, OnePerKindStopsAtTwelveShots) {
    ScriptOptions options;
    options.onePerKind = true;
    const ScriptResult result = PlayForShots(options);
    ASSERT_EQ(result.error, "");
    // Exactly twelve, where the full run may go on: onePerKind leaves out the later hands after
    // the draw.
    ASSERT_EQ(result.shots.size(), 12u);
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(result.shots[i].label.kind, calibration::ShotKinds()[i].kind);
}

TEST(TableShotsTest, PagesHoldTheGameAtItsCornerAndTheMarkNearTheFirst) {
    for (const bool move : {false, true}) {
        SCOPED_TRACE(move ? "moving" : "fixed");
        ScriptOptions script;
        script.onePerKind = true;
        const PageSpec page{1000, 700, move};
        std::string error;
        const auto shots = MakeTableShots(script, page, &error);
        ASSERT_TRUE(shots) << error;
        // Plays the same script a second time to get the bare game pictures that the pages should
        // contain. This relies on equal options giving equal shots, so that index i means the same
        // moment in both results.
        const ScriptResult played = PlayForShots(script);
        std::set<int32_t> xs, ys;
        for (size_t i = 0; i < shots->shots.size(); ++i) {
            const Bitmap& picture = shots->shots[i].picture;
            const Point c = shots->gameCorners[i];
            ASSERT_EQ(picture.Width(), 1000);
            ASSERT_EQ(picture.Height(), 700);
            // The game is 800 x 600, so on this page its corner may lie from kPageMargin to 200 -
            // kPageMargin across, and from kPageMargin to 100 - kPageMargin down.
            EXPECT_GE(std::min(c.x, c.y), kPageMargin);
            EXPECT_LE(c.x + 800 + kPageMargin, 1000);
            EXPECT_LE(c.y + 600 + kPageMargin, 700);
            // The crop's right and bottom edges are inclusive: 799 and 599 past the corner give
            // the full 800 x 600 game.
            EXPECT_EQ(picture.Crop({c.x, c.y, c.x + 799, c.y + 599}), played.shots[i].game);
            // Plain page all round.
            for (const Point p : {Point{c.x - 1, c.y}, Point{c.x, c.y - 1}, Point{c.x + 800, c.y},
                                  Point{c.x, c.y + 600}, Point{0, 0}, Point{999, 699}})
                EXPECT_EQ(picture.At(p.x, p.y), kPageColour);
            xs.insert(c.x);
            ys.insert(c.y);
        }
        // A moving game takes a new x and a new y for each shot, which is stricter than distinct
        // corners: (20, 30) followed by (20, 40) would fail. A fixed game leaves one value in each
        // set.
        EXPECT_EQ(xs.size(), move ? shots->shots.size() : 1u);
        EXPECT_EQ(ys.size(), move ? shots->shots.size() : 1u);
        const Point first = shots->gameCorners[0];
        EXPECT_EQ(shots->mark.file, shots->shots[0].label.file);
        // The corners count as different when either coordinate differs, so the mark may still
        // share its x or its y with the game. The two checks after this bound the distance on each
        // axis separately.
        EXPECT_NE(shots->mark.corner, first);
        EXPECT_LE(std::abs(shots->mark.corner.x - first.x), calibration::kMarkSlack);
        EXPECT_LE(std::abs(shots->mark.corner.y - first.y), calibration::kMarkSlack);
    }
}

TEST(TableShotsTest, TheSameSeedGivesTheSameShotsAndAnotherSeedOtherHands) {
    ScriptOptions options;
    options.style = Look("anglo");
    const ScriptResult a = PlayForShots(options);
    const ScriptResult b = PlayForShots(options);
    // Only the seed changes between the runs, so a difference in the hands can come from nothing
    // else.
    options.seed = 2;
    const ScriptResult other = PlayForShots(options);
    ASSERT_EQ(a.shots.size(), b.shots.size());
    for (size_t i = 0; i < a.shots.size(); ++i) {
        EXPECT_EQ(a.shots[i].game, b.shots[i].game) << a.shots[i].label.file;
        EXPECT_EQ(a.shots[i].label.cards, b.shots[i].label.cards);
    }
    // Shot 1 is of a kind with a board. For a kind without one, both card lists would be empty and
    // this comparison would fail whatever the seed.
    EXPECT_NE(a.shots[1].label.cards, other.shots[1].label.cards);
}

TEST(TableShotsTest, TheWrittenFolderReadsBack) {
    const platform::TempFolder scratch("table-shots-test");
    // With an empty path the folders below would become relative ones, and the test would write
    // into the working directory.
    ASSERT_FALSE(scratch.path().empty()) << scratch.error();
    ScriptOptions script;
    script.onePerKind = true;
    std::string error;
    const auto shots = MakeTableShots(script, PageSpec{900, 700, true}, &error);
    ASSERT_TRUE(shots) << error;
    // Neither "new" nor "shots" exists yet, so writing has to create the parent folder as well.
    const std::filesystem::path folder = scratch.path() / "new" / "shots";
    ASSERT_TRUE(WriteTableShots(folder, *shots, &error)) << error;

    const auto labels = calibration::ReadLabelsFile(folder / kLabelsFileName, &error);
    ASSERT_TRUE(labels) << error;
    // Compares the labels as formatted text, which covers every field the file format writes
    // without naming them one by one.
    EXPECT_EQ(calibration::FormatLabels(*labels), calibration::FormatLabels(LabelsOf(*shots)));
    ASSERT_TRUE(labels->mark);
    EXPECT_EQ(labels->mark->corner, shots->mark.corner);
    ASSERT_EQ(labels->shots.size(), shots->shots.size());
    for (size_t i = 0; i < shots->shots.size(); ++i) {
        // The labels hold file names relative to their own folder, so the folder goes in front
        // before loading.
        const calibration::ShotPicture read = calibration::LoadShot(folder / labels->shots[i].file);
        ASSERT_TRUE(read.Ok()) << read.error;
        // The pictures must come back pixel for pixel, which a lossy image format would not
        // manage.
        EXPECT_EQ(read.bitmap, shots->shots[i].picture) << labels->shots[i].file;
    }

    // A file where the folder should be is refused with the reason.
    const std::filesystem::path file = scratch.path() / "file";
    ASSERT_TRUE(platform::WriteWholeFile(file, "x", &error)) << error;
    EXPECT_FALSE(WriteTableShots(file, *shots, &error));
    EXPECT_NE(error.find("cannot make the folder"), std::string::npos) << error;
}

// What the shots are for: a set calibrated from them alone reads every card of the deck, in
// every place, as the table draws it in that look (the hands the shots show are only a few).
TEST(TableShotsTest, ASetCalibratedFromTheShotsReadsEveryCard) {
    for (const std::string deck : {"anglo", "tango"}) {
        SCOPED_TRACE(deck);
        ScriptOptions script;
        std::string error;
        script.style = table::LoadTableStyle({"anglo", deck, ""}, &error);
        ASSERT_TRUE(script.style) << error;
        const auto shots = MakeTableShots(script, PageSpec{}, &error);
        ASSERT_TRUE(shots) << error;
        const calibration::CalibrationResult calibrated =
            calibration::Calibrate(shots->shots, shots->mark, "2026-01-01T00:00:00Z");
        ASSERT_TRUE(calibrated.report.Ok()) << calibrated.report.problems.front();

        // Leaves the whole game on the 1000 x 760 page made below: it covers 100 to 899 across and
        // 80 to 679 down.
        const Point corner{100, 80};
        // Where the reading origin lies within the painted game. ReadShot takes a position on the
        // page, so this offset is added to the game's corner.
        const Point o = table::layout::OriginInFrame(table::Screen::Hand);
        // Place i shows card n + i of the deck, wrapped at 52, so over the 52 rounds every card
        // appears once in each of the five places. With n = 50 and i = 3 the sum is 53: the rank
        // is 2 + 53 % 13 = 3 and the suit 1 + (53 % 52) / 13 = 1. Without the % 52 the suit would
        // come out as 5, outside the four suits.
        for (int32_t n = 0; n < 52; ++n) {
            table::TableView view = table::SampleView(table::Screen::Hand, 0, true);
            for (int32_t i = 0; i < 5; ++i)
                view.cards[static_cast<size_t>(i)] = {
                    static_cast<int8_t>(2 + (n + i) % 13),
                    static_cast<table::Suit>(1 + (n + i) % 52 / 13)};
            Bitmap page(1000, 760, kPageColour);
            page.Blit(table::PaintGame(view, script.style.get()), corner.x, corner.y);
            const ShotLabel read = calibration::ReadShot(page, {corner.x + o.x, corner.y + o.y},
                                                         ShotKind::HandOver, calibrated.set);
            ASSERT_EQ(read.cards.size(), 5u);
            for (size_t i = 0; i < 5; ++i) {
                const table::Card& card = view.cards[i];
                EXPECT_EQ(read.cards[i],
                          (calibration::LabelledCard{card.rank, static_cast<int32_t>(card.suit)}))
                    << table::CardText(card) << " in place " << i;
            }
        }
    }
}

// The log's lines as the table writes them, read into a hand label at a time.
TEST(LoggedTableTest, SignsFollowTheLog) {
    constexpr TickCount kInterval = 1000;
    // Both hands' 475 coins lie under this threshold, so the low stakes sign is due once the draw
    // has come. Buying up to 485 stays below it; the bucket's 975 goes above.
    constexpr int32_t kThreshold = 500;
    const std::string deal =
        R"({"t":10,"event":"deal","hand":1,"cards":["AS","TH","QD","7C","2S"],"bet":25,)"
        R"("coins":475})";
    const std::string draw =
        R"({"t":20,"event":"draw","cards":["AS","3H","QD","7C","KD"],"held":[true,false,)"
        R"(true,true,false]})";
    struct Case {
        std::string name;
        std::vector<std::string> lines;
        TickCount now;
        bool refill;
        bool lowStakes;
        int32_t bet;
        int32_t coins;
    };
    // The refill sign is due once kInterval has passed since the count started, which is time 0
    // and not the deal at 10: it is off at 999 and on at 1000. A bucket at 1500 restarts the
    // count, so at 2400 only 900 have passed. A purchase at 1500 leaves it running from 0, so the
    // sign is on at 2400.
    const std::vector<Case> cases = {
        {"in play: no sign yet", {deal}, 999, false, false, 25, 475},
        {"free coins due at the interval", {deal}, 1000, true, false, 25, 475},
        {"after the draw the sign shows", {deal, draw}, 20, false, true, 25, 475},
        {"a bucket of coins starts the count again",
         {deal, draw, R"({"t":1500,"event":"refill","source":"bucket","amount":500,"coins":975})"},
         2400,
         false,
         false,
         25,
         975},
        {"coins bought do not",
         {deal, draw, R"({"t":1500,"event":"refill","source":"buy","amount":10,"coins":485})"},
         2400,
         true,
         true,
         25,
         485},
        {"the sign taken stays away",
         {deal, draw, R"({"t":30,"event":"button","screen":7,"name":"low stakes"})",
          R"({"t":30,"event":"bet","from":25,"to":10})"},
         40,
         false,
         false,
         10,
         475},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts afresh for each case, because the lines build up state that would carry over into
        // the next one.
        LoggedTable logged(kInterval, kThreshold);
        for (const std::string& line : c.lines)
            logged.OnLine(line);
        ShotLabel label;
        std::string error;
        ASSERT_TRUE(logged.FillHandLabel(c.now, &label, &error)) << error;
        EXPECT_EQ(label.refill, c.refill);
        EXPECT_EQ(label.lowStakes, c.lowStakes);
        EXPECT_EQ(label.bet, c.bet);
        EXPECT_EQ(label.coins, c.coins);
        ASSERT_EQ(label.cards.size(), 5u);
    }
    LoggedTable logged(kInterval, kThreshold);
    logged.OnLine(deal);
    // Cards are numbered from 0, so this holds the third card. The two lines after it hold and
    // release the first, which must leave no trace in the label.
    logged.OnLine(R"({"t":11,"event":"hold","card":2,"held":true})");
    logged.OnLine(R"({"t":12,"event":"hold","card":0,"held":true})");
    logged.OnLine(R"({"t":13,"event":"hold","card":0,"held":false})");
    ShotLabel label;
    std::string error;
    ASSERT_TRUE(logged.FillHandLabel(20, &label, &error));
    EXPECT_EQ(label.held, (std::array<bool, 5>{false, false, true, false, false}));
    // The third card dealt is "QD": the queen is rank 12, and diamonds are suit 4.
    EXPECT_EQ(label.cards[2], (calibration::LabelledCard{12, 4}));

    LoggedTable empty(kInterval, kThreshold);
    EXPECT_FALSE(empty.FillHandLabel(0, &label, &error));
    EXPECT_NE(error.find("no hand dealt"), std::string::npos) << error;
}

TEST(TableShotsOptionsTest, BadCommandLinesAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // Some of these are well formed and still refused. 800x600 would hold the game alone but not
    // the 16 pixels needed on each side, hence 832 x 632. 99999x900 has the right form but gets
    // the same answer as a malformed size. In {"out", "--seed"} the folder comes first, so the
    // missing value is noticed at the end of the line.
    const std::vector<Case> cases = {
        {{}, "no folder for the shots given"},
        {{"a", "b"}, "one folder only"},
        {{"--size", "800x600", "out"}, "the page must be from 832 x 632"},
        {{"--size", "1200", "out"}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "99999x900", "out"}, "--size takes WIDTHxHEIGHT"},
        {{"--variant", "3", "out"}, "--variant takes 0, 1 or 2"},
        {{"--seed", "-1", "out"}, "--seed takes a whole number"},
        {{"out", "--seed"}, "--seed needs a value"},
        {{"--style", "fancy", "out"}, "unknown style 'fancy'"},
        {{"--log", "x", "out"}, "unknown option '--log'"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a reason left by an earlier case cannot satisfy the
        // search below.
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    const auto good = ParseCommandLine(
        {"--seed", "9", "--variant", "1", "--size", "1000x800", "--move", "out"}, error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(good->script.seed, 9u);
    EXPECT_EQ(good->script.variant, 1);
    // Width and height differ, so swapping them while parsing would show up here.
    EXPECT_EQ(good->page.width, 1000);
    EXPECT_EQ(good->page.height, 800);
    EXPECT_TRUE(good->page.move);
    EXPECT_EQ(good->folder, "out");
}

}  // namespace
}  // namespace vw::tableshots
