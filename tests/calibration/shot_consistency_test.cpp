// Shots labelled with the wrong screen are caught before verification: shots of one kind must
// look alike, and an anchor cut where its screen does not show it is nearly one colour.
#include <gtest/gtest.h>

#include "calibration/shot_consistency.h"
#include "desktop/anchors.h"
#include "desktop/program_templates.h"
#include "painted_shots.h"

namespace vw::calibration {
namespace {

using testing::LoadLook;
using testing::PaintShot;
using testing::Place;
using testing::ShotSpec;

ShotSpec Spec(ShotKind kind, int32_t variant = 0, std::string file = "") {
    ShotSpec s;
    s.kind = kind;
    s.variant = variant;
    s.file = std::move(file);
    return s;
}

constexpr Point kCorner{150, 110};

bool Mentions(const CalibrationReport& r, const std::string& text) {
    for (const std::string& p : r.problems)
        if (p.find(text) != std::string::npos)
            return true;
    return false;
}

TEST(ShotConsistency, ShotsOfOneKindAgreeAcrossHandsAndLooksButNotAcrossScreens) {
    for (const char* lookName : {"classic", "anglo"}) {
        SCOPED_TRACE(lookName);
        const table::TableStyle* look = LoadLook(lookName);
        ShotSpec over = Spec(ShotKind::HandOver);
        ShotSpec otherHand = over;
        otherHand.cards = "2C 9D KH 4S 8S";
        otherHand.coins = 987;
        otherHand.file = "other.png";
        ShotSpec rank = Spec(ShotKind::Rank);
        ShotSpec rankOther = Spec(ShotKind::Rank, 1, "rank-2.png");
        ShotSpec popupAsRank = Spec(ShotKind::Popup, 0, "popup-as-rank.png");

        const std::vector<Shot> shots = {
            PaintShot(over, look, kCorner), PaintShot(otherHand, look, {40, 60}),
            PaintShot(rank, look, kCorner), PaintShot(rankOther, look, kCorner)};
        std::vector<PlacedShot> placed;
        placed.push_back(Place(shots[0], kCorner));
        placed.push_back(Place(shots[1], {40, 60}));
        placed.push_back(Place(shots[2], kCorner));
        placed.push_back(Place(shots[3], kCorner));
        CalibrationReport alike;
        CheckShotsOfAKindAlike(placed, &alike);
        EXPECT_TRUE(alike.Ok()) << alike.problems.front();

        // The pop-up, painted as it is but labelled as the rank screen.
        Shot wrong = PaintShot(popupAsRank, look, kCorner);
        wrong.label.kind = ShotKind::Rank;
        placed.push_back(Place(wrong, kCorner));
        CalibrationReport caught;
        CheckShotsOfAKindAlike(placed, &caught);
        ASSERT_EQ(caught.problems.size(), 1u);
        EXPECT_TRUE(Mentions(caught, "popup-as-rank.png and rank.png are both labelled rank"))
            << caught.problems.front();
    }
}

TEST(ShotConsistency, BuiltInAnchorsShowDetailAndAFlatOneIsNamedWithItsShot) {
    desktop::ProgramTemplateSource builtIn("");
    std::map<int32_t, Bitmap> templates;
    for (const desktop::AnchorSpec& a : desktop::kAnchors)
        for (int32_t k = 0; k < a.templateCount; ++k) {
            const int32_t id = a.templates[static_cast<size_t>(k)];
            templates[id] = builtIn.Load(id).value();
        }
    const Shot welcome = PaintShot(Spec(ShotKind::Welcome), nullptr, kCorner);
    const std::vector<PlacedShot> placed = {Place(welcome, kCorner)};
    CalibrationReport fine;
    CheckAnchorsShowDetail(templates, placed, &fine);
    EXPECT_TRUE(fine.Ok()) << fine.problems.front();

    // What a welcome shot shows where its anchor should be when the game is not there.
    templates[994] = Bitmap(23, 23, MakeColour(20, 40, 110));
    templates[994].Set(3, 3, MakeColour(200, 200, 200));
    CalibrationReport flat;
    CheckAnchorsShowDetail(templates, placed, &flat);
    ASSERT_EQ(flat.problems.size(), 1u);
    EXPECT_TRUE(Mentions(flat, "template 994")) << flat.problems.front();
    EXPECT_TRUE(Mentions(flat, "welcome.png")) << flat.problems.front();
}

}  // namespace
}  // namespace vw::calibration
