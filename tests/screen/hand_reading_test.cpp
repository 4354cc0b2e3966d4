// The hand and the counter fields read from the practice table: every card in every place,
// held and not held, every bet amount and a table of coin balances.
#include <gtest/gtest.h>

#include <vector>

#include "reading_fixture.h"
#include "recognition/builtin_glyph_table.h"
#include "recognition/glyph_code.h"
#include "recognition/glyph_sets.h"
#include "recognition/glyph_table_loader.h"
#include "table/bet_levels.h"

namespace vw::screen {

using engine::card;

namespace {

// Adds nothing to the shared fixture. The tests draw a view, let the reader fill the fixture's
// model, and compare the model or a direct field read with what was drawn.
class HandReadingTest : public testing::ReadingTest {};

// Puts the same card in all five places at once, so 13 ranks, 4 suits and 2 hold patterns give 104
// pictures and 520 card readings.
TEST_F(HandReadingTest, EveryCardInEveryPlaceHeldAndNotHeld) {
    settings.betper = 0;
    settings.refillbucket = false;
    settings.lowerstakes = false;
    // The second pass uses the exact opposite of this pattern, so across the two passes each place
    // is read both held and not held.
    const std::array<bool, 5> pattern = {true, false, true, false, true};
    for (int8_t rank = 2; rank <= 14; ++rank) {
        for (int suit = 1; suit <= 4; ++suit) {
            for (const bool flip : {false, true}) {
                table::TableView v = table::SampleView(table::Screen::Hand, 0);
                for (size_t i = 0; i < 5; ++i) {
                    v.cards[i] = {rank, static_cast<table::Suit>(suit)};
                    // The unequal sign works as an exclusive or: without flip the holds are 1 0 1
                    // 0 1, with it 0 1 0 1 0.
                    v.held[i] = pattern[i] != flip;
                }
                SCOPED_TRACE(::testing::Message() << "card " << table::CardText(v.cards[0])
                                                  << (flip ? ", second holds" : ""));
                // Both patterns hold at least one card (three, then two), so the hold marker at
                // position 19 is expected next to the draw button at 18 either way.
                EXPECT_EQ(ShowAndRead(v), With({18, 19}));
                // Stops the test here on a short hand, because the loop below indexes five
                // entries.
                ASSERT_EQ(model.handCards.size(), 5u);
                for (size_t i = 0; i < 5; ++i) {
                    const card& c = model.handCards[i];
                    EXPECT_EQ(c.rank, rank) << "place " << i;
                    EXPECT_EQ(c.suit, suit) << "place " << i;
                    EXPECT_EQ(c.held, v.held[i]) << "place " << i;
                }
            }
        }
    }
}

// The click point is fixed 5 pixels right of and below the rank box's corner. The card's own x and
// y must also keep 3 pixels clear of the card's edge on all four sides.
TEST_F(HandReadingTest, CardsAreClickedInsideTheirRankBoxOnTheCard) {
    ShowAndRead(table::SampleView(table::Screen::Hand, 1));
    ASSERT_EQ(model.handCards.size(), 5u);
    for (int32_t i = 0; i < 5; ++i) {
        const Rect box = AtOrigin(layout::CardBoxesOf(i).rank);
        const card& c = model.handCards[static_cast<size_t>(i)];
        EXPECT_EQ(c.ClickPoint(), (Point{box.left + 5, box.top + 5}));
        const Rect cardRect = AtOrigin(table::layout::CardRect(i));
        EXPECT_TRUE(c.x - 3 >= cardRect.left && c.x + 3 <= cardRect.right &&
                    c.y - 3 >= cardRect.top && c.y + 3 <= cardRect.bottom)
            << "card " << i;
    }
}

// A hand of face-down cards still has five entries, with rank and suit 0. Code that uses the hand
// must therefore look at the rank, not at the number of entries, to tell whether cards are
// showing.
TEST_F(HandReadingTest, FaceDownCardsReadAsNothing) {
    table::TableView v = table::SampleView(table::Screen::Hand, 0, true);
    v.phase = table::HandPhase::Idle;
    ShowAndRead(v);
    ASSERT_EQ(model.handCards.size(), 5u);
    for (const card& c : model.handCards) {
        EXPECT_EQ(c.rank, 0);
        EXPECT_EQ(c.suit, 0);
        EXPECT_FALSE(c.held);
    }
}

// A table whose ten reads as "1" (its "0" unknown): the reader stores rank 10.
TEST_F(HandReadingTest, ARankReadAsOneIsTheTen) {
    const recognition::GlyphTable builtIn =
        *recognition::ParseCompleteGlyphTable(recognition::BuiltinGlyphTableText()).table;
    // The changes go into a copy of the numbers. The loop below walks the templates of the
    // untouched table and uses their offsets to find its place in the copy.
    std::vector<int32_t> entries(builtIn.Entries().begin(), builtIn.Entries().end());
    // A template's character code is the last number of its stretch: one with offset 100 and
    // length 12 has it at index 111. Only the code changes, so the picture of a ten still matches
    // but now reads as '1'.
    for (const recognition::GlyphTemplate& t : builtIn.FindSet(recognition::kRankSet)->templates)
        if (t.character == 'T')
            entries[t.offset + t.length - 1] = recognition::EncodeGlyphChar('1');
    const recognition::GlyphTable tens =
        *recognition::GlyphTable::FromEntries(std::move(entries)).table;
    // The fixture's reader is replaced by one built on the altered table, which stays alive
    // through both readings below.
    screen = MakeScreen(&tens);

    table::TableView v = table::SampleView(table::Screen::Hand, 0);
    for (table::Card& c : v.cards)
        c = {10, table::Suit::Hearts};
    ShowAndRead(v);
    const Rect box = AtOrigin(layout::CardBoxesOf(2).rank);
    // Checks the rank by two routes: a direct read of the middle card's box, and the last card as
    // stored in the model by the full reading.
    EXPECT_EQ(screen->ReadRank(box), 10);
    ASSERT_EQ(model.handCards.size(), 5u);
    EXPECT_EQ(model.handCards[4].rank, 10);
}

TEST_F(HandReadingTest, EveryBetAmount) {
    table::TableView v = table::SampleView(table::Screen::Hand, 0, true);
    for (const int32_t bet : table::kBetLevels) {
        v.bet = bet;
        ShowAndRead(v);
        EXPECT_EQ(screen->ReadBet(AtOrigin(layout::kBetBox)), bet);
    }
}

TEST_F(HandReadingTest, CoinBalances) {
    table::TableView v = table::SampleView(table::Screen::Hand, 0, true);
    // The list runs from a single digit to 2147483647, the largest value an int32_t holds;
    // 1234567890 contains each digit once. Zero is also what an unreadable field gives, so the
    // other amounts carry the proof.
    for (const int32_t coins : {0, 7, 95, 1000, 1250, 86420, 1234567890, 2147483647}) {
        v.coins = coins;
        ShowAndRead(v);
        EXPECT_EQ(screen->ReadCoins(), coins);
    }
}

// An artwork that draws the card corners and counters in colours of its own: the fixed
// colours read nothing there, the colours a calibrated set gives read every field.
TEST_F(HandReadingTest, FieldsInOtherColoursAreReadWithTheColoursGiven) {
    constexpr Colour kCream = MakeColour(236, 228, 200), kNavy = MakeColour(20, 40, 120),
                     kPurple = MakeColour(160, 30, 120), kGreen = MakeColour(20, 60, 20),
                     kPeach = MakeColour(250, 200, 120), kSky = MakeColour(120, 200, 255);
    struct Recolour {
        Rect box;
        std::vector<std::pair<Colour, Colour>> map;  // old colour to new
    };
    const std::vector<std::pair<Colour, Colour>> cardInks = {{MakeColour(255, 255, 255), kCream},
                                                             {MakeColour(0, 0, 0), kNavy},
                                                             {MakeColour(254, 0, 0), kPurple}};
    std::vector<Recolour> recolours = {
        {layout::kBetBox, {{MakeColour(0, 0, 0), kGreen}, {MakeColour(255, 255, 255), kPeach}}},
        {layout::kCoinBox, {{MakeColour(0, 0, 0), kGreen}, {MakeColour(255, 237, 32), kSky}}}};
    for (int32_t i = 0; i < layout::kCardCount; ++i) {
        recolours.push_back({layout::CardBoxesOf(i).rank, cardInks});
        recolours.push_back({layout::CardBoxesOf(i).suit, cardInks});
    }
    const table::TableView v = table::SampleView(table::Screen::Hand, 0, true);
    // Only draws the view and does not read it, so the picture can be recoloured before the reader
    // first sees it.
    Show(v);
    for (const Recolour& r : recolours) {
        const Rect box = AtOrigin(r.box);
        // The box's right and bottom edges belong to it, hence the inclusive loops; stopping one
        // short would leave a line in the old colours.
        for (int32_t y = box.top; y <= box.bottom; ++y)
            for (int32_t x = box.left; x <= box.right; ++x)
                for (const auto& [from, to] : r.map)
                    if (shown.At(x, y) == from) {
                        shown.Set(x, y, to);
                        // One swap per pixel: without the break, a new colour that equals a later
                        // old colour in the list would be changed a second time.
                        break;
                    }
    }
    world.desktop.SetContent(window, std::make_shared<platform::sim::PictureSource>(shown));

    // Finding the game can take several steps, so this reads until a screen is known, eight times
    // at most. The cards come from the model that both readers share, so they are those of the
    // reader that read last.
    auto readHand = [&](GameScreen& reader) {
        std::string cards;
        for (int step = 0; step < 8 && reader.screenType() == engine::ScreenType::None; ++step)
            reader.ReadScreen();
        for (const card& c : model.handCards)
            cards += std::to_string(c.rank) + "/" + std::to_string(c.suit) + " ";
        return cards + "bet " + std::to_string(reader.ReadBet(AtOrigin(layout::kBetBox))) +
               " coins " + std::to_string(reader.ReadCoins());
    };
    EXPECT_EQ(readHand(*screen), "0/0 0/0 0/0 0/0 0/0 bet 0 coins 0");

    // Each entry lists the ink colours, then the ground. Cards need two inks, navy for the former
    // black and purple for the former red; the bet and coin fields have one ink each on green.
    const recognition::FieldColourTable colours = {
        {recognition::kRankSet, {{kNavy, kPurple}, kCream, 50}},
        {recognition::kSuitSet, {{kNavy, kPurple}, kCream, 25}},
        {recognition::kBetSet, {{kPeach}, kGreen, 25}},
        {recognition::kCoinSet, {{kSky}, kGreen, 75}}};
    ReaderFiles files;
    files.colours = &colours;
    files.rankFile = rankFile;
    // Drops the first reader before the second starts, as both work on the same model. From here
    // on the fixture's screen is null.
    screen.reset();
    GameScreen calibrated(world.desktop, world.clock, model, settings, templates, random, files);
    EXPECT_EQ(readHand(calibrated), "14/2 10/3 12/4 7/1 2/2 bet 25 coins 12345");
}

// The picture does show a bet and a balance, but no reading step has run, so the origin is still 0
// and both field reads must return 0 rather than read at the wrong place.
TEST_F(HandReadingTest, FieldsReadZeroBeforeTheGameIsFound) {
    Show(table::SampleView(table::Screen::Hand, 0, true));
    EXPECT_EQ(screen->originX(), 0);
    EXPECT_EQ(screen->ReadCoins(), 0);
    EXPECT_EQ(screen->ReadBet(layout::kBetBox), 0);
}

}  // namespace
}  // namespace vw::screen
