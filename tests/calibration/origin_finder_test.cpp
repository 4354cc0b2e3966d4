// Finding the game in a shot: a rough mark is refined to the game area's exact corner, the
// game is found again in shots where it moved, in the classic and a real-artwork look, on a
// browser page, a plain page and a page of nearly the game's colour; a mark away from any
// game, a shot too small and a shot with two games are refused with the reason.
#include <gtest/gtest.h>

#include "calibration/origin_finder.h"
#include "painted_shots.h"

namespace vw::calibration {
namespace {

using testing::PaintShot;
using testing::ShotSpec;

ShotSpec Spec(ShotKind kind) {
    ShotSpec s;
    s.kind = kind;
    return s;
}

Bitmap PastedOn(const Bitmap& game, Colour page, Point corner, int32_t w = 1000, int32_t h = 760) {
    Bitmap shot(w, h, page);
    shot.Blit(game, corner.x, corner.y);
    return shot;
}

struct Placement {
    const char* name;
    const char* look;
    ShotKind kind;
    Point corner;  // where the game area's top-left corner is drawn
};

class FindsTheGame : public ::testing::TestWithParam<Placement> {};

TEST_P(FindsTheGame, FromARoughMarkAndFromAnotherShotsCorner) {
    const Placement& p = GetParam();
    const Shot shot = PaintShot(Spec(p.kind), testing::LoadLook(p.look), p.corner);
    std::string error;
    for (const Point off : {Point{0, 0}, Point{7, -5}, Point{-12, 12}, Point{-3, 9}}) {
        const OriginMark mark{"s.png", {p.corner.x + off.x, p.corner.y + off.y}, std::nullopt};
        const std::optional<Point> refined = RefineMark(shot.picture, mark, &error);
        ASSERT_TRUE(refined) << error << " mark off by " << off.x << ", " << off.y;
        EXPECT_EQ(*refined, p.corner);
    }
    // A rectangle drawn around the game, a little too large.
    const OriginMark box{
        "s.png", {p.corner.x - 4, p.corner.y - 6}, Point{p.corner.x + 805, p.corner.y + 603}};
    ASSERT_EQ(RefineMark(shot.picture, box, &error), p.corner) << error;
    // Near the corner of the marked shot, and far from it: the whole shot is searched.
    for (const Point hint :
         {Point{p.corner.x + 40, p.corner.y - 30}, Point{0, 0}, Point{290, 190}}) {
        const std::optional<Point> found = FindGameCorner(shot.picture, hint, &error);
        ASSERT_TRUE(found) << error << " hint " << hint.x << ", " << hint.y;
        EXPECT_EQ(*found, p.corner);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, FindsTheGame,
    ::testing::Values(Placement{"classic_welcome", "classic", ShotKind::Welcome, {120, 140}},
                      Placement{"classic_dealt", "classic", ShotKind::HandDealt, {13, 56}},
                      Placement{"classic_playagain", "classic", ShotKind::PlayAgain, {299, 199}},
                      Placement{"classic_rank", "classic", ShotKind::Rank, {150, 90}},
                      Placement{"anglo_over", "anglo", ShotKind::HandOver, {120, 140}},
                      Placement{"anglo_spots", "anglo", ShotKind::SpotPick, {251, 77}},
                      Placement{"anglo_popup", "anglo", ShotKind::Popup, {299, 199}},
                      Placement{"anglo_fourway", "anglo", ShotKind::FourWayChoice, {40, 180}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FindGame, OnAPlainPageAndOnePageOfNearlyTheGamesColour) {
    for (const char* look : {"classic", "anglo"}) {
        for (const ShotKind kind : {ShotKind::HandDealt, ShotKind::Welcome}) {
            const Bitmap game =
                table::PaintGame(testing::ViewOf(Spec(kind)), testing::LoadLook(look));
            // The page takes the colour of the game's corner pixel, a few levels off.
            const Colour corner = game.At(0, 0);
            const Colour near = MakeColour(RedOf(corner), static_cast<uint8_t>(GreenOf(corner) ^ 4),
                                           BlueOf(corner));
            for (const Colour page : {MakeColour(230, 230, 200), near}) {
                SCOPED_TRACE(std::string(look) + " " + std::string(InfoOf(kind).word) + " page " +
                             std::to_string(page));
                const Point at{97, 64};
                const Bitmap shot = PastedOn(game, page, at);
                std::string error;
                EXPECT_EQ(RefineMark(shot, {"s.png", {100, 60}, std::nullopt}, &error), at)
                    << error;
                EXPECT_EQ(FindGameCorner(shot, {180, 10}, &error), at) << error;
            }
        }
    }
}

TEST(FindGame, AShotThatIsJustTheGameAreaOrTouchesItsEdges) {
    const Bitmap game = table::PaintGame(testing::ViewOf(Spec(ShotKind::HandOver)));
    std::string error;
    EXPECT_EQ(FindGameCorner(game, {0, 0}, &error), (Point{0, 0})) << error;
    EXPECT_EQ(RefineMark(game, {"s.png", {3, 2}, std::nullopt}, &error), (Point{0, 0})) << error;
    // The game in the bottom-right corner of a larger shot.
    const Bitmap shot = PastedOn(game, MakeColour(240, 240, 240), {200, 160}, 1000, 760);
    EXPECT_EQ(FindGameCorner(shot, {0, 0}, &error), (Point{200, 160})) << error;
    EXPECT_EQ(RefineMark(shot, {"s.png", {195, 150}, std::nullopt}, &error), (Point{200, 160}))
        << error;
}

TEST(FindGame, AMarkAwayFromTheGameIsRefused) {
    const Shot shot = PaintShot(Spec(ShotKind::HandDealt), nullptr, {120, 140}, 1400, 900);
    std::string error;
    // On the page beside the game, inside the game, and just too far from the corner.
    for (const Point at : {Point{560, 40}, Point{300, 200}, Point{120 + 20, 140}}) {
        EXPECT_FALSE(RefineMark(shot.picture, {"s.png", at, std::nullopt}, &error));
        EXPECT_TRUE(
            error.starts_with("no edge of an 800 x 600 game area within 12 pixels of the "
                              "mark: the best place, ("))
            << error;
    }
    EXPECT_FALSE(RefineMark(shot.picture, {"s.png", {1300, 800}, std::nullopt}, &error));
    EXPECT_EQ(error, "a game area at the mark would reach outside the shot (1400 x 900)");
    EXPECT_FALSE(RefineMark(shot.picture, {"s.png", {1500, 20}, std::nullopt}, &error));
    EXPECT_EQ(error, "the mark lies outside the shot (1400 x 900)");
    EXPECT_FALSE(RefineMark(shot.picture, {"s.png", {120, 140}, Point{700, 700}}, &error));
    EXPECT_EQ(error, "the marked rectangle is 581 x 561, smaller than the 800 x 600 game area");
}

TEST(FindGame, RefusesWhatCannotHoldOneClearGame) {
    std::string error;
    const Bitmap small(799, 900, MakeColour(10, 10, 10));
    EXPECT_FALSE(FindGameCorner(small, {0, 0}, &error));
    EXPECT_EQ(error, "the shot is 799 x 900, smaller than the 800 x 600 game area");
    EXPECT_FALSE(RefineMark(small, {"s.png", {0, 0}, std::nullopt}, &error));

    const Bitmap empty(1200, 900, MakeColour(255, 255, 255));
    EXPECT_FALSE(FindGameCorner(empty, {10, 10}, &error));
    EXPECT_TRUE(error.starts_with("no edge of an 800 x 600 game area in the shot")) << error;

    // Two games side by side: nothing tells which one is meant, unless the hint is near one.
    const Bitmap game = table::PaintGame(testing::ViewOf(Spec(ShotKind::Welcome)));
    Bitmap two(1700, 700, MakeColour(255, 255, 255));
    two.Blit(game, 20, 50);
    two.Blit(game, 880, 50);
    EXPECT_FALSE(FindGameCorner(two, {400, 400}, &error));
    EXPECT_TRUE(error.starts_with("two places in the shot look like the game area: ")) << error;
    EXPECT_EQ(FindGameCorner(two, {870, 40}, &error), (Point{880, 50})) << error;
}

}  // namespace
}  // namespace vw::calibration
