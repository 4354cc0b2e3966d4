// GameScreen on the practice table drawn at a display scale (the simulated browser enlarges
// the whole window smoothly): the scale and its grid are found, every screen is recognised at
// its origin in game pixels with the written tolerances, and the elements are found.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "desktop/program_templates.h"
#include "platform/sim/picture_source.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/virtual_clock.h"
#include "screen/game_screen.h"
#include "table/layout.h"
#include "table/page.h"
#include "table/painter.h"
#include "table/practice_table.h"
#include "table/template_catalogue.h"
#include "tools/replay/replay_run.h"

namespace vw::screen {

using engine::GameModel;

namespace {

using table::Screen;
using ProbeFn = char (GameScreen::*)();

struct ScreenCase {
    Screen screen;
    int32_t variant;
    std::vector<ProbeFn> probes;  // each answers 'X' on this screen
};

class ScaledScreensTest : public ::testing::Test {
  protected:
    // A browser window of 1100 x 900 unscaled pixels, as large as the scale makes it.
    WindowId OpenBrowser(double scale, const Bitmap& picture) {
        platform::sim::WindowSpec spec;
        spec.title = "Payday Poker - Chromium";
        spec.className = "Chromium";
        spec.rect = Rect{20, 30, 20 + Scaled(1100, scale), 30 + Scaled(900, scale)};
        spec.content = std::make_shared<platform::sim::PictureSource>(picture);
        return desktop.AddWindow(std::move(spec));
    }
    static int32_t Scaled(int32_t size, double scale) {
        return static_cast<int32_t>(size * scale + 0.5);
    }

    platform::sim::VirtualClock clock{1000};
    // Large enough for the window at the largest scale.
    platform::sim::SimDesktop desktop{{3400, 2800}, &clock};
    desktop::ProgramTemplateSource templates{""};
    GameModel model;
    settings::Settings settings;
    desktop::RandomSource random{1};
};

TEST_F(ScaledScreensTest, FindsTheScaleAndRecognisesEveryScreenAtItsOrigin) {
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
        {Screen::PlayAgain, 2, {&GameScreen::ProbePos16}},
        {Screen::Popup, 0, {&GameScreen::ProbePos0}},
        {Screen::Rank, 0, {&GameScreen::ProbePos15}},
    };
    for (const double scale : {1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0}) {
        // One window and reader per scale, as in use: the scale is found when the window is
        // adopted and kept while the screens change.
        table::PageOptions po;
        po.gamePosition = Point{233, 61};
        const table::Page unscaled(po);
        po.displayScale = scale;
        table::Page page(po);
        const int32_t width = Scaled(1100, scale) + 1, height = Scaled(900, scale) + 1;
        const WindowId window = OpenBrowser(scale, Bitmap());
        GameScreen screen{desktop, clock, model, settings, templates, random};
        for (const ScreenCase& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "scale " << scale << ", screen " << table::ScreenNumber(c.screen)
                         << " look " << c.variant);
            const Bitmap game = table::PaintGame(table::SampleView(c.screen, c.variant));
            desktop.SetContent(window, std::make_shared<platform::sim::PictureSource>(
                                           page.Render(game, width, height)));
            int steps = 0;
            bool found = false;
            while (!found && steps < 60) {
                found = screen.FindGame();
                ++steps;
            }
            ASSERT_TRUE(found);
            // After adoption each other scale has a round of the six search areas; once the
            // scale is known a new screen is found within one round.
            EXPECT_LE(steps, &c == &cases.front() ? 6 * (desktop::kCommonScales.size() - 1) : 6);
            EXPECT_EQ(screen.matcher().Scale().factor, scale);
            EXPECT_EQ(screen.screenType(), c.screen);
            // The origin in game pixels: where the unscaled page has it.
            const Point origin = unscaled.GameToWindow(table::layout::OriginInFrame(c.screen));
            EXPECT_EQ(screen.originX(), origin.x);
            EXPECT_EQ(screen.originY(), origin.y);
            for (const ProbeFn probe : c.probes)
                EXPECT_EQ((screen.*probe)(), 'X');
        }
        desktop.RemoveWindow(window);
    }
}

// A picture that counts the captures that draw it: one for each capture covering its window.
class CountingSource : public platform::sim::PictureSource {
  public:
    using PictureSource::PictureSource;
    const Bitmap& Rendered(platform::Size size) override {
        ++captures;
        return PictureSource::Rendered(size);
    }
    int captures = 0;
};

