// Cutting the templates: from shots of the classic look every template comes out with the very
// pixels the built-in set is cut from, so the cuts land where the reader reads; one look fills
// every alternative, distinct looks go to the alternatives in order, the hold mark comes from
// whichever card is held, and what no shot shows is named by the shot that would show it.
#include <gtest/gtest.h>

#include "calibration/game_geometry.h"
#include "calibration/template_cutter.h"
#include "painted_shots.h"

namespace vw::calibration {
namespace {

using testing::ShotSpec;

ShotSpec Spec(ShotKind kind, int32_t variant = 0) {
    ShotSpec s;
    s.kind = kind;
    s.variant = variant;
    s.file = std::string(InfoOf(kind).word) + "-" + std::to_string(variant) + ".png";
    return s;
}

// Every kind in every look the catalogue cuts an alternative from; the first dealt hand shows
// the free-coins button, the finished hands the low-stakes sign.
std::vector<ShotSpec> EveryLook() {
    std::vector<ShotSpec> specs;
    for (const ShotKindInfo& info : ShotKinds()) {
        int32_t variants = 1;
        for (const TemplatePlace& p : TemplatePlaces())
            if (p.kind == info.kind)
                variants = std::max(variants, p.alternative + 1);
        for (int32_t v = 0; v < variants; ++v) {
            ShotSpec s = Spec(info.kind, v);
            s.refill = info.kind == ShotKind::HandDealt && v == 0;
            s.lowStakes = info.kind == ShotKind::HandOver;
            specs.push_back(s);
        }
    }
    return specs;
}

TEST(TemplateCutter, ClassicShotsGiveTheBuiltInTemplatesPixelForPixel) {
    const Point corner{57, 83};
    const std::vector<Shot> shots = testing::PaintShots(EveryLook(), nullptr, corner);
    CalibrationReport report;
    const std::map<int32_t, Bitmap> cut = CutTemplates(testing::PlaceAll(shots, corner), &report);
    EXPECT_TRUE(report.missing.empty()) << report.missing.front();
    EXPECT_TRUE(report.problems.empty());
    ASSERT_EQ(cut.size(), table::TemplateCatalogue().size());
    for (const table::TemplatePlace& place : table::TemplateCatalogue()) {
        SCOPED_TRACE(place.id);
        ASSERT_TRUE(cut.contains(place.id));
        EXPECT_EQ(cut.at(place.id), table::CutTemplate(place));
    }
    // The session-over screen's three edges are three looks of one element.
    EXPECT_NE(std::find(report.notes.begin(), report.notes.end(),
                        "templates 998, 997, 996: 3 looks, from play-again-0.png, "
                        "play-again-1.png, play-again-2.png"),
              report.notes.end());
}

TEST(TemplateCutter, OneLookFillsEveryAlternativeAndExtraLooksAreNamed) {
    const Point corner{120, 140};
    std::vector<Shot> shots = testing::PaintShots(
        {Spec(ShotKind::PlayAgain, 1), Spec(ShotKind::PlayAgain, 1), Spec(ShotKind::Popup, 0),
         Spec(ShotKind::Popup, 1), Spec(ShotKind::Rank, 0), Spec(ShotKind::Rank, 1),
         Spec(ShotKind::Rank, 0)},
        nullptr, corner);
    shots[1].label.file = "again.png";
    CalibrationReport report;
    const auto placed = testing::PlaceAll(shots, corner);
    const std::map<int32_t, Bitmap> cut = CutTemplates(placed, &report);
    // Each alternative at its own size and place in the one look shown.
    for (const int32_t id : {998, 997, 996}) {
        const TemplatePlace& p = *FindPlace(id);
        const Point o = placed[0].origin;
        EXPECT_EQ(cut.at(id), shots[0].picture.Crop({o.x + p.crop.left, o.y + p.crop.top,
                                                     o.x + p.crop.right, o.y + p.crop.bottom}))
            << id;
        EXPECT_EQ(cut.at(id).Width(), p.width);
        EXPECT_EQ(cut.at(id).Height(), p.height);
    }
    // Two looks of the pop-up's close button for three alternatives: the third is the first.
    EXPECT_EQ(cut.at(172), table::CutTemplate(*table::FindTemplatePlace(172)));
    EXPECT_EQ(cut.at(175), table::CutTemplate(*table::FindTemplatePlace(175)));
    const TemplatePlace& p206 = *FindPlace(206);
    const Point o = placed[2].origin;
    EXPECT_EQ(cut.at(206), shots[2].picture.Crop({o.x + p206.crop.left, o.y + p206.crop.top,
                                                  o.x + p206.crop.right, o.y + p206.crop.bottom}));
    EXPECT_EQ(cut.at(173), table::CutTemplate(*table::FindTemplatePlace(173)));
    EXPECT_EQ(cut.at(174), table::CutTemplate(*table::FindTemplatePlace(174)));
    EXPECT_NE(std::find(report.notes.begin(), report.notes.end(),
                        "templates 173, 174: 2 looks, from rank-0.png, rank-1.png"),
              report.notes.end());
}

TEST(TemplateCutter, TheHoldMarkComesFromTheCardThatIsHeld) {
    for (size_t card = 0; card < 5; ++card) {
        ShotSpec dealt = Spec(ShotKind::HandDealt);
        dealt.held = {};
        dealt.held[card] = true;
        const Point corner{30 + static_cast<int32_t>(card), 70};
        const std::vector<Shot> shots =
            testing::PaintShots({dealt}, testing::LoadLook("classic"), corner);
        CalibrationReport report;
        const auto cut = CutTemplates(testing::PlaceAll(shots, corner), &report);
        ASSERT_TRUE(cut.contains(228)) << card;
        EXPECT_EQ(cut.at(228), table::CutTemplate(*table::FindTemplatePlace(228))) << card;
    }
}

TEST(TemplateCutter, WhatNoShotShowsIsNamedByTheShotThatWouldShowIt) {
    const Point corner{60, 90};
    ShotSpec dealt = Spec(ShotKind::HandDealt);
    dealt.held = {};
    ShotSpec over = Spec(ShotKind::HandOver);
    over.refill = true;
    std::vector<ShotSpec> specs = {Spec(ShotKind::Welcome), dealt, over, Spec(ShotKind::PickBonus)};
    const std::vector<Shot> shots = testing::PaintShots(specs, nullptr, corner);
    CalibrationReport report;
    const auto cut = CutTemplates(testing::PlaceAll(shots, corner), &report);
    EXPECT_EQ(report.missing,
              (std::vector<std::string>{
                  "no shot of the session-over screen: templates 998, 997, 996 not made",
                  "no shot of the out-of-coins screen: templates 217, 218, 219, 207, 208 not made",
                  "no shot of the four-way choice: template 209 not made",
                  "no shot of the spot bonus: templates 184, 185, 204 not made",
                  "no shot of the wide spot bonus: templates 182, 183 not made",
                  "no shot of a message pop-up: templates 171, 205, 172, 175, 206 not made",
                  "no shot of the rank screen: templates 173, 174 not made",
                  "no shot of a dealt hand with the free-coins button: template 227 not made",
                  "no shot of the pick bonus, done: templates 222, 223 not made",
                  "no shot of a finished hand with the low-stakes sign: templates 215, 216 not "
                  "made",
                  "no shot of a finished hand without the free-coins button: templates 213, 214 "
                  "not made",
                  "no shot of a dealt hand with a held card: template 228 not made"}));
    for (const int32_t id :
         {994, 995, 157, 210, 233, 234, 211, 212, 176, 177, 195, 220, 226, 221, 224, 225})
        EXPECT_TRUE(cut.contains(id)) << id;
    EXPECT_EQ(cut.size(), 16u);
    EXPECT_TRUE(report.problems.empty());
}

TEST(TemplateCutter, APlaceOutsideTheShotIsAProblemNotAPicture) {
    const std::vector<Shot> shots =
        testing::PaintShots({Spec(ShotKind::Welcome)}, nullptr, {100, 100});
    // A game placed as if it stood far beyond the picture's right edge.
    const std::vector<PlacedShot> placed = {testing::Place(shots[0], {1000, 100})};
    CalibrationReport report;
    const auto cut = CutTemplates(placed, &report);
    EXPECT_TRUE(cut.empty());
    EXPECT_EQ(report.problems,
              (std::vector<std::string>{"welcome-0.png: the place of template 994 lies outside "
                                        "the shot",
                                        "welcome-0.png: the place of template 995 lies outside "
                                        "the shot"}));
}

}  // namespace
}  // namespace vw::calibration
