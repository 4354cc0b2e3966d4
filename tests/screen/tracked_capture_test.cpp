// While the game is tracked a location step captures only the reader's reach around the last
// anchor. Every screen of the practice table must read exactly as it does from a capture of the
// whole window: the same signature, hand, lists, points and pictures, tick after tick.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/anchors.h"
#include "desktop/program_templates.h"
#include "engine/game_model.h"
#include "screen/game_screen.h"
#include "settings/settings.h"
#include "sim_world.h"
#include "table/page.h"
#include "table/painter.h"
#include "table/template_catalogue.h"

namespace vw::screen {
namespace {

using table::Screen;

// A window larger than the game, so that the tracked capture is a part of it.
constexpr Rect kWindowRect{5, 5, 1275, 1015};  // 1270 x 1010
// A reach beyond any window: the tracked step then captures the whole window, as an untracked
// step does.
constexpr Rect kWholeWindow{-100000, -100000, 100000, 100000};

// One reader of the shared desktop, with a game model, random source and rank file of its own.
struct Reader {
    Reader(desktop::testing::SimWorld& world, desktop::TemplateSource& templates,
           const settings::Settings& settings, const std::string& name)
        : rankFile(std::filesystem::temp_directory_path() / ("vw_tracked_" + name + ".bmp")) {
        std::filesystem::remove(rankFile);
        ReaderFiles files;
        files.rankFile = rankFile;
        screen = std::make_unique<GameScreen>(world.desktop, world.clock, model, settings,
                                              templates, random, files);
    }
    ~Reader() {
        screen.reset();
        std::filesystem::remove(rankFile);
    }

    // Everything one tick read, as text.
    std::string Tick() {
        std::ostringstream out;
        out << screen->ReadScreen() << " screen " << static_cast<int>(screen->screenType())
            << " at " << screen->originX() << "," << screen->originY() << "\nhand";
        for (const engine::card& c : model.handCards)
            out << " " << c.rank << "/" << c.suit << (c.held ? "H" : "") << "@" << c.x << ","
                << c.y;
        out << "\nitems";
        for (const engine::mainType& i : model.screenItems)
            out << " " << i.kind << "@" << i.x << "," << i.y;
        const auto points = [&out](const char* name, const std::vector<Point>& list) {
            out << "\n" << name;
            for (const Point& p : list)
                out << " " << p.x << "," << p.y;
        };
        points("screen2", model.screen2Points);
        points("screen4", model.screen4Points);
        points("screen5", model.screen5Points);
        points("screen6", model.screen6Points);
        const Point draw = model.drawButtonPos.Load();
        out << "\nchoice " << model.screen4Choice << " draw " << draw.x << "," << draw.y;
        return out.str();
    }

    engine::GameModel model;
    desktop::RandomSource random{7};
    std::filesystem::path rankFile;
    std::unique_ptr<GameScreen> screen;
};

class TrackedCaptureTest : public ::testing::Test {
  protected:
    desktop::testing::SimWorld world;
    desktop::ProgramTemplateSource templates{""};
    settings::Settings settings;
    table::Page page;
};

TEST_F(TrackedCaptureTest, EveryScreenReadsAsFromTheWholeWindow) {
    struct Case {
        Screen screen;
        int32_t variant;
    };
    const std::vector<Case> cases = {
        {Screen::Welcome, 0},       {Screen::PickBonus, 0}, {Screen::OutOfCoins, 0},
        {Screen::FourWayChoice, 0}, {Screen::SpotPick, 0},  {Screen::SpotPickWide, 0},
        {Screen::Hand, 0},          {Screen::Hand, 1},      {Screen::PlayAgain, 0},
        {Screen::PlayAgain, 1},     {Screen::PlayAgain, 2}, {Screen::Popup, 0},
        {Screen::Popup, 1},         {Screen::Rank, 0},      {Screen::Rank, 1},
    };
    settings.refillbucket = true;
    const WindowId window = world.Open("Payday Poker - Mozilla Firefox", "firefox", kWindowRect);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "screen " << static_cast<int>(c.screen) << " variant " << c.variant);
        const Bitmap shown =
            page.Render(table::PaintGame(table::SampleView(c.screen, c.variant)),
                        kWindowRect.right - kWindowRect.left, kWindowRect.bottom - kWindowRect.top);
        world.desktop.SetContent(window, std::make_shared<platform::sim::PictureSource>(shown));
        Reader tracked(world, templates, settings, "part");
        Reader whole(world, templates, settings, "whole");
        whole.screen->locator().SetTrackedReach(kWholeWindow);
        // Found on some tick, then tracked on the ticks after it.
        int32_t trackedTicks = 0;
        for (int tick = 0; tick < 10 && trackedTicks < 3; ++tick) {
            const std::string a = tracked.Tick();
            const std::string b = whole.Tick();
            ASSERT_EQ(a, b) << "tick " << tick;
            const ReaderPictures& pa = tracked.screen->pictures();
            const ReaderPictures& pb = whole.screen->pictures();
            EXPECT_EQ(pa.hintRect, pb.hintRect);
            EXPECT_TRUE(pa.hintImage == pb.hintImage) << "hint picture, tick " << tick;
            EXPECT_TRUE(pa.rankImage == pb.rankImage) << "rank picture, tick " << tick;
            EXPECT_TRUE(pa.probeImages == pb.probeImages) << "probe pictures, tick " << tick;
            if (tracked.screen->locator().SearchPhase() == desktop::kTrackingPhase) {
                ++trackedTicks;
                const Bitmap& part = tracked.screen->matcher().Snapshot();
                EXPECT_LT(part.Width(), kWindowRect.right - kWindowRect.left);
                EXPECT_LT(part.Height(), kWindowRect.bottom - kWindowRect.top);
            }
            world.clock.Advance(600);
        }
        EXPECT_EQ(static_cast<int>(tracked.screen->screenType()), static_cast<int>(c.screen));
        EXPECT_EQ(trackedTicks, 3);
    }
}

}  // namespace
}  // namespace vw::screen
