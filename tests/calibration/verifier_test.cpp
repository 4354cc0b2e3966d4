// Verification: a set cut and learnt from shots of every kind in a real-artwork look reads all
// of them back through the screen reader; a wrong label, a shot of another screen and a set
// whose template matches on another screen each fail with the element named. ReadShot proposes
// what the set reads.
#include "calibration/verifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "calibration/glyph_learner.h"
#include "calibration/template_cutter.h"
#include "painted_shots.h"
#include "recognition/builtin_glyph_table.h"
#include "recognition/glyph_table_loader.h"

namespace vw::calibration {
namespace {

// The corner at which the game stands in every painted shot here. The screen positions written out
// further down depend on it: the welcome screen's (311, 283) is this corner plus (250, 200), the
// pick bonus's (321, 103) is it plus (260, 20). Move the corner and those literals must move by
// the same amount.
constexpr Point kCorner{61, 83};

// Ends every line with a newline, so a list of problems can be searched as one text and printed
// whole when an expectation fails; an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines)
        s += l + "\n";
    return s;
}

// Shots of every kind in a look and the set made from them, once per look for all tests.
struct Calibrated {
    std::vector<Shot> shots;
    std::vector<PlacedShot> placed;
    CalibratedSet set;

    // The order matters: the shots are painted, then placed, and both the templates and the glyphs
    // are taken from the placed shots into the same set. The checks are EXPECT because gtest's
    // ASSERT returns from the function, which a constructor does not allow.
    explicit Calibrated(const std::string& look) {
        shots = testing::PaintShots(testing::EveryKind(), testing::LoadLook(look), kCorner);
        placed = testing::PlaceAll(shots, kCorner);
        CalibrationReport report;
        set.templates = CutTemplates(placed, &report);
        const recognition::GlyphTable builtIn =
            *recognition::ParseCompleteGlyphTable(recognition::BuiltinGlyphTableText()).table;
        EXPECT_TRUE(LearnGlyphs(placed, builtIn, &set, &report)) << Joined(report.problems);
        // Compared with an empty list rather than asked whether it is empty, so that a failure
        // prints the problems themselves.
        EXPECT_EQ(report.problems, std::vector<std::string>{});
    }

