// GameScreen on the practice table with the program's own templates: every screen is
// recognised at its origin wherever the page puts the game, the elements are found by their
// probes, and a click from PlayMoves reaches the game's button.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "desktop/program_templates.h"
#include "screen/game_screen.h"
#include "sim_world.h"
#include "table/layout.h"
#include "table/page.h"
#include "table/painter.h"
#include "table/practice_table.h"
#include "table/sim_source.h"
#include "table/template_catalogue.h"

namespace vw::screen {

using engine::GameModel;
using engine::ScreenType;

namespace {

using table::Screen;
using ProbeFn = char (GameScreen::*)();

struct ScreenCase {
    Screen screen;
    int32_t variant;
    std::vector<ProbeFn> probes;  // each answers 'X' on this screen
};

class TableScreensTest : public ::testing::Test {
  protected:
    static constexpr Rect kWindowRect{20, 30, 1120, 930};  // 1100 x 900

    desktop::testing::SimWorld world;
    desktop::ProgramTemplateSource templates{""};
    GameModel model;
    settings::Settings settings;
    desktop::RandomSource random{1};
};

TEST_F(TableScreensTest, RecognisesEveryScreenAtItsOriginAndFindsItsElements) {
    const std::vector<ScreenCase> cases = {
        {Screen::Welcome, 0, {&GameScreen::ProbePos1}},
        {Screen::PickBonus, 0, {&GameScreen::ProbePos24}},
        {Screen::OutOfCoins, 0, {&GameScreen::ProbePos4, &GameScreen::ProbePos8}},
        {Screen::FourWayChoice, 0, {}},
        {Screen::SpotPick, 0, {}},
        {Screen::SpotPickWide, 0, {}},
        {Screen::Hand, 0, {&GameScreen::ProbePos18, &GameScreen::ProbePos19}},
        {Screen::Hand, 1, {&GameScreen::ProbePos18, &GameScreen::ProbePos19}},
        {Screen::PlayAgain, 0, {&GameScreen::ProbePos16}},
        {Screen::PlayAgain, 1, {&GameScreen::ProbePos16}},
        {Screen::PlayAgain, 2, {&GameScreen::ProbePos16}},
        {Screen::Popup, 0, {&GameScreen::ProbePos0}},
        {Screen::Popup, 1, {&GameScreen::ProbePos0}},
        {Screen::Rank, 0, {&GameScreen::ProbePos15}},
        {Screen::Rank, 1, {&GameScreen::ProbePos15}},
    };
    const WindowId window = world.Open("Payday Poker - Chromium", "Chromium", kWindowRect);
    for (const Point gamePosition : {Point{120, 140}, Point{233, 61}}) {
        for (const ScreenCase& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "screen " << table::ScreenNumber(c.screen) << " look " << c.variant
                         << " at " << gamePosition.x << "," << gamePosition.y);
            table::PageOptions po;
            po.gamePosition = gamePosition;
            table::Page page(po);
            const Bitmap game = table::PaintGame(table::SampleView(c.screen, c.variant));
            world.desktop.SetContent(window, std::make_shared<platform::sim::PictureSource>(
                                                 page.Render(game, 1100, 900)));
            GameScreen screen{world.desktop, world.clock, model, settings, templates, random};
            bool found = false;
            for (int step = 0; step < 6 && !found; ++step)
                found = screen.FindGame();
            ASSERT_TRUE(found);
            EXPECT_EQ(screen.screenType(), c.screen);
            const Point origin = page.GameToWindow(table::layout::OriginInFrame(c.screen));
            EXPECT_EQ(screen.originX(), origin.x);
            EXPECT_EQ(screen.originY(), origin.y);
            for (const ProbeFn probe : c.probes)
                EXPECT_EQ((screen.*probe)(), 'X');
        }
    }
}

TEST_F(TableScreensTest, AClickOnTheWelcomeButtonStartsTheGame) {
    table::TableOptions options;
    options.startOnWelcome = true;
    std::ostringstream log;
    table::PracticeTable practice(options, table::PageOptions{}, &log);
    platform::sim::WindowSpec spec;
    spec.title = "Payday Poker - Mozilla Firefox";
    spec.className = "firefox";
    spec.rect = kWindowRect;
    spec.content = std::make_shared<table::TableContentSource>(practice);
    world.desktop.AddWindow(spec);

    GameScreen screen{world.desktop, world.clock, model, settings, templates, random};
    bool found = false;
    for (int step = 0; step < 6 && !found; ++step)
        found = screen.FindGame();
    ASSERT_TRUE(found);
    ASSERT_EQ(screen.screenType(), ScreenType::Welcome);
    ASSERT_EQ(screen.ProbePos1(), 'X');
    model.autoPlayActive = true;
    EXPECT_EQ(screen.PlayMoves({1}), engine::kPlayClicked);
    EXPECT_EQ(practice.GetGame().View().screen, Screen::Hand);

    found = false;
    for (int step = 0; step < 7 && !found; ++step)
        found = screen.FindGame();
    ASSERT_TRUE(found);
    EXPECT_EQ(screen.screenType(), ScreenType::Hand);
    EXPECT_EQ((Point{screen.originX(), screen.originY()}), practice.OriginInWindow());
}

}  // namespace
}  // namespace vw::screen
