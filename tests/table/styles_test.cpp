// The real-artwork looks: the reader's built-in templates do not find the game in them, every
// element's pixels differ from the classic look while the element stays where the reader
// looks, the same seed and look give the same pixels, and unusable decks and fonts are
// refused with a reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/program_templates.h"
#include "desktop/random_source.h"
#include "engine/game_model.h"
#include "screen/game_screen.h"
#include "screen/reading_layout.h"
#include "settings/settings.h"
#include "sim_world.h"
#include "table/art/art_set.h"
#include "table/layout.h"
#include "table/page.h"
#include "table/painter.h"
#include "table/practice_table.h"
#include "table/style.h"
#include "table/template_catalogue.h"

namespace vw::table {

using engine::GameModel;

namespace {

// The two looks under test: the anglo deck with DejaVu Sans, the tango deck with Liberation
// Sans. Loaded once; loading renders every piece.
std::shared_ptr<const TableStyle> Look(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const TableStyle>> loaded;
    auto& style = loaded[name];
    if (!style) {
        std::string error;
        style = LoadTableStyle({name, "", ""}, &error);
        EXPECT_TRUE(style) << error;
    }
    return style;
}

Rect At(Rect r, Point o) {
    return {r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
}

bool Inside(Point p, const Rect& r) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// The pixels of the frames that differ, as points relative to the screen's origin.
std::vector<Point> Differences(const Bitmap& a, const Bitmap& b, Point origin) {
    std::vector<Point> out;
    for (int32_t y = 0; y < a.Height(); ++y)
        for (int32_t x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y))
                out.push_back({x - origin.x, y - origin.y});
    return out;
}

class StyleTest : public ::testing::TestWithParam<std::string> {
  protected:
    const TableStyle& Style() { return *Look(GetParam()); }
};

TEST_P(StyleTest, TheBuiltInTemplatesDoNotFindTheGame) {
    desktop::testing::SimWorld world;
    desktop::ProgramTemplateSource templates{""};
    GameModel model;
    settings::Settings settings;
    desktop::RandomSource random{1};
    const WindowId window = world.Open("Payday Poker - Chromium", "Chromium", {20, 30, 1120, 930});
    auto findsGame = [&](const Bitmap& game) {
        Page page;
        world.desktop.SetContent(
            window, std::make_shared<platform::sim::PictureSource>(page.Render(game, 1100, 900)));
        screen::GameScreen reader{world.desktop, world.clock, model, settings, templates, random};
        bool found = false;
        for (int step = 0; step < 6 && !found; ++step)
            found = reader.FindGame();
        return found;
    };
    for (int32_t n = 1; n <= kScreenCount; ++n) {
        for (int32_t variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE("screen " + std::to_string(n) + " look " + std::to_string(variant));
            const TableView view = SampleView(static_cast<Screen>(n), variant, false, true);
            // The same harness finds the classic look, so a miss below is the artwork's.
            if (variant == 0) {
                ASSERT_TRUE(findsGame(PaintGame(view)));
            }
            EXPECT_FALSE(findsGame(PaintGame(view, &Style())));
        }
    }
}

// The session-over screen is recognised by its anchor and by two colour checks beside it (the
// button's dark band, the orange mark) that no template set changes: with anchors cut from the
// look itself, the reader finds the screen in every one of its looks.
TEST_P(StyleTest, TheSessionOverScreenPassesTheReadersColourChecks) {
    desktop::testing::SimWorld world;
    GameModel model;
    settings::Settings settings;
    desktop::RandomSource random{1};
    const WindowId window = world.Open("Payday Poker - Chromium", "Chromium", {20, 30, 1120, 930});
    for (int32_t variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE("look " + std::to_string(variant));
        const Bitmap game = PaintGame(SampleView(Screen::PlayAgain, variant), &Style());
        const Point o = layout::OriginInFrame(Screen::PlayAgain);
        desktop::MemoryTemplateSource templates;
        for (const int32_t id : {998, 997, 996}) {
            const TemplatePlace* place = FindTemplatePlace(id);
            ASSERT_NE(place, nullptr);
            templates.Add(id, game.Crop(At(place->crop, o)));
        }
        Page page;
        world.desktop.SetContent(
            window, std::make_shared<platform::sim::PictureSource>(page.Render(game, 1100, 900)));
        screen::GameScreen reader{world.desktop, world.clock, model, settings, templates, random};
        bool found = false;
        for (int step = 0; step < 6 && !found; ++step)
            found = reader.FindGame();
        EXPECT_TRUE(found);
        EXPECT_EQ(reader.screenType(), Screen::PlayAgain);
    }
}

// The reader finds a held card by one picture of the hold mark (template 228) in every card's
// box, so the mark must show the same pixels whatever card it is drawn on.
TEST_P(StyleTest, TheHoldMarkShowsTheSamePixelsOnEveryCard) {
    const TemplatePlace* place = FindTemplatePlace(228);
    ASSERT_NE(place, nullptr);
    const Point o = layout::OriginInFrame(Screen::Hand);
    Bitmap first;
    for (int32_t n = 0; n < 52; n += 5) {
        TableView view = SampleView(Screen::Hand, 0);
        for (int32_t i = 0; i < 5; ++i) {
            view.cards[static_cast<size_t>(i)] = {static_cast<int8_t>(2 + (n + i) % 13),
                                                  static_cast<Suit>(1 + (n + i) / 13 % 4)};
            view.held[static_cast<size_t>(i)] = true;
        }
        const Bitmap game = PaintGame(view, &Style());
        for (int32_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(CardText(view.cards[static_cast<size_t>(i)]));
            const int32_t shift = layout::CardColumn(i) - layout::CardColumn(0);
            const Rect crop = At(place->crop, {o.x + shift, o.y});
            const Bitmap mark = game.Crop(crop);
            if (first.Empty())
                first = mark;
            EXPECT_EQ(mark, first);
        }
    }
}

TEST_P(StyleTest, EveryTemplatedElementLooksDifferentFromTheClassicOne) {
    for (const TemplatePlace& place : TemplateCatalogue()) {
        SCOPED_TRACE("template " + std::to_string(place.id));
        const Bitmap classic = PaintGame(place.scene);
        const Bitmap styled = PaintGame(place.scene, &Style());
        const Rect crop = At(place.crop, layout::OriginInFrame(place.scene.screen));
        int64_t differing = 0, all = 0;
        for (int32_t y = crop.top; y <= crop.bottom; ++y)
            for (int32_t x = crop.left; x <= crop.right; ++x, ++all)
                differing += classic.At(x, y) != styled.At(x, y);
        EXPECT_GE(differing * 2, all) << differing << " of " << all << " pixels differ";
    }
}

// The part of a card picture that is fully covered: a card drawn from the wrong place of
// the deck, or at the wrong size, leaves most of its rectangle empty.
double Covered(const art::Sprite& s) {
    int64_t opaque = 0;
    for (uint32_t p : s.pixels)
        opaque += (p >> 24) == 255;
    return static_cast<double>(opaque) / static_cast<double>(s.pixels.size());
}

TEST_P(StyleTest, EveryCardAndTheBackFillTheCardRectangle) {
    const art::ArtSet& art = *Style().Art();
    const Rect card = layout::CardRect(0);
    for (const art::Sprite& s : art.cards) {
        EXPECT_EQ(s.width, card.right - card.left + 1);
        EXPECT_GT(Covered(s), 0.9);
    }
    EXPECT_GT(Covered(art.cardBack), 0.9);
}

TEST_P(StyleTest, RankAndSuitStandInTheReadersBoxesOfEveryCard) {
    const art::ArtSet& art = *Style().Art();
    const Rect card = layout::CardRect(0);
    // The reader's boxes of the first card, relative to the card's top-left corner.
    const screen::layout::CardBoxes boxes = screen::layout::CardBoxesOf(0);
    const Point corner{card.left, card.top};
    const Rect rankBox = At(boxes.rank, {-corner.x, -corner.y});
    const Rect suitBox = At(boxes.suit, {-corner.x, -corner.y});
    for (int32_t suit = 1; suit <= 4; ++suit) {
        for (int32_t rank = 2; rank <= 14; ++rank) {
            const Card c{static_cast<int8_t>(rank), static_cast<Suit>(suit)};
            SCOPED_TRACE(CardText(c));
            Bitmap face(card.right - card.left + 1, card.bottom - card.top + 1);
            art::DrawSprite(face, 0, 0, art.Card(c));
            // Beside the boxes, inside the corner the index is drawn in: the card's face.
            const Colour paper = face.At(rankBox.right + 2, rankBox.bottom);
            int64_t inRank = 0, inSuit = 0, astray = 0, shared = 0;
            // The corner the index is drawn in: the boxes and two pixels around them.
            for (int32_t y = rankBox.top - 2; y <= suitBox.bottom + 2; ++y) {
                for (int32_t x = rankBox.left - 2; x <= rankBox.right + 2; ++x) {
                    const Colour p = face.At(x, y);
                    const int32_t ink = std::abs(RedOf(p) - RedOf(paper)) +
                                        std::abs(GreenOf(p) - GreenOf(paper)) +
                                        std::abs(BlueOf(p) - BlueOf(paper));
                    if (ink < 120)
                        continue;
                    // The row both boxes share stays clear: the rank's read leaves out its
                    // box's last row, and the suit's would take ink there for its symbol.
                    if (y == rankBox.bottom && Inside({x, y}, rankBox))
                        ++shared;
                    else if (Inside({x, y}, rankBox))
                        ++inRank;
                    else if (Inside({x, y}, suitBox))
                        ++inSuit;
                    else
                        ++astray;
                }
            }
            EXPECT_GT(inRank, 20);
            EXPECT_GT(inSuit, 40);
            EXPECT_EQ(astray, 0);
            EXPECT_EQ(shared, 0);
        }
    }
}

TEST_P(StyleTest, ChangingValuesOnlyChangesPixelsInsideTheReadersRectangles) {
    const Point origin = layout::OriginInFrame(Screen::Hand);
    const TableView base = SampleView(Screen::Hand, 0);
    struct Case {
        const char* what;
        void (*change)(TableView&);
        std::vector<Rect> allowed;  // relative to the origin
    };
    const screen::layout::CardBoxes card1 = screen::layout::CardBoxesOf(1);
    const std::vector<Case> cases = {
        {"bet", [](TableView& v) { v.bet = v.bet == 150 ? 10 : 150; }, {screen::layout::kBetBox}},
        {"coins",
         [](TableView& v) { v.coins = v.coins == 7 ? 98765 : 7; },
         {screen::layout::kCoinBox}},
        // The hold mark, and the caption under the card.
        {"hold",
         [](TableView& v) { v.held[1] = !v.held[1]; },
         {card1.held, {layout::CardColumn(1) - 40, 271, layout::CardColumn(1) + 80, 295}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableView changed = base;
        c.change(changed);
        const std::vector<Point> diff =
            Differences(PaintGame(base, &Style()), PaintGame(changed, &Style()), origin);
        EXPECT_FALSE(diff.empty());
        for (const Point p : diff) {
            bool inside = false;
            for (const Rect& r : c.allowed)
                inside |= Inside(p, r);
            ASSERT_TRUE(inside) << "pixel " << p.x << "," << p.y << " changed outside";
        }
    }
}

uint64_t Hash(const Bitmap& b, uint64_t h) {
    for (uint8_t byte : b.Bytes())
        h = (h ^ byte) * 1099511628211ull;
    return h;
}

// Plays the same moves on a fresh table and hashes the window after each.
uint64_t PlayAndHash(std::shared_ptr<const TableStyle> style) {
    TableOptions options;
    options.seed = 11;
    options.variant = -1;
    options.style = std::move(style);
    PracticeTable table(options, PageOptions{}, nullptr);
    uint64_t h = 1469598103934665603ull;
    Game& game = table.GetGame();
    h = Hash(table.Render(1000, 760), h);
    game.Start();
    for (int hand = 0; hand < 4; ++hand) {
        game.Deal();
        game.ToggleHold(hand % 5);
        h = Hash(table.Render(1000, 760), h);
        game.Draw();
        h = Hash(table.Render(1000, 760), h);
    }
    return h;
}

TEST_P(StyleTest, TheSameSeedAndLookGiveTheSamePixels) {
    std::string error;
    std::shared_ptr<const TableStyle> again = LoadTableStyle({GetParam(), "", ""}, &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(PlayAndHash(Look(GetParam())), PlayAndHash(again));
    EXPECT_NE(PlayAndHash(Look(GetParam())), PlayAndHash(nullptr));
}

INSTANTIATE_TEST_SUITE_P(Looks, StyleTest, ::testing::Values("anglo", "tango"));

TEST(StyleLoading, UnusableRequestsAreRefusedWithAReason) {
    const std::string scratch = ::testing::TempDir() + "/style-test";
    std::filesystem::create_directories(scratch);
    std::ofstream(scratch + "/garbage.svgz") << "not a deck";
    std::ofstream(scratch + "/one.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='9' "
                                           "height='9'><rect id='club_1' width='4' height='4'/>"
                                           "</svg>";
    std::ofstream(scratch + "/text.ttf") << "not a font";
    const struct {
        StyleRequest request;
        const char* reason;
    } kCases[] = {
        {{"", "../anglo", ""}, "not a deck name"},
        {{"", "cards/anglo", ""}, "not a deck name"},
        {{"", "no-such-deck", ""}, "no deck named"},
        {{"", scratch, ""}, "not a deck name"},
        {{"", scratch + "/missing.svgz", ""}, "no deck file"},
        {{"", scratch + "/garbage.svgz", ""}, "cannot read the deck"},
        {{"", scratch + "/one.svg", ""}, "has no card club_2"},
        {{"", "anglo", scratch}, "not a regular file"},
        {{"", "anglo", scratch + "/text.ttf"}, "cannot read the font"},
        {{"fancy", "", ""}, "unknown style 'fancy'"},
        {{"classic", "anglo", ""}, "takes no deck or font"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.request.style + " / " + c.request.deck + " / " + c.request.font);
        std::string error;
        EXPECT_FALSE(LoadTableStyle(c.request, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    const auto classic = LoadTableStyle({}, &error);
    ASSERT_TRUE(classic);
    EXPECT_EQ(classic->Art(), nullptr);
    // A deck given as a file, and a font other than the default. Dondorf's court cards hold
    // embedded pictures and clones whose boxes span the whole document: each card still
    // comes from its own place of the deck.
    const auto custom = LoadTableStyle({"", std::string(kDeckFolder) + "/dondorf.svgz",
                                        "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"},
                                       &error);
    ASSERT_TRUE(custom) << error;
    ASSERT_NE(custom->Art(), nullptr);
    for (const art::Sprite& card : custom->Art()->cards)
        EXPECT_GT(Covered(card), 0.9);
    EXPECT_GT(Covered(custom->Art()->cardBack), 0.9);
}

}  // namespace
}  // namespace vw::table
