// The table as a window: clicks at window points play the game, the zoom keys scale the
// page, clicks on nothing are logged, and the simulated desktop's records reach it.
#include <gtest/gtest.h>

#include <sstream>

#include "table/layout.h"
#include "table/sim_source.h"
#include "table/template_catalogue.h"
#include "template_search.h"

namespace vw::table {
namespace {

TableOptions Options() {
    TableOptions o;
    o.seed = 99;
    o.bonusPercent = 0;
    o.popupPercent = 0;
    o.handsPerRank = 0;
    o.handsPerSession = 0;
    return o;
}

void Click(PracticeTable& t, Point window) {
    t.LeftDown(window);
    t.LeftUp(window);
}

// A point relative to the current screen's origin, in window coordinates at 100 %.
Point W(const PracticeTable& t, Point rel) {
    const Point o = t.OriginInWindow();
    return {o.x + rel.x, o.y + rel.y};
}

TEST(TableInput, ClicksAtWindowPointsPlayAHand) {
    std::ostringstream log;
    PracticeTable t(Options(), PageOptions{{60, 30}}, &log);
    EXPECT_EQ(t.GetGame().View().screen, Screen::Welcome);
    Click(t, W(t, {200, 160}));
    ASSERT_EQ(t.GetGame().View().screen, Screen::Hand);
    Click(t, W(t, {-40, 455}));  // raise
    EXPECT_EQ(t.GetGame().View().bet, 15);
    Click(t, W(t, {40, 470}));  // deal
    ASSERT_EQ(t.GetGame().View().phase, HandPhase::Holding);
    const Point card2{layout::CardColumn(2) - 1 - 34 + 1 + 5, 97 + 5};  // the reader's point
    Click(t, W(t, card2));
    EXPECT_TRUE(t.GetGame().View().held[2]);
    Click(t, W(t, {40, 470}));  // draw
    EXPECT_EQ(t.GetGame().View().phase, HandPhase::Finished);
    Click(t, {5, 300});  // on the page, not on the game
    const std::string s = log.str();
    for (const char* event :
         {"\"button\"", "\"bet\"", "\"deal\"", "\"hold\"", "\"draw\"", "\"payout\"", "\"miss\""})
        EXPECT_NE(s.find(event), std::string::npos) << event;
}

TEST(TableInput, PressAndReleaseOnDifferentTargetsDoNothing) {
    std::ostringstream log;
    PracticeTable t(Options(), PageOptions{}, &log);
    Click(t, W(t, {200, 160}));
    t.LeftDown(W(t, {-40, 455}));  // raise ...
    t.LeftUp(W(t, {40, 470}));     // ... released on deal
    EXPECT_EQ(t.GetGame().View().bet, 10);
    EXPECT_EQ(t.GetGame().View().phase, HandPhase::Idle);
    t.LeftUp(W(t, {40, 470}));  // a release without a press
    EXPECT_EQ(t.GetGame().View().phase, HandPhase::Idle);
}

TEST(TableInput, ZoomKeysScaleThePageAndControlZeroResetsIt) {
    TableOptions o = Options();
    o.startOnWelcome = false;
    PracticeTable t(o, PageOptions{{40, 40}, 150}, nullptr);
    platform::sim::ContentSource&& source = TableContentSource(t);
    const Bitmap anchor = CutTemplate(*FindTemplatePlace(157));
    const auto find = [&] {
        const Bitmap w = source.Render({1200, 1000});
        return testing::FindTemplate(w, testing::Whole(w), anchor, 35);
    };
    EXPECT_FALSE(find().has_value());
    source.OnKey({0x30, false});  // 0 without Control does nothing
    EXPECT_EQ(t.GetPage().Zoom(), 150);
    source.OnKey({0x11, false});
    source.OnKey({0xBD, false});
    EXPECT_EQ(t.GetPage().Zoom(), 125);
    source.OnKey({0xBB, false});
    source.OnKey({0xBB, false});
    EXPECT_EQ(t.GetPage().Zoom(), 175);
    source.OnKey({0x30, false});
    source.OnKey({0x30, true});
    source.OnKey({0x11, true});
    EXPECT_EQ(t.GetPage().Zoom(), 100);
    const auto at = find();
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(*at, t.OriginInWindow());
}

TEST(TableInput, ClicksLandThroughTheZoomAndTheSimulatedDesktopRecords) {
    TableOptions o = Options();
    o.startOnWelcome = false;
    PracticeTable t(o, PageOptions{{40, 40}, 200}, nullptr);
    TableContentSource source(t);
    using Kind = platform::MouseInput::Kind;
    // The deal button's middle at 200 %: page pixels double.
    const Point o7 = layout::OriginInFrame(Screen::Hand);
    const Point deal = t.GetPage().GameToWindow({o7.x + 40, o7.y + 470});
    source.OnMouseButton(Kind::LeftDown, deal);
    source.OnMouseButton(Kind::LeftUp, deal);
    EXPECT_EQ(t.GetGame().View().phase, HandPhase::Holding);
    source.OnMouseButton(Kind::RightDown, deal);
    source.OnMouseButton(Kind::RightUp, deal);
    EXPECT_EQ(t.GetGame().View().phase, HandPhase::Holding);
    source.OnTime(o.refillInterval);
    EXPECT_TRUE(t.GetGame().View().refillShown);
}

}  // namespace
}  // namespace vw::table
