// The colour tolerances of the template searches that tell the screens apart and find their
// buttons, signs and markers: each template, at the place where the practice table draws
// it, is still found with every channel of every pixel off by exactly its tolerance, and no
// longer found one further off. The play-again colour checks are held to theirs the same way.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "screen/probe_table.h"
#include "tolerance_fixture.h"

namespace vw::screen {

using engine::ScreenNumber;

namespace {

using table::Screen;

class MatchToleranceTest : public testing::ToleranceTest {
  protected:
    static char RunProbe(GameScreen& s, int32_t pos) {
        using ProbeFn = char (GameScreen::*)();
        static const std::map<int32_t, ProbeFn> probes = {
            {0, &GameScreen::ProbePos0},   {1, &GameScreen::ProbePos1},
            {2, &GameScreen::ProbePos2},   {3, &GameScreen::ProbePos3},
            {4, &GameScreen::ProbePos4},   {5, &GameScreen::ProbePos5},
            {6, &GameScreen::ProbePos6},   {7, &GameScreen::ProbePos7},
            {8, &GameScreen::ProbePos8},   {13, &GameScreen::ProbePos13},
            {15, &GameScreen::ProbePos15}, {16, &GameScreen::ProbePos16},
            {18, &GameScreen::ProbePos18}, {19, &GameScreen::ProbePos19},
            {24, &GameScreen::ProbePos24},
        };
        return (s.*probes.at(pos))();
    }

    // Whether a fresh reader, given a full rotation of location steps on `picture`, reports
    // the screen type at the shown screen's origin.
    bool LocatesOn(const Bitmap& picture, int32_t screenType) {
        screen = MakeScreen();
        ShowPicture(picture);
        for (int step = 0; step < 6; ++step) {
            if (screen->FindGame() && ScreenNumber(screen->screenType()) == screenType &&
                screen->originX() == Origin().x && screen->originY() == Origin().y)
                return true;
        }
        return false;
    }
};

TEST_F(MatchToleranceTest, EachProbeFindsItsTemplatesAtItsToleranceAndNotOneBeyond) {
    struct Row {
        int32_t pos;
        int32_t id;
        int32_t tolerance;
    };
    const std::vector<Row> rows = {
        {0, 172, 25},  {0, 175, 25},  {0, 206, 25},  {1, 995, 25},  {2, 227, 25},  {3, 222, 25},
        {3, 223, 25},  {4, 218, 25},  {4, 219, 25},  {5, 215, 25},  {5, 216, 25},  {6, 213, 25},
        {6, 214, 25},  {7, 211, 25},  {7, 212, 25},  {8, 207, 25},  {8, 208, 25},  {13, 176, 35},
        {13, 177, 35}, {13, 195, 35}, {15, 173, 25}, {15, 174, 25}, {16, 998, 35}, {16, 997, 35},
        {16, 996, 35}, {18, 233, 25}, {19, 234, 25}, {24, 226, 25},
    };
    for (const Row& row : rows) {
        for (const int32_t by : {row.tolerance, row.tolerance + 1}) {
            SCOPED_TRACE(::testing::Message()
                         << "position " << row.pos << ", template " << row.id << " off by " << by);
            const bool found = by == row.tolerance;
            ShowAndLocateSceneOf(row.id);
            const Rect place = PlaceOf(row.id);
            Snap(WithTemplateMoved(row.id, place, by));
            EXPECT_EQ(RunProbe(*screen, row.pos), found ? 'X' : '.');
            // A probe that moves its rectangle shows where it found the template.
            const ProbeSpec& spec = *FindProbe(row.pos);
            if (found && spec.moves) {
                EXPECT_EQ(screen->probeRect()[static_cast<size_t>(row.pos)],
                          Offset(spec.moveTo, CentreOf(place)));
            }
        }
    }
}

TEST_F(MatchToleranceTest, EachAnchorLocatesItsScreenAtItsToleranceAndNotOneBeyond) {
    struct Row {
        int32_t id;
        int32_t tolerance;
        int32_t screenType;
    };
    const std::vector<Row> rows = {
        {998, 35, 8}, {997, 35, 8}, {996, 35, 8}, {994, 25, 1},  {220, 25, 2},
        {217, 35, 3}, {209, 25, 4}, {184, 80, 5}, {182, 45, 6},  {157, 35, 7},
        {210, 25, 7}, {171, 25, 9}, {205, 25, 9}, {173, 25, 10}, {174, 25, 10},
    };
    for (const Row& row : rows) {
        for (const int32_t by : {row.tolerance, row.tolerance + 1}) {
            SCOPED_TRACE(::testing::Message() << "anchor " << row.id << " off by " << by);
            Show(table::FindTemplatePlace(row.id)->scene);
            EXPECT_EQ(LocatesOn(WithTemplateMoved(row.id, PlaceOf(row.id), by), row.screenType),
                      by == row.tolerance);
        }
    }
}

// The play-again screen is taken only with its dark band and its orange mark around the
// button's edge; every pixel those checks count is moved off its colour.
TEST_F(MatchToleranceTest, ThePlayAgainColourChecksHoldAtTheirTolerances) {
    struct Row {
        const char* check;
        std::vector<Rect> regions;  // relative to the edge's centre, the play-again origin
        std::vector<Colour> colours;
        int32_t tolerance;
    };
    const std::vector<Row> rows = {
        {"dark band", {{35, -8, 140, 10}}, {MakeColour(33, 33, 33), MakeColour(0, 0, 0)}, 5},
        {"orange mark", {{20, 12, 30, 28}, {20, -23, 30, -7}}, {MakeColour(255, 150, 0)}, 35},
    };
    for (const Row& row : rows) {
        for (const int32_t by : {row.tolerance, row.tolerance + 1}) {
            SCOPED_TRACE(::testing::Message() << row.check << " off by " << by);
            Show(table::SampleView(Screen::PlayAgain, 0));
            Bitmap picture = shown;
            for (const Rect& region : row.regions)
                for (const Colour colour : row.colours)
                    picture = WithColourMoved(std::move(picture), AtOrigin(region), colour,
                                              row.tolerance, by);
            EXPECT_FALSE(picture == shown) << "no pixel of the check's colours";
            EXPECT_EQ(LocatesOn(picture, 8), by == row.tolerance);
        }
    }
}

}  // namespace
}  // namespace vw::screen
