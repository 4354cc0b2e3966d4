// The probes: each finds its templates inside its own rectangle only, moves the rectangle
// onto the element where it should, and the next location step puts the rectangles back.
#include <gtest/gtest.h>

#include <vector>

#include "screen/probe_table.h"
#include "screen_fixture.h"

namespace vw::screen {
namespace {

constexpr Point kOrigin{500, 150};

using ProbeFn = char (GameScreen::*)();

struct ProbeCase {
    int32_t pos;
    ProbeFn probe;
};

const std::vector<ProbeCase>& AllProbes() {
    static const std::vector<ProbeCase> probes = {
        {0, &GameScreen::ProbePos0},   {1, &GameScreen::ProbePos1},   {2, &GameScreen::ProbePos2},
        {3, &GameScreen::ProbePos3},   {4, &GameScreen::ProbePos4},   {5, &GameScreen::ProbePos5},
        {6, &GameScreen::ProbePos6},   {7, &GameScreen::ProbePos7},   {8, &GameScreen::ProbePos8},
        {13, &GameScreen::ProbePos13}, {15, &GameScreen::ProbePos15}, {18, &GameScreen::ProbePos18},
        {19, &GameScreen::ProbePos19}, {24, &GameScreen::ProbePos24},
    };
    return probes;
}

class ProbesTest : public testing::ScreenTest {
  protected:
    // A page with the welcome anchor at kOrigin, located.
    void ShowAndLocate() {
        Put(994, kOrigin);
        Show();
        ASSERT_GT(Locate(), 0);
        ASSERT_EQ(screen.originX(), kOrigin.x);
    }
    // Where a template fits with its centre inside the probe's rectangle: as far to the
    // bottom right as it goes, so that nothing of it is outside.
    Point InsideCorner(int32_t pos, int32_t id) {
        const Rect r = Offset(FindProbe(pos)->place, kOrigin);
        const Bitmap t = Template(id);
        return {r.right - (t.Width() - 1 - t.Width() / 2),
                r.bottom - (t.Height() - 1 - t.Height() / 2)};
    }
};

TEST_F(ProbesTest, EachProbeFindsEachOfItsTemplatesAndPlacesItsRectangle) {
    for (const ProbeCase& c : AllProbes()) {
        const ProbeSpec& spec = *FindProbe(c.pos);
        for (int32_t i = 0; i < spec.templateCount; ++i) {
            const int32_t id = spec.templates[i];
            SCOPED_TRACE(::testing::Message() << "position " << c.pos << ", template " << id);
            ClearPage();
            const Point at = InsideCorner(c.pos, id);
            Put(id, at);
            ShowAndLocate();
            const Rect before = screen.probeRect()[c.pos];
            EXPECT_EQ(before, Offset(spec.place, kOrigin));
            EXPECT_EQ((screen.*c.probe)(), 'X');
            EXPECT_EQ(screen.probeRect()[c.pos], spec.moves ? Offset(spec.moveTo, at) : before);
            EXPECT_EQ(screen.matcher().matchTolerance, 0);

            // One pixel further and the template pokes out of the rectangle: not found.
            ClearPage();
            Put(id, {at.x + 1, at.y});
            ShowAndLocate();
            EXPECT_EQ((screen.*c.probe)(), '.');
            EXPECT_EQ(screen.probeRect()[c.pos], before);
        }
    }
}

TEST_F(ProbesTest, TheNextLocationStepPutsMovedRectanglesBack) {
    const Point at{kOrigin.x + 200, kOrigin.y + 160};
    Put(995, at);
    ShowAndLocate();
    ASSERT_EQ(screen.ProbePos1(), 'X');
    EXPECT_EQ(screen.probeRect()[1], (Rect{at.x - 20, at.y - 13, at.x + 101, at.y + 12}));
    ASSERT_TRUE(screen.FindGame());
    EXPECT_EQ(screen.probeRect()[1], (Rect{590, 267, 810, 359}));
}

TEST_F(ProbesTest, TheDrawButtonProbeStoresWhereTheButtonIs) {
    model.drawButtonPos.Store({7, 8});
    ShowAndLocate();
    EXPECT_EQ(screen.ProbePos18(), '.');
    EXPECT_EQ(model.drawButtonPos.Load(), (Point{7, 8}));
    Put(233, {kOrigin.x + 40, kOrigin.y + 470});
    Show();
    ASSERT_TRUE(screen.FindGame());
    EXPECT_EQ(screen.ProbePos18(), 'X');
    EXPECT_EQ(model.drawButtonPos.Load(), (Point{540, 620}));
}

TEST_F(ProbesTest, ThePlayAgainProbeNeedsItsColoursAroundTheEdge) {
    const Point a{kOrigin.x - 40, kOrigin.y + 20};
    Put(997, a);
    ShowAndLocate();
    // The edge alone, with white to its right: not the play-again button.
    EXPECT_EQ(screen.ProbePos16(), '.');
    EXPECT_EQ(screen.probeRect()[16], (Rect{418, 84, 716, 236}));
    page.FillRect({a.x + 35, a.y - 8, a.x + 140, a.y + 10}, MakeColour(33, 33, 33));
    Show();
    ASSERT_TRUE(screen.FindGame());
    EXPECT_EQ(screen.ProbePos16(), '.');
    page.FillRect({a.x + 20, a.y + 12, a.x + 30, a.y + 28}, MakeColour(255, 150, 0));
    Show();
    ASSERT_TRUE(screen.FindGame());
    EXPECT_EQ(screen.ProbePos16(), 'X');
    EXPECT_EQ(screen.probeRect()[16], (Rect{a.x + 30, a.y - 12, a.x + 152, a.y + 15}));
    EXPECT_EQ(screen.matcher().matchTolerance, 0);
}

}  // namespace
}  // namespace vw::screen
