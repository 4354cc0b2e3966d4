// ReadScreen on each of the practice table's screens: the signature, the game model's lists
// and the pictures for the hint display; standing back while the primary button is held.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/input.h"
#include "reading_fixture.h"
#include "screen/probe_table.h"

namespace vw::screen {

using engine::card;
using engine::mainType;
using engine::ScreenType;

namespace {

using table::Screen;

// Adds fixed settings and point helpers to the reading world. The tests show a view, read it, then
// compare the model's lists with places worked out from the table's own layout, moved to where the
// page puts the game in the window.
class SignatureTest : public testing::ReadingTest {
  protected:
    // The base constructor has already built the reader by now, so the tests rely on it seeing
    // later changes to the shared settings object.
    SignatureTest() {
        settings.betper = 0;
        settings.lowerstakes = false;
        settings.refillbucket = true;
    }
    // A point of the game, relative to the shown screen's origin, in the window.
    Point AtScreen(Point p) const { return Point{Origin().x + p.x, Origin().y + p.y}; }
    // Gives the window points of the named spots in the order named. It works from the view last
    // shown, so call it after Show. The lists are compared element by element, which makes the
    // order part of the expectation.
    std::vector<Point> Spots(std::initializer_list<size_t> order) const {
        const std::vector<Point> centres = table::layout::SpotCentres(view.screen);
        std::vector<Point> out;
        for (const size_t i : order)
            out.push_back(AtScreen(centres[i]));
        return out;
    }
    // A choice of -1 stands for no door, since 0 is a valid index into the four doors.
    bool NoPointLists() const {
        return model.screen2Points.empty() && model.screen4Points.empty() &&
               model.screen5Points.empty() && model.screen6Points.empty() &&
               model.screen4Choice == -1;
    }
};

TEST_F(SignatureTest, ButtonScreensShowTheirPositionAndNothingElse) {
    struct Case {
        Screen screen;
        int32_t variant;
        bool done;
        std::string expected;
    };
    // The done flag changes what the same screen answers: the pick screen gives 3 once done, and
    // the hand screen gives 13 in place of 18 and 19. One reader goes through the whole list, so
    // each view is read with the state the previous one left behind.
    const std::vector<Case> cases = {
        {Screen::Welcome, 0, false, With({1})},       {Screen::PickBonus, 0, true, With({3})},
        {Screen::PickBonus, 1, true, With({3})},      {Screen::OutOfCoins, 0, false, With({4, 8})},
        {Screen::OutOfCoins, 1, false, With({4, 8})}, {Screen::Hand, 0, false, With({18, 19})},
        {Screen::Hand, 1, true, With({13})},          {Screen::Hand, 2, true, With({13})},
        {Screen::PlayAgain, 0, false, With({16})},    {Screen::PlayAgain, 1, false, With({16})},
        {Screen::PlayAgain, 2, false, With({16})},    {Screen::Popup, 0, false, With({0})},
        {Screen::Popup, 1, false, With({0})},         {Screen::Popup, 2, false, With({0})},
        {Screen::Rank, 0, false, With({15})},         {Screen::Rank, 1, false, With({15})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "screen " << table::ScreenNumber(c.screen) << " look " << c.variant);
        EXPECT_EQ(ShowAndRead(table::SampleView(c.screen, c.variant, c.done)), c.expected);
        // The stored copy has to follow the returned signature on each read, because it is what a
        // held button hands back later.
        EXPECT_EQ(screen->storedSignature(), c.expected);
        EXPECT_TRUE(NoPointLists());
    }
}

TEST_F(SignatureTest, PickScreenCollectsItsItemsTemplateByTemplate) {
    // Position 24 answers while there are still items to pick; the finished screen below answers
    // at 3 instead.
    EXPECT_EQ(ShowAndRead(table::SampleView(Screen::PickBonus, 0)), With({24}));
    // Items 0 and 3 show template 221, 1 and 4 show 224, 2 shows 225; item 5 is taken.
    EXPECT_EQ(model.screen2Points, Spots({0, 3, 1, 4, 2}));
    // The collector's region is relative to the screen's origin, while the hint rectangle is in
    // window coordinates, so it can be cut straight out of the picture of the whole window.
    EXPECT_EQ(screen->pictures().hintRect, AtOrigin(layout::kScreen2Collector.region));
    EXPECT_EQ(screen->pictures().hintImage, shown.Crop(screen->pictures().hintRect));

    // With the picks used up the continue button is looked for and the list is emptied.
    EXPECT_EQ(ShowAndRead(table::SampleView(Screen::PickBonus, 0, true)), With({3}));
    EXPECT_TRUE(model.screen2Points.empty());
}

TEST_F(SignatureTest, SpotScreensCollectTheirSpots) {
    // No probe answers on a spot screen, so the signature is blank although the game was found.
    // Read checks the screen type as well, which tells this blank from the one given when no game
    // is there.
    EXPECT_EQ(ShowAndRead(table::SampleView(Screen::SpotPick, 0)), BlankSignature());
    // Even spots show 185, odd ones 204; spot 7 is taken. Upper ones first, then left ones.
    EXPECT_EQ(model.screen5Points, Spots({0, 2, 4, 6, 1, 3, 5}));
    EXPECT_EQ(screen->pictures().hintRect, AtOrigin(layout::kScreen5Collector.region));
    EXPECT_TRUE(model.screen6Points.empty());

    // Going straight from one spot screen to the other fills the second list and must also clear
    // the first, as checked at the end of this step.
    EXPECT_EQ(ShowAndRead(table::SampleView(Screen::SpotPickWide, 1)), BlankSignature());
    EXPECT_EQ(model.screen6Points, Spots({0, 1, 2, 3, 4}));
    EXPECT_EQ(screen->pictures().hintRect, AtOrigin(layout::kScreen6Collector.region));
    EXPECT_EQ(screen->pictures().hintImage, shown.Crop(screen->pictures().hintRect));
    EXPECT_TRUE(model.screen5Points.empty());

    // Another screen empties the list.
    ShowAndRead(table::SampleView(Screen::Popup, 0));
    EXPECT_TRUE(NoPointLists());
}

TEST_F(SignatureTest, FourWayChoiceTakesThePresetDoorOrARandomOne) {
    // The setting counts doors from one and the choice is an index from zero, so 3 gives 2.
    settings.lines = 3;
    EXPECT_EQ(ShowAndRead(table::SampleView(Screen::FourWayChoice, 0)), BlankSignature());
    EXPECT_EQ(model.screen4Points, Spots({0, 1, 2, 3}));
    EXPECT_EQ(model.screen4Choice, 2);
    EXPECT_EQ(screen->pictures().hintRect, AtOrigin(layout::kScreen4HintRegion));
    // Reading the same screen again must neither add the doors a second time nor move the preset
    // choice.
    for (int i = 0; i < 3; ++i) {
        world.clock.Advance(1000);
        screen->ReadScreen();
        EXPECT_EQ(model.screen4Choice, 2);
        EXPECT_EQ(model.screen4Points.size(), 4u);
    }

    // With 0 there is no preset and the door is drawn at random. More than one value over twelve
    // reads shows that it is drawn again while the screen stays up, not kept from the first read.
    settings.lines = 0;
    std::set<int32_t> choices;
    for (int i = 0; i < 12; ++i) {
        world.clock.Advance(1000);
        screen->ReadScreen();
        ASSERT_GE(model.screen4Choice, 0);
        ASSERT_LE(model.screen4Choice, 3);
        choices.insert(model.screen4Choice);
    }
    // Two different doors are enough to ask for, as chance need not bring up all four in twelve
    // draws.
    EXPECT_GE(choices.size(), 2u);

    // Leaving the screen forgets the doors, so the next visit places them anew.
    ShowAndRead(table::SampleView(Screen::Welcome, 0));
    EXPECT_TRUE(NoPointLists());
}

TEST_F(SignatureTest, HandScreenFillsTheHandAndTheDrawButton) {
    EXPECT_EQ(ShowAndRead(table::SampleView(Screen::Hand, 0)), With({18, 19}));
    // Stops the test here if the hand is short, since the loop below indexes five cards.
    ASSERT_EQ(model.handCards.size(), 5u);
    const std::vector<std::pair<int32_t, int32_t>> dealt = {
        {14, 2}, {10, 3}, {12, 4}, {7, 1}, {2, 2}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(model.handCards[i].rank, dealt[i].first);
        EXPECT_EQ(model.handCards[i].suit, dealt[i].second);
        EXPECT_EQ(model.handCards[i].held, i == 0 || i == 2);
    }
    // The draw button's centre lies on the table's deal/draw button.
    const Point draw = model.drawButtonPos.Load();
    const Rect button = AtOrigin(table::layout::kDealButton);
    EXPECT_TRUE(draw.x >= button.left && draw.x <= button.right && draw.y >= button.top &&
                draw.y <= button.bottom);
    EXPECT_EQ(screen->pictures().hintRect, AtOrigin(layout::kHandHintRegion));
    EXPECT_EQ(screen->pictures().hintImage, shown.Crop(screen->pictures().hintRect));

    // Screen items belong to the hand screen; any other screen empties them.
    model.screenItems = {mainType{1, 2, 3}};
    // The item was put in by hand, so a count still at 1 shows that reading a hand screen leaves
    // the list alone.
    ShowAndRead(table::SampleView(Screen::Hand, 0));
    EXPECT_EQ(model.screenItems.size(), 1u);
    ShowAndRead(table::SampleView(Screen::Rank, 0));
    EXPECT_TRUE(model.screenItems.empty());
}

TEST_F(SignatureTest, WithoutAGameTheSignatureIsBlankAndNothingChanges) {
    EXPECT_EQ(ShowAndRead(table::SampleView(Screen::SpotPick, 0)), BlankSignature());
    // A copy, because the check below needs the spots as they were before the game vanished.
    const std::vector<Point> spots = model.screen5Points;
    ASSERT_FALSE(spots.empty());
    const Bitmap hint = screen->pictures().hintImage;

    // A plain white page of the window's own size takes the game away while the window stays.
    world.desktop.SetContent(window, std::make_shared<platform::sim::PictureSource>(
                                         Bitmap(1000, 800, MakeColour(255, 255, 255))));
    // ReadScreen is called directly because the fixture's Read expects the shown screen to be
    // found. Eight reads are as many as Read would try.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(screen->ReadScreen(), BlankSignature());
    // Unlike a change to another screen, losing the game leaves the old spots and hint picture in
    // place. Only the blank signature and the screen type tell that they are not current.
    EXPECT_EQ(model.screen5Points, spots);
    EXPECT_EQ(screen->pictures().hintImage, hint);
    EXPECT_EQ(screen->storedSignature(), BlankSignature());
}

TEST_F(SignatureTest, HoldingThePrimaryButtonReturnsThePreviousSignatureUnread) {
    const std::string hand = ShowAndRead(table::SampleView(Screen::Hand, 0));
    ASSERT_EQ(hand, With({18, 19}));
    const std::vector<card> cards = model.handCards;

    // The screen changes while the button is down: nothing of it is read.
    table::TableView done = table::SampleView(Screen::Hand, 1, true);
    done.cards[0] = {3, table::Suit::Clubs};
    Show(done);
    world.desktop.SetKeyState(platform::kVkLeftButton, true);
    EXPECT_EQ(screen->ReadScreen(), hand);
    // The old signature comes back while the screen type is None, so the signature alone does not
    // prove that a screen was just read.
    EXPECT_EQ(screen->screenType(), ScreenType::None);
    EXPECT_EQ(screen->ReadScreen(), hand);
    EXPECT_EQ(model.handCards.size(), cards.size());
    EXPECT_EQ(model.handCards[0].rank, cards[0].rank);

    world.desktop.SetKeyState(platform::kVkLeftButton, false);
    // After the release the screen has to be located again, which may take several steps, hence
    // Read and not a single ReadScreen.
    EXPECT_EQ(Read(), With({13}));
    EXPECT_EQ(model.handCards[0].rank, 3);
}

TEST_F(SignatureTest, ProbePicturesAreTakenOnceExceptThePopupAndPlayAgainButtons) {
    ShowAndRead(table::SampleView(Screen::Popup, 0));
    // This rectangle is kept for both pop-up looks. The second comparison is with the newly shown
    // window, so it holds only if the picture was taken again.
    const Rect close = screen->probeRect()[0];
    EXPECT_EQ(screen->pictures().probeImages[0], shown.Crop(close));
    ShowAndRead(table::SampleView(Screen::Popup, 1));
    EXPECT_EQ(screen->pictures().probeImages[0], shown.Crop(close));

    ShowAndRead(table::SampleView(Screen::Welcome, 0));
    // Cut out after the read, because the read itself moves this rectangle, and before the next
    // Show replaces the window picture.
    const Bitmap welcome = shown.Crop(screen->probeRect()[1]);
    EXPECT_EQ(screen->pictures().probeImages[1], welcome);
    // The start button moved its rectangle onto itself; the picture is of that rectangle.
    EXPECT_EQ(welcome.Width(), 122);
    // Moving the game within the page gives the start button a new place, yet the stored picture
    // must still equal the first one.
    page.SetGamePosition({140, 150});
    ShowAndRead(table::SampleView(Screen::Welcome, 0));
    EXPECT_EQ(screen->pictures().probeImages[1], welcome) << "kept from the first sighting";

    ShowAndRead(table::SampleView(Screen::PlayAgain, 0));
    // The rectangle is asked for again after each read, so picture and crop refer to the same
    // place even if the probe has moved it.
    EXPECT_EQ(screen->pictures().probeImages[16], shown.Crop(screen->probeRect()[16]));
    ShowAndRead(table::SampleView(Screen::PlayAgain, 1));
    EXPECT_EQ(screen->pictures().probeImages[16], shown.Crop(screen->probeRect()[16]));

    // Positions that never showed have no picture; the hint picture went with the hand.
    for (const int i : {2, 3, 5, 9, 24})
        EXPECT_TRUE(screen->pictures().probeImages[static_cast<size_t>(i)].Empty()) << i;
    EXPECT_TRUE(screen->pictures().hintImage.Empty());
}

}  // namespace
}  // namespace vw::screen
