// What a real game does that a still picture does not: elements a few pixels off their known
// places (the layout jitter), a button lit while the pointer is over it, and cards turned one
// at a time after the deal and the draw.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "table/layout.h"
#include "table/painter.h"
#include "table/practice_table.h"
#include "table/style_options.h"
#include "table/targets.h"
#include "table/template_catalogue.h"

namespace vw::table {
namespace {

// Loads a default look with the given jitter. The Given flags mark both values as chosen by the
// caller. The function returns a value, so it cannot use ASSERT: a failed load is reported and
// null is returned.
std::shared_ptr<const TableStyle> Jittered(int32_t amount, uint32_t seed) {
    StyleRequest request;
    request.layoutJitter = amount;
    request.layoutSeed = seed;
    request.layoutJitterGiven = true;
    request.layoutSeedGiven = true;
    std::string error;
    std::shared_ptr<const TableStyle> style = LoadTableStyle(request, &error);
    EXPECT_NE(style, nullptr) << error;
    return style;
}

// Checks the jitter as a pure function: the same amount, seed, screen, piece and index give the
// same move, and neither coordinate exceeds the amount.
TEST(LayoutJitter, MovesArePerPieceBoundedAndFollowOnlyAmountSeedAndPiece) {
    const LayoutJitter a(4, 7);
    // Distinct moves. Amount 4 allows -4 to 4 on each axis, 9 * 9 = 81 possible moves, of which
    // more than 20 must turn up.
    std::set<std::pair<int32_t, int32_t>> seen;
    // Relies on RankPicture having the highest value in Piece; a piece numbered after it would not
    // be visited.
    for (int32_t piece = 0; piece <= static_cast<int32_t>(Piece::RankPicture); ++piece)
        for (int32_t i = 0; i < 5; ++i) {
            const Point d = a.Of(Screen::Hand, static_cast<Piece>(piece), i);
            EXPECT_LE(std::abs(d.x), 4);
            EXPECT_LE(std::abs(d.y), 4);
            // A freshly built object must agree with the one already used, so no result may depend
            // on earlier calls.
            EXPECT_EQ(d, LayoutJitter(4, 7).Of(Screen::Hand, static_cast<Piece>(piece), i));
            seen.insert({d.x, d.y});
        }
    // The pieces do not all move alike, and another seed moves them otherwise.
    EXPECT_GT(seen.size(), 20u);
    // Two seeds can give a card the same move by chance, so three differing cards out of five are
    // enough.
    int32_t differ = 0;
    for (int32_t i = 0; i < 5; ++i)
        differ += a.Of(Screen::Hand, Piece::Card, i) !=
                  LayoutJitter(4, 8).Of(Screen::Hand, Piece::Card, i);
    EXPECT_GE(differ, 3);
    EXPECT_EQ(LayoutJitter().Of(Screen::Hand, Piece::DealButton), (Point{0, 0}));
    // An amount above the limit is cut down to it rather than refused; the option parser, by
    // contrast, rejects such a value.
    EXPECT_EQ(LayoutJitter(99, 1).Amount(), kMaxLayoutJitter);
}

// A piece of a jittered frame is the same piece of the still frame, moved by its jitter.
TEST(LayoutJitter, EveryPieceIsDrawnWholeWhereItsJitterMovesIt) {
    // One piece to compare between the still and the jittered frame. The index picks one among
    // several of its kind, such as card 3 or door 2, and is 0 otherwise.
    struct Case {
        const char* name;
        TableView view;
        Piece piece;
        int32_t index;
        Rect
            rect;  // relative to the origin, inside the piece (clear of rounded corners) and others
    };
    const TableView dealt = SampleView(Screen::Hand, 0);
    const TableView over = SampleView(Screen::Hand, 0, true, true);
    const Case cases[] = {
        {"hand anchor", dealt, Piece::Anchor, 0, {-5, -5, 5, 5}},
        {"card 3 with its index",
         dealt,
         Piece::Card,
         3,
         {layout::CardColumn(3) - 36, 95, layout::CardColumn(3) + 20, 180}},
        {"hold mark of card 0",
         dealt,
         Piece::HoldMark,
         0,
         {layout::CardColumn(0) - 26, 205, layout::CardColumn(0) - 11, 218}},
        {"draw button", dealt, Piece::DealButton, 0, {0, 446, 92, 496}},
        {"hold plate", dealt, Piece::HoldPlate, 0, {318, 460, 379, 502}},
        {"coin field", dealt, Piece::CoinField, 0, {-288, 5, -152, 44}},
        {"bet field", over, Piece::BetField, 0, {-139, 461, -60, 478}},
        {"raise button", over, Piece::RaiseButton, 0, {-50, 449, -34, 464}},
        {"low-stakes sign", over, Piece::LowStakesSign, 0, {274, 314, 398, 367}},
        {"start button",
         SampleView(Screen::Welcome, 0),
         Piece::StartButton,
         0,
         {156, 154, 270, 173}},
        {"door 2", SampleView(Screen::FourWayChoice, 0), Piece::Spot, 2, {410, 72, 444, 122}},
        {"close button", SampleView(Screen::Popup, 0), Piece::CloseButton, 0, {-6, 74, 102, 106}},
        {"rank picture",
         SampleView(Screen::Rank, 0),
         Piece::RankPicture,
         0,
         {-181, -265, -126, -254}},
    };
    // The classic look, and an artwork look drawn by its own painter.
    for (const char* look : {"classic", "anglo"}) {
        SCOPED_TRACE(look);
        StyleRequest request;
        request.style = look;
        std::string error;
        const std::shared_ptr<const TableStyle> plain = LoadTableStyle(request, &error);
        ASSERT_NE(plain, nullptr) << error;
        // The request is reused with only the jitter added, so the two looks can differ in nothing
        // else. 6 is the largest amount the option parser accepts; 7 is refused in the option test
        // below.
        request.layoutJitter = 6;
        request.layoutSeed = 3;
        request.layoutJitterGiven = request.layoutSeedGiven = true;
        const std::shared_ptr<const TableStyle> style = LoadTableStyle(request, &error);
        ASSERT_NE(style, nullptr) << error;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const Bitmap still = PaintGame(c.view, plain.get());
            const Bitmap moved = PaintGame(c.view, style.get());
            const Point o = layout::OriginInFrame(c.view.screen);
            // The expected move comes from the loaded style itself, so the test needs no fixed
            // offsets and holds for another seed too.
            const Point d = style->Jitter().Of(c.view.screen, c.piece, c.index);
            int32_t wrong = 0;
            // Both edges of the rectangle are included. With a move of (2, -3), the still pixel
            // (100, 200) is compared with the moved pixel (102, 197). Counting the mismatches
            // gives one failure per piece instead of one per pixel.
            for (int32_t y = c.rect.top; y <= c.rect.bottom; ++y)
                for (int32_t x = c.rect.left; x <= c.rect.right; ++x)
                    wrong += still.Get(o.x + x, o.y + y) != moved.Get(o.x + x + d.x, o.y + y + d.y);
            EXPECT_EQ(wrong, 0);
        }
    }
}

// Options for a repeatable game that stays on the hand screen: a fixed seed, no welcome screen,
// and no bonus, popup, rank or session screen between hands.
TableOptions Plain() {
    TableOptions o;
    o.seed = 5;
    o.bonusPercent = 0;
    o.popupPercent = 0;
    o.handsPerRank = 0;
    o.handsPerSession = 0;
    o.startOnWelcome = false;
    return o;
}

// A full click, pressed and released at the same place, in window coordinates.
void Click(PracticeTable& t, Point window) {
    t.LeftDown(window);
    t.LeftUp(window);
}

// Turns an origin-relative point into window coordinates. The origin comes from the table itself,
// so under a jitter it already includes the anchor's move.
Point W(const PracticeTable& t, Point rel) {
    const Point o = t.OriginInWindow();
    return {o.x + rel.x, o.y + rel.y};
}

// The middle by integer division: {0, 446, 92, 496} gives (46, 471).
Point Centre(const Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST(LayoutJitter, ClicksFollowTheMovedTargetsAndTheOriginIsTheMovedAnchor) {
    TableOptions o = Plain();
    o.style = Jittered(6, 11);
    std::ostringstream log;
    PracticeTable t(o, PageOptions{{60, 30}}, &log);
    const LayoutJitter& j = o.style->Jitter();
    const Point anchor = j.Of(Screen::Hand, Piece::Anchor);
    // A second table with the same page but no jitter supplies the unmoved origin to measure
    // against.
    const Point still = PracticeTable(Plain(), PageOptions{{60, 30}}, nullptr).OriginInWindow();
    EXPECT_EQ(t.OriginInWindow(), (Point{still.x + anchor.x, still.y + anchor.y}));
    // The deal button's moved centre, in the coordinates of the moved origin.
    const Point deal = j.Of(Screen::Hand, Piece::DealButton);
    const Point centre = Centre(layout::kDealButton);
    // The button moves from the still origin, while W adds the moved one, so the anchor's move is
    // taken off first. With anchor (2, -1) and button (5, 3), the point passed is the centre plus
    // (3, 4); W adds (2, -1) and the click lands at the centre plus (5, 3).
    Click(t, W(t, {centre.x + deal.x - anchor.x, centre.y + deal.y - anchor.y}));
    ASSERT_EQ(t.GetGame().View().phase, HandPhase::Holding);
    // Just inside the button's still place, on the side it moved away from, is no target.
    const std::vector<Target> targets = TargetsOf(t.GetGame().View(), j);
    for (const Target& target : targets) {
        if (target.action == Action::DealOrDraw) {
            // Target rectangles count from the still origin, so the button's own move appears here
            // without the anchor's.
            EXPECT_EQ(target.rect.left, layout::kDealButton.left + deal.x);
        }
    }
}

// Runs the same pointer moves with the option off and on. The frame painted before any pointer
// event is the reference for both.
TEST(Hover, TheButtonUnderThePointerIsLighterWithAGlowAndOnlyWithHover) {
    for (const bool hover : {false, true}) {
        SCOPED_TRACE(hover);
        TableOptions o = Plain();
        o.hover = hover;
        PracticeTable t(o, PageOptions{{60, 30}}, nullptr);
        const Bitmap before = t.PaintGameArea();
        const Point o7 = layout::OriginInFrame(Screen::Hand);
        const Point deal = Centre(layout::kDealButton);
        t.PointerAt(W(t, deal));
        const Bitmap lit = t.PaintGameArea();
        // One sample just inside the button's corner shows the lighter face; the other, four
        // pixels left of its edge, shows the glow outside it.
        const Point body{o7.x + layout::kDealButton.left + 3, o7.y + layout::kDealButton.top + 3};
        const Point glow{o7.x + layout::kDealButton.left - 4, o7.y + layout::kDealButton.top + 20};
        if (!hover) {
            // Without the option the whole frame must stay byte for byte the same, and the
            // remaining checks do not apply.
            EXPECT_EQ(lit.Bytes(), before.Bytes());
            continue;
        }
        EXPECT_EQ(t.ShownView().hover, Action::DealOrDraw);
        // The sum of the three channels serves as brightness, so the test does not depend on the
        // exact lit colour.
        EXPECT_GT(RedOf(lit.Get(body.x, body.y)) + GreenOf(lit.Get(body.x, body.y)) +
                      BlueOf(lit.Get(body.x, body.y)),
                  RedOf(before.Get(body.x, body.y)) + GreenOf(before.Get(body.x, body.y)) +
                      BlueOf(before.Get(body.x, body.y)));
        EXPECT_NE(lit.Get(glow.x, glow.y), before.Get(glow.x, glow.y));
        // Off every button, and off the window, nothing is lit.
        t.PointerAt(W(t, {-200, 350}));
        EXPECT_EQ(t.PaintGameArea().Bytes(), before.Bytes());
        t.PointerAt(W(t, deal));
        // The pointer was put back on the button first, so that leaving the window has a highlight
        // to remove.
        t.PointerLeft();
        EXPECT_EQ(t.PaintGameArea().Bytes(), before.Bytes());
    }
}

// Indexes of the cards still waiting to be turned up, in ascending order. They come from
// ShownView, which carries the animation.
std::vector<int32_t> Turning(const PracticeTable& t) {
    std::vector<int32_t> cards;
    const TableView v = t.ShownView();
    for (int32_t i = 0; i < 5; ++i)
        if (v.turning[static_cast<size_t>(i)])
            cards.push_back(i);
    return cards;
}

// With 120 ms per card and a deal at 1000, card i is turned up at 1000 + 120 * (i + 1): card 0 at
// 1120, card 3 at 1480 and card 4 at 1600.
TEST(DealAnimation, CardsTurnOneAtATimeAndTheGameTakesNoClickMeanwhile) {
    TableOptions o = Plain();
    o.dealMs = 120;
    std::ostringstream log;
    PracticeTable t(o, PageOptions{{60, 30}}, &log);
    // The clock has to be set before the click, since the turning is timed from the moment of the
    // deal.
    t.SetTime(1000);
    const Point deal = Centre(layout::kDealButton);
    Click(t, W(t, deal));
    // The game is already in its holding phase while the cards turn, so it is the table that has
    // to refuse the click on a card.
    ASSERT_EQ(t.GetGame().View().phase, HandPhase::Holding);
    EXPECT_EQ(Turning(t), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(t.Turning());
    // A click on a card while they turn is refused and logged as a miss.
    const Point card1{layout::CardColumn(1) - 30, 102};
    Click(t, W(t, card1));
    EXPECT_FALSE(t.GetGame().View().held[1]);
    EXPECT_NE(log.str().find("\"miss\""), std::string::npos);
    // The last millisecond before the first card turns; together with the next step it fixes the
    // boundary at exactly 120 ms.
    t.SetTime(1119);
    EXPECT_EQ(Turning(t), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    t.SetTime(1120);
    EXPECT_EQ(Turning(t), (std::vector<int32_t>{1, 2, 3, 4}));
    t.SetTime(1480);
    EXPECT_EQ(Turning(t), (std::vector<int32_t>{4}));
    t.SetTime(1600);
    EXPECT_TRUE(Turning(t).empty());
    EXPECT_FALSE(t.Turning());
    // Hold two cards and draw: only the three others turn, left to right.
    Click(t, W(t, card1));
    Click(t, W(t, {layout::CardColumn(3) - 30, 102}));
    ASSERT_TRUE(t.GetGame().View().held[1] && t.GetGame().View().held[3]);
    Click(t, W(t, deal));
    ASSERT_EQ(t.GetGame().View().phase, HandPhase::Finished);
    // Held cards take no time slot. The second card to turn is card 2, after 2 * 120 = 240 ms, so
    // at that moment only card 4 is left; counting by card index would keep card 2 hidden until
    // 360 ms.
    EXPECT_EQ(Turning(t), (std::vector<int32_t>{0, 2, 4}));
    t.SetTime(1600 + 240);
    EXPECT_EQ(Turning(t), (std::vector<int32_t>{4}));
    // A card that turns shows its back: the face-down frame is the idle hand's at that card.
    t.SetTime(1600);
    // The clock is back at the moment of the draw, so card 0 is hidden again. Setting a copy of
    // the view to idle makes the painter draw the backs for comparison.
    TableView back = t.GetGame().View();
    back.phase = HandPhase::Idle;
    const Bitmap turning = t.PaintGameArea();
    const Bitmap idle = PaintGame(back);
    const Point o7 = layout::OriginInFrame(Screen::Hand);
    const Rect card0 = layout::CardRect(0);
    EXPECT_EQ(turning.Get(o7.x + card0.left + 20, o7.y + card0.top + 40),
              idle.Get(o7.x + card0.left + 20, o7.y + card0.top + 40));
}

// Plain leaves dealMs at its default, which must mean no animation at all.
TEST(DealAnimation, WithoutDealMsEveryCardShowsAtOnce) {
    PracticeTable t(Plain(), PageOptions{{60, 30}}, nullptr);
    Click(t, W(t, Centre(layout::kDealButton)));
    ASSERT_EQ(t.GetGame().View().phase, HandPhase::Holding);
    EXPECT_TRUE(Turning(t).empty());
    EXPECT_FALSE(t.Turning());
}

TEST(LookOptions, LayoutJitterAndSeedAreCheckedWithTheLook) {
    struct Case {
        // A list of pairs rather than a map, because the order counts and one case gives the same
        // option twice.
        std::vector<std::pair<std::string, std::string>> options;
        const char* error;  // empty: accepted
    };
    // The seed 4000000000 is above the largest signed 32-bit value, 2147483647, so it is accepted
    // only if it is read as unsigned.
    const Case cases[] = {
        {{{"--layout-jitter", "6"}, {"--layout-seed", "4000000000"}}, ""},
        {{{"--layout-jitter", "0"}}, ""},
        {{{"--layout-jitter", "7"}}, "bad value for --layout-jitter"},
        {{{"--layout-jitter", "-1"}}, "bad value for --layout-jitter"},
        {{{"--layout-jitter", "2x"}}, "bad value for --layout-jitter"},
        {{{"--layout-jitter", "2"}, {"--layout-jitter", "3"}}, "given twice"},
        {{{"--layout-seed", "3"}}, "without --layout-jitter"},
    };
    for (const Case& c : cases) {
        StyleRequest request;
        std::string error;
        bool ok = true;
        for (const auto& [name, value] : c.options) {
            ASSERT_TRUE(IsStyleOption(name));
            // After the first refusal no further option is taken, so the error text of that
            // refusal is kept.
            ok = ok && TakeStyleOption(name, value, &request, &error);
        }
        // A bad option and a failed load both end as a null style, so one check below covers
        // either stage.
        std::shared_ptr<const TableStyle> style = ok ? LoadStyle(request, &error) : nullptr;
        if (*c.error == '\0') {
            ASSERT_NE(style, nullptr) << error;
            EXPECT_EQ(style->Jitter().Amount(), request.layoutJitter);
            EXPECT_EQ(style->Jitter().Seed(), request.layoutSeed);
        } else {
            EXPECT_EQ(style, nullptr);
            // Only a part of the message is compared, so its remaining wording may change.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace vw::table