    // The first shot of that kind. The search result is dereferenced unchecked, so the kind must
    // be among the painted ones.
    const Shot& Of(ShotKind kind) const {
        return *std::ranges::find_if(shots, [&](const Shot& s) { return s.label.kind == kind; });
    }
};

// Makes a look at its first request and hands out the same object afterwards. References stay
// valid when another look is added, since map entries do not move. The object is shared between
// tests, hence const: a test that needs a change works on a copy.
const Calibrated& Look(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Calibrated>> made;
    std::unique_ptr<Calibrated>& c = made[name];
    if (!c)
        c = std::make_unique<Calibrated>(name);
    return *c;
}

const Calibrated& Anglo() {
    return Look("anglo");
}

// Both names must match exactly, including the template numbers and a trailing "absent". The
// result points into the report, so it is valid only while that report lives and its checks are
// left alone; null means no such check was made.
const ElementCheck* Find(const CalibrationReport& r, const std::string& shot,
                         const std::string& element) {
    for (const ElementCheck& c : r.checks)
        if (c.shot == shot && c.element == element)
            return &c;
    return nullptr;
}

class VerifierLookTest : public ::testing::TestWithParam<std::string> {};

TEST_P(VerifierLookTest, ASetMadeFromTheShotsReadsEveryOneOfThemBack) {
    const Calibrated& a = Look(GetParam());
    CalibrationReport report;
    VerifySet(a.placed, a.set, &report);
    EXPECT_EQ(report.problems, std::vector<std::string>{});
    for (const ElementCheck& c : report.checks) {
        EXPECT_TRUE(c.passed) << c.shot << ": " << c.element << ": " << c.detail;
        EXPECT_GE(c.margin, 0) << c.shot << ": " << c.element;
    }
    // Every shot was found, and the elements of its kind were checked with their scores.
    for (const Shot& s : a.shots)
        EXPECT_NE(Find(report, s.label.file, "screen"), nullptr) << s.label.file;
    // The limits work in two directions. For anchors, probes and hold marks the score is a
    // difference, 0 being a perfect match, so the limit is a ceiling; for ranks and counters it is
    // a degree of match up to 100, so the limit is a floor.
    const struct {
        const char* shot;
        const char* element;
        int32_t limit;
    } kExpected[] = {
        {"hand-dealt.png", "anchor 157", 35},
        {"hand-dealt.png", "probe 18 (template 233)", 25},
        {"hand-dealt.png", "probe 13 (templates 176, 177, 195) absent", 35},
        {"hand-dealt.png", "probe 2 (template 227)", 25},
        {"hand-dealt.png", "card 3 hold mark", 50},
        {"hand-dealt.png", "card 4 hold mark absent", 50},
        {"hand-dealt.png", "card 2 rank", 75},
        {"hand-dealt.png", "coins", 67},
        {"hand-over.png", "probe 5 (templates 215, 216)", 25},
        {"hand-over.png", "probe 18 (template 233) absent", 25},
        {"hand-over.png", "bet", 75},
        {"pick.png", "probe 24 (template 226)", 25},
        {"pick.png", "pick items (templates 221, 224, 225)", 25},
        {"play-again.png", "probe 16 (templates 998, 997, 996)", 35},
        {"welcome.png", "anchor 157 of the hand screen absent", 35},
    };
    for (const auto& e : kExpected) {
        const ElementCheck* c = Find(report, e.shot, e.element);
        ASSERT_NE(c, nullptr) << e.shot << ": " << e.element;
        EXPECT_EQ(c->limit, e.limit) << e.element;
    }
    // Cut from this very shot: the best place differs by nothing; read from it, every glyph
    // matches its template whole.
    EXPECT_EQ(Find(report, "hand-dealt.png", "probe 18 (template 233)")->score, 0);
    EXPECT_EQ(Find(report, "hand-dealt.png", "card 2 rank")->score, 100);
}

INSTANTIATE_TEST_SUITE_P(Looks, VerifierLookTest, ::testing::Values("classic", "anglo"));

TEST(VerifierTest, FailuresNameTheShotAndTheElement) {
    const Calibrated& a = Anglo();
    // The shot is looked up by its painted kind before the change is applied, so a change may
    // replace the kind as well. The change is a plain function pointer, so its lambda cannot
    // capture anything.
    struct Case {
        const char* what;
        ShotKind kind;
        void (*change)(ShotLabel&);
        const char* problem;
    };
    // Card indexes count from 0 and the messages from 1: changing cards[1] is reported as card 2.
    // Each text is only the part to be searched for, which is why the hold mark's stops before the
    // measured number.
    const Case cases[] = {
        {"a wrong rank", ShotKind::HandDealt, [](ShotLabel& l) { l.cards[1].rank = 9; },
         "hand-dealt.png: card 2 rank: read T, labelled 9"},
        {"a wrong suit", ShotKind::HandOver, [](ShotLabel& l) { l.cards[4].suit = 1; },
         "hand-over.png: card 5 suit: read spades, labelled clubs"},
        {"a hold the shot does not show", ShotKind::HandDealt,
         [](ShotLabel& l) { l.held[1] = true; },
         "hand-dealt.png: card 2 hold mark: not found: the best place differs by"},
        {"a wrong balance", ShotKind::HandDealt, [](ShotLabel& l) { l.coins = 12346; },
         "hand-dealt.png: coins: read 12345, labelled 12346"},
        {"a sign the shot does not show", ShotKind::HandOver,
         [](ShotLabel& l) { l.lowStakes = false; },
         "hand-over.png: probe 5 (templates 215, 216) absent: found where it must not show"},
        {"another screen", ShotKind::Welcome, [](ShotLabel& l) { l.kind = ShotKind::PickBonus; },
         "welcome.png: screen: found the welcome screen at (311, 283), expected the pick bonus "
         "at (321, 103)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, because the label is about to be changed and the original is shared with the
        // other tests.
        Shot shot = a.Of(c.kind);
        c.change(shot.label);
        CalibrationReport report;
        // Placed after the change, so the expected position follows the altered label.
        VerifySet({testing::Place(shot, kCorner)}, a.set, &report);
        const std::string problems = Joined(report.problems);
        EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
    }
}

TEST(VerifierTest, ATemplateThatMatchesOnAnotherScreenFails) {
    const Calibrated& a = Anglo();
    // The welcome screen's anchor replaced by a piece of the hand screen's coin panel.
    CalibratedSet set = a.set;
    const Shot& hand = a.Of(ShotKind::HandOver);
    const Point o = testing::OriginOf(hand.label, kCorner);
    // A piece of 22 by 22 pixels, from 250 to 228 left of the hand screen's origin and from 10 to
    // 32 below it.
    set.templates[994] = hand.picture.Crop({o.x - 250, o.y + 10, o.x - 228, o.y + 32});
    CalibrationReport report;
    VerifySet(a.placed, set, &report);
    const std::string problems = Joined(report.problems);
    for (const char* shot : {"hand-dealt.png: ", "hand-over.png: "})
        EXPECT_NE(problems.find(std::string(shot) +
                                "anchor 994 of the welcome screen absent: it matches at"),
                  std::string::npos)
            << problems;
    const ElementCheck* c =
        Find(report, "hand-over.png", "anchor 994 of the welcome screen absent");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->passed);
    // The piece was cut from this very shot, so it matches with no difference. For an element that
    // must be absent that is the worst score, and the margin turns negative.
    EXPECT_EQ(c->score, 0);
    EXPECT_LT(c->margin, 0);
}

TEST(VerifierTest, ReadShotProposesWhatTheSetReads) {
    const Calibrated& a = Anglo();
    for (const ShotKind kind : {ShotKind::HandDealt, ShotKind::HandOver}) {
        const Shot& s = a.Of(kind);
        const ShotLabel read =
            ReadShot(s.picture, testing::OriginOf(s.label, kCorner), kind, a.set);
        // Compared field by field, since ReadShot is given only the picture, origin and kind and
        // cannot know the shot's file name.
        EXPECT_EQ(read.cards, s.label.cards);
        EXPECT_EQ(read.held, s.label.held);
        EXPECT_EQ(read.bet, s.label.bet);
        EXPECT_EQ(read.coins, s.label.coins);
    }
    // Where the set reads nothing: no cards, no counters.
    const ShotLabel nothing = ReadShot(Bitmap(1100, 800, MakeColour(200, 200, 200)), {500, 100},
                                       ShotKind::HandOver, a.set);
    // On a hand screen an unread card is proposed as rank 0, suit 0; a screen without cards, as
    // the welcome screen below, gives an empty list instead.
    for (const LabelledCard& c : nothing.cards)
        EXPECT_EQ(c, (LabelledCard{0, 0}));
    EXPECT_FALSE(nothing.bet);
    EXPECT_FALSE(nothing.coins);
    EXPECT_TRUE(ReadShot(a.Of(ShotKind::Welcome).picture, {311, 283}, ShotKind::Welcome, a.set)
                    .cards.empty());
}

}  // namespace
}  // namespace vw::calibration
