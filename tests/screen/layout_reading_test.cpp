// A game whose elements stand a few pixels off their known places: the layout file's text
// form, and the reader with a set's layout reading such a game where the known geometry
// misreads it.
#include <gtest/gtest.h>

#include <vector>

#include "desktop/program_templates.h"
#include "screen/game_screen.h"
#include "screen/layout_offsets.h"
#include "sim_world.h"
#include "table/layout.h"
#include "table/page.h"
#include "table/painter.h"
#include "table/style.h"
#include "table/template_catalogue.h"

namespace vw::screen {
namespace {

using engine::ScreenType;
using table::Piece;
using table::Screen;

// Set and the parser keep the same limits: numbers must fit the element's range and offsets must
// lie within 8 pixels either way. The accepted {-8, 8} sits right on the limit; the refused {9, 0}
// is one past it.
TEST(LayoutFile, ReadsBackWhatItWritesAndRefusesAnythingElse) {
    LayoutOffsets layout;
    ASSERT_TRUE(layout.Set(Element::Anchor, 7, {2, -1}));
    ASSERT_TRUE(layout.Set(Element::Probe, engine::kDrawButton, {-8, 8}));
    ASSERT_TRUE(layout.Set(Element::Card, 4, {0, 3}));
    ASSERT_TRUE(layout.Set(Element::RankPicture, 0, {1, 1}));
    EXPECT_FALSE(layout.Set(Element::Card, 5, {1, 1}));
    EXPECT_FALSE(layout.Set(Element::Door, 0, {9, 0}));
    // The reach is the largest move in either direction along x or y, here the 8 from {-8, 8}. The
    // two refused calls leave no trace in it.
    EXPECT_EQ(layout.Reach(), 8);
    // Offsets are kept from the game area's corner; the reader uses them from the anchor.
    EXPECT_EQ(layout.Relative(ScreenType::Hand, Element::Card, 4), (Point{-2, 4}));
    // No anchor move was set for the rank screen, so the card's {0, 3} comes back as it is. On the
    // hand screen the anchor's {2, -1} is taken off first, which gives {-2, 4}.
    EXPECT_EQ(layout.Relative(ScreenType::Rank, Element::Card, 4), (Point{0, 3}));

    std::string error;
    const std::optional<LayoutOffsets> back = ParseLayout(FormatLayout(layout), &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(*back, layout);
    // Writing the parsed layout again must give the same text, so a file does not change by being
    // loaded and saved.
    EXPECT_EQ(FormatLayout(*back), FormatLayout(layout));
    // Comment lines, empty lines, leading blanks, a comment after the values and a carriage return
    // at the line end are all accepted.
    ASSERT_TRUE(ParseLayout("# none\n\n  card 1 -3 2  # a comment\r\n", &error).has_value());

    const struct {
        const char* text;
        const char* why;
    } refused[] = {
        {"card 5 0 0\n", "line 1: card numbers run from 0 to 4"},
        {"anchor 0 1 1\n", "anchor numbers run from 1 to 10"},
        {"\nbet 0 9 0\n", "line 2: an offset is two whole numbers within 8"},
        {"door 1 1\n", "a line is a kind"},
        {"door 1 1 1 1\n", "a line is a kind"},
        {"window 0 1 1\n", "unknown element 'window'"},
        {"coins 0 1.5 0\n", "an offset is"},
        {"mark 2 1 1\nmark 2 0 0\n", "line 2: mark 2 is named twice"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(ParseLayout(r.text, &error).has_value()) << r.text;
        EXPECT_NE(error.find(r.why), std::string::npos) << error;
    }
}

// What a set calibrated on a jittered table would hold: every element's move, from the
// table's own jitter.
LayoutOffsets OffsetsOf(const table::LayoutJitter& j) {
    LayoutOffsets l;
    // ASSERT_TRUE needs a function that returns nothing, so it sits in this lambda. A refused
    // offset fails the test but leaves only the lambda, and the remaining elements are still set.
    const auto set = [&l](Element e, int32_t n, Point d) { ASSERT_TRUE(l.Set(e, n, d)); };
    // Anchors are numbered from 1, by screen; the other numbered elements here start at 0.
    for (int32_t n = 1; n <= 10; ++n)
        set(Element::Anchor, n, j.Of(static_cast<Screen>(n), Piece::Anchor));
    for (int32_t i = 0; i < 5; ++i) {
        set(Element::Card, i, j.Of(Screen::Hand, Piece::Card, i));
        set(Element::HoldMark, i, j.Of(Screen::Hand, Piece::HoldMark, i));
    }
    for (int32_t i = 0; i < 4; ++i)
        set(Element::Door, i, j.Of(Screen::FourWayChoice, Piece::Spot, i));
    set(Element::BetField, 0, j.Of(Screen::Hand, Piece::BetField));
    set(Element::CoinField, 0, j.Of(Screen::Hand, Piece::CoinField));
    set(Element::RankPicture, 0, j.Of(Screen::Rank, Piece::RankPicture));
    // Pairs each probe position with the drawn piece it looks at and a screen that shows the
    // piece. Deal and draw are two positions on one button, so they share a move, and the rank and
    // play-again buttons move with their screen's anchor.
    const struct {
        int32_t pos;
        Screen screen;
        Piece piece;
    } probes[] = {
        {engine::kPopupButton, Screen::Popup, Piece::CloseButton},
        {engine::kWelcomeButton, Screen::Welcome, Piece::StartButton},
        {engine::kRefillButton, Screen::Hand, Piece::RefillButton},
        {engine::kContinueButton, Screen::PickBonus, Piece::ContinueButton},
        {engine::kBuyButton, Screen::OutOfCoins, Piece::BuyButton},
        {engine::kLowStakesSign, Screen::Hand, Piece::LowStakesSign},
        {engine::kLowerBetButton, Screen::Hand, Piece::LowerButton},
        {engine::kRaiseBetButton, Screen::Hand, Piece::RaiseButton},
        {engine::kFreeCoinsButton, Screen::OutOfCoins, Piece::FreeButton},
        {engine::kDealButton, Screen::Hand, Piece::DealButton},
        {engine::kRankButton, Screen::Rank, Piece::Anchor},
        {engine::kPlayAgainButton, Screen::PlayAgain, Piece::Anchor},
        {engine::kDrawButton, Screen::Hand, Piece::DealButton},
        {engine::kHoldMarker, Screen::Hand, Piece::HoldPlate},
        {engine::kPickMarker, Screen::PickBonus, Piece::PickMarker},
    };
    for (const auto& p : probes)
        set(Element::Probe, p.pos, j.Of(p.screen, p.piece));
    return l;
}

class LayoutReadingTest : public ::testing::Test {
  protected:
    // The window is 1100 by 900 (1120 - 20 and 930 - 30), the size at which Show renders the page;
    // the two must be changed together.
    static constexpr Rect kWindowRect{20, 30, 1120, 930};

    // Shows the view on the page, drawn in a look moved by the jitter.
    void Show(const table::TableView& view) {
        table::Page page;
        const Bitmap game = table::PaintGame(view, style_.get());
        world.desktop.SetContent(
            window_, std::make_shared<platform::sim::PictureSource>(page.Render(game, 1100, 900)));
    }

    struct Read {
        std::vector<engine::card> cards;
        int32_t coins = 0;
        char draw = '.';
        char holdMarker = '.';
        std::vector<Point> doors;
    };
    // Reads a hand and then the four doors, each with a new reader that has to find the game
    // itself. A null layout means the known geometry. The hand must be found before its fields are
    // read, since their places are taken from the anchor.
    Read ReadWith(const LayoutOffsets* layout, const table::TableView& hand) {
        ReaderFiles files;
        files.layout = layout;
        Read r;
        Show(hand);
        GameScreen screen{world.desktop, world.clock, model, settings, templates, random, files};
        bool found = false;
        // Six steps cover one full round of the search over the window's sub-areas.
        for (int step = 0; step < 6 && !found; ++step)
            found = screen.FindGame();
        EXPECT_TRUE(found);
        screen.ReadHand();
        // Copied now because the doors' reader below works on the same model.
        r.cards = model.handCards;
        r.coins = screen.ReadCoins();
        r.draw = screen.ProbePos18();
        r.holdMarker = screen.ProbePos19();
        Show(table::SampleView(Screen::FourWayChoice, 0));
        GameScreen doors{world.desktop, world.clock, model, settings, templates, random, files};
        found = false;
        for (int step = 0; step < 6 && !found; ++step)
            found = doors.FindGame();
        EXPECT_TRUE(found);
        // ReadWith runs twice in one test on one model, so points left by the earlier run must not
        // be counted as this run's doors.
        model.screen4Points.clear();
        doors.ChooseScreen4();
        r.doors = model.screen4Points;
        // Where the doors' centres are in the window: the page puts the game area at its
        // place below the toolbar.
        return r;
    }

    desktop::testing::SimWorld world;
    desktop::ProgramTemplateSource templates{""};
    engine::GameModel model;
    settings::Settings settings;
    desktop::RandomSource random{1};
    // Opened through world, so world has to be declared above it: members are initialised in the
    // order of their declaration.
    WindowId window_ = world.Open("Payday Poker - Chromium", "Chromium", kWindowRect);
    std::shared_ptr<const table::TableStyle> style_;
};

TEST_F(LayoutReadingTest, TheSetsLayoutReadsAMovedGameThatTheKnownGeometryMisreads) {
    // The fixed seed gives the same moves on every run, and a jitter of 6 stays below the 8 pixels
    // a layout accepts. The two flags mark both values as given.
    table::StyleRequest request;
    request.layoutJitter = 6;
    request.layoutSeed = 21;
    request.layoutJitterGiven = request.layoutSeedGiven = true;
    std::string error;
    style_ = table::LoadTableStyle(request, &error);
    ASSERT_NE(style_, nullptr) << error;
    // Taken from the style's own moves, so the test checks how the reader uses a layout without
    // having to calibrate one.
    const LayoutOffsets layout = OffsetsOf(style_->Jitter());

    const table::TableView hand = table::SampleView(Screen::Hand, 0);
    const Read right = ReadWith(&layout, hand);
    ASSERT_EQ(right.cards.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(right.cards[i].rank, hand.cards[i].rank);
        EXPECT_EQ(right.cards[i].suit, static_cast<int32_t>(hand.cards[i].suit));
        EXPECT_EQ(right.cards[i].held, hand.held[i]);
    }
    EXPECT_EQ(right.coins, hand.coins);
    EXPECT_EQ(right.draw, 'X');
    EXPECT_EQ(right.holdMarker, 'X');
    // Each door is taken at its moved centre: the same place relative to every door.
    ASSERT_EQ(right.doors.size(), 4u);
    // These are the unmoved centres. Comparing distances from door 0 cancels the game's place in
    // the window: centres at 100 and 300 moved by 2 and -3 must come out 300 - 3 - 100 - 2 = 195
    // apart.
    const std::vector<Point> spots = table::layout::SpotCentres(Screen::FourWayChoice);
    for (size_t i = 0; i < 4; ++i) {
        const Point d =
            style_->Jitter().Of(Screen::FourWayChoice, Piece::Spot, static_cast<int32_t>(i));
        EXPECT_EQ(right.doors[i].x - right.doors[0].x,
                  spots[i].x + d.x - spots[0].x -
                      style_->Jitter().Of(Screen::FourWayChoice, Piece::Spot, 0).x);
    }

    // The known geometry reads the same game wrong somewhere.
    const Read known = ReadWith(nullptr, hand);
    // A single wrong field is enough, as a small move can leave some fields readable. This half
    // shows that the moves matter; without it the first half could pass with the layout ignored.
    bool wrong = known.coins != hand.coins || known.draw != 'X' || known.holdMarker != 'X';
    for (size_t i = 0; i < known.cards.size(); ++i)
        wrong = wrong || known.cards[i].rank != hand.cards[i].rank ||
                known.cards[i].suit != static_cast<int32_t>(hand.cards[i].suit) ||
                known.cards[i].held != hand.held[i];
    EXPECT_TRUE(wrong);
}

}  // namespace
}  // namespace vw::screen
