// The colour tolerances of the board and field reads: the candidate points of the bonus
// screens, the hold mark and the card, bet and coin texts are still read with every pixel
// off by exactly the read's tolerance on every channel, and no longer one further off.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "table/layout.h"
#include "tolerance_fixture.h"

namespace vw::screen {

using engine::card;
using engine::GameModel;

namespace {

using table::Screen;

class ReadToleranceTest : public testing::ToleranceTest {};

TEST_F(ReadToleranceTest, EachPointCollectorTakesItsTemplatesAtItsToleranceAndNotOneBeyond) {
    struct Row {
        void (GameScreen::*collect)();
        std::vector<Point> GameModel::*list;
        int32_t id;
        int32_t tolerance;
    };
    const std::vector<Row> rows = {
        {&GameScreen::CollectScreen2Points, &GameModel::screen2Points, 221, 25},
        {&GameScreen::CollectScreen2Points, &GameModel::screen2Points, 224, 25},
        {&GameScreen::CollectScreen2Points, &GameModel::screen2Points, 225, 25},
        {&GameScreen::CollectScreen5Points, &GameModel::screen5Points, 185, 45},
        {&GameScreen::CollectScreen5Points, &GameModel::screen5Points, 204, 45},
        {&GameScreen::CollectScreen6Points, &GameModel::screen6Points, 183, 65},
    };
    for (const Row& row : rows) {
        for (const int32_t by : {row.tolerance, row.tolerance + 1}) {
            SCOPED_TRACE(::testing::Message() << "template " << row.id << " off by " << by);
            ShowAndLocateSceneOf(row.id);
            const Rect place = PlaceOf(row.id);
            Snap(WithTemplateMoved(row.id, place, by));
            ((*screen).*row.collect)();
            const std::vector<Point>& points = model.*row.list;
            const bool collected =
                std::find(points.begin(), points.end(), CentreOf(place)) != points.end();
            EXPECT_EQ(collected, by == row.tolerance);
        }
    }
}

TEST_F(ReadToleranceTest, TheHoldMarkIsSeenAtItsToleranceAndNotOneBeyond) {
    struct Row {
        int32_t card;  // a held card of the catalogue's hand
        int32_t tolerance;
    };
    const std::vector<Row> rows = {{0, 50}, {2, 50}};
    constexpr int32_t kMark = 228;
    for (const Row& row : rows) {
        for (const int32_t by : {row.tolerance, row.tolerance + 1}) {
            SCOPED_TRACE(::testing::Message() << "card " << row.card << " off by " << by);
            ShowAndLocateSceneOf(kMark);
            // The catalogue cuts the mark from the first card; the others carry it as far
            // along as their columns are.
            const int32_t along =
                table::layout::CardColumn(row.card) - table::layout::CardColumn(0);
            const Rect place = Offset(PlaceOf(kMark), Point{along, 0});
            Snap(WithTemplateMoved(kMark, place, by));
            EXPECT_EQ(screen->ProbeHeldMark(AtOrigin(layout::CardBoxesOf(row.card).held)),
                      by == row.tolerance);
        }
    }
}

// Every pixel a read takes for text is moved off the text colour it reads with; the sample
// hand is AS, TH, QD, 7C, 2S with a bet of 25 and 12345 coins.
TEST_F(ReadToleranceTest, EachFieldIsReadAtItsToleranceAndNotOneBeyond) {
    using FieldRead = int32_t (*)(GameScreen&, const Rect&);
    const FieldRead rank = [](GameScreen& s, const Rect& r) { return s.ReadRank(r); };
    const FieldRead suit = [](GameScreen& s, const Rect& r) { return s.ReadSuit(r); };
    const FieldRead bet = [](GameScreen& s, const Rect& r) { return s.ReadBet(r); };
    const FieldRead coins = [](GameScreen& s, const Rect&) { return s.ReadCoins(); };
    struct Row {
        const char* field;
        Rect box;  // relative to the origin
        Colour text;
        int32_t tolerance;
        FieldRead read;
        int32_t value;
    };
    const std::vector<Row> rows = {
        {"black rank", layout::CardBoxesOf(0).rank, MakeColour(0, 0, 0), 50, rank, 14},
        {"red rank", layout::CardBoxesOf(1).rank, MakeColour(253, 1, 2), 50, rank, 10},
        {"black suit", layout::CardBoxesOf(0).suit, MakeColour(0, 0, 0), 25, suit, 2},
        {"red suit", layout::CardBoxesOf(1).suit, MakeColour(254, 0, 0), 25, suit, 3},
        {"bet", layout::kBetBox, MakeColour(255, 255, 255), 25, bet, 25},
        {"coins", layout::kCoinBox, MakeColour(255, 237, 32), 75, coins, 12345},
    };
    for (const Row& row : rows) {
        for (const int32_t by : {row.tolerance, row.tolerance + 1}) {
            SCOPED_TRACE(::testing::Message() << row.field << " off by " << by);
            ShowAndLocate(table::SampleView(Screen::Hand, 0));
            const Rect box = AtOrigin(row.box);
            const Bitmap picture = WithColourMoved(shown, box, row.text, row.tolerance, by);
            ASSERT_FALSE(picture == shown) << "no text in the box";
            Snap(picture);
            EXPECT_EQ(row.read(*screen, box), by == row.tolerance ? row.value : 0);
        }
    }
}

}  // namespace
}  // namespace vw::screen