// However many scales are searched, a location step captures the window once: the step that
// finds the game and then compares every scale over the whole window resamples that one
// capture for each.
TEST_F(ScaledScreensTest, EveryStepUntilTheScaleIsFoundCapturesTheWindowOnce) {
    const double scale = 2.5;
    table::PageOptions po;
    po.gamePosition = Point{233, 61};
    po.displayScale = scale;
    table::Page page(po);
    const Bitmap game = table::PaintGame(table::SampleView(Screen::Hand, 0));
    auto source = std::make_shared<CountingSource>(
        page.Render(game, Scaled(1100, scale) + 1, Scaled(900, scale) + 1));
    const WindowId window = OpenBrowser(scale, Bitmap());
    desktop.SetContent(window, source);
    GameScreen screen{desktop, clock, model, settings, templates, random};
    bool found = false;
    for (int steps = 0; !found && steps < 60; ++steps) {
        const int before = source->captures;
        found = screen.FindGame();
        EXPECT_EQ(source->captures - before, 1) << "step " << steps + 1 << (found ? ", found" : "");
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(screen.matcher().Scale().factor, scale);
    EXPECT_EQ(screen.screenType(), engine::ScreenType::Hand);
}

// On a desktop that says it is scaled (240 dots per inch: 250 %), that scale is tried first, so
// the game drawn at it is found in the first round of the search areas.
TEST_F(ScaledScreensTest, TheDesktopsOwnScaleIsTriedFirst) {
    const double scale = 2.5;
    desktop.SetDotsPerInch({240, 240});
    table::PageOptions po;
    po.gamePosition = Point{233, 61};
    po.displayScale = scale;
    table::Page page(po);
    const Bitmap game = table::PaintGame(table::SampleView(Screen::Welcome, 0));
    const WindowId window = OpenBrowser(scale, Bitmap());
    desktop.SetContent(window, std::make_shared<platform::sim::PictureSource>(page.Render(
                                   game, Scaled(1100, scale) + 1, Scaled(900, scale) + 1)));
    GameScreen screen{desktop, clock, model, settings, templates, random};
    int steps = 0;
    bool found = false;
    while (!found && steps < 60) {
        found = screen.FindGame();
        ++steps;
    }
    ASSERT_TRUE(found);
    EXPECT_LE(steps, 6);
    EXPECT_EQ(screen.matcher().Scale().factor, scale);
}

// A fixed scale is the only one read at: a game drawn at 1.5 is never found at a fixed 1,
// while one drawn at 1 is found there at once.
TEST_F(ScaledScreensTest, AFixedScaleIsNeverSearchedAway) {
    const Bitmap game = table::PaintGame(table::SampleView(Screen::Hand, 0));
    for (const double drawnAt : {1.5, 1.0}) {
        SCOPED_TRACE(::testing::Message() << "drawn at " << drawnAt);
        table::PageOptions po;
        po.gamePosition = Point{233, 61};
        po.displayScale = drawnAt;
        table::Page page(po);
        const WindowId window = OpenBrowser(drawnAt, Bitmap());
        desktop.SetContent(window, std::make_shared<platform::sim::PictureSource>(page.Render(
                                       game, Scaled(1100, drawnAt) + 1, Scaled(900, drawnAt) + 1)));
        GameScreen screen{desktop, clock, model, settings, templates, random};
        screen.locator().FixScale(desktop::GameScale{});
        int steps = 0;
        bool found = false;
        while (!found && steps < 30) {
            found = screen.FindGame();
            ++steps;
        }
        EXPECT_EQ(found, drawnAt == 1.0);
        if (found) {
            EXPECT_LE(steps, 6);
        }
        EXPECT_EQ(screen.matcher().Scale().factor, 1.0);
        desktop.RemoveWindow(window);
    }
}

// Hands played through on the simulated desktop at each scale, with bonus screens and pop-ups
// coming up often: every hold is the strategy's, every deal at the target bet, every special
// screen answered, and every click lands inside its target (the table counts a click anywhere
// else as missed) with the pointer put back.
TEST(ScaledReplayTest, PlaysHandsAtEveryScale) {
    for (const double scale : {1.25, 1.5, 2.0, 2.5}) {
        SCOPED_TRACE(::testing::Message() << "scale " << scale);
        replay::ReplayOptions o;
        o.seed = 5;
        o.hands = 15;
        o.bonusPercent = 40;
        o.popupPercent = 25;
        o.displayScale = scale;
        o.verbose = false;
        std::ostringstream narration;
        const replay::ReplayResult r = replay::RunReplay(o, narration, nullptr);
        std::ostringstream summary;
        replay::PrintSummary(r, summary);
        SCOPED_TRACE(summary.str());
        const replay::ReplayTally& t = r.tally;
        EXPECT_TRUE(r.passed);
        EXPECT_EQ(t.hands, o.hands);
        EXPECT_EQ(t.holdsMatched, t.hands);
        EXPECT_EQ(t.dealsOnTarget, t.deals);
        EXPECT_GT(t.clicks, t.hands);
        EXPECT_EQ(t.misses, 0);
        EXPECT_EQ(t.pointerReturns, t.clicks);
        for (const auto& [screen, visits] : t.visits) {
            const auto answered = t.answered.find(screen);
            EXPECT_EQ(answered == t.answered.end() ? 0 : answered->second, visits)
                << "screen " << screen;
        }
    }
}

}  // namespace
}  // namespace vw::screen
