// Which windows may show the game, which are browsers, and the window walks.
#include "desktop/window_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim_world.h"

namespace vw::desktop {
namespace {

// Rows mostly change one property of a window that would otherwise be accepted, so a failure
// points at a single rule. Accepted rows sit beside rejected ones to pin the exact limits.
TEST(CandidateWindow, PassesOnlyWindowsThatMayShowTheGame) {
    struct Case {
        std::string name;
        std::string title;
        std::string cls;
        Rect rect;
        bool visible = true;
        bool minimised = false;
        bool candidate;
    };
    // Rectangles hold left, top, right and bottom edges. The smallest accepted one is 461 - 10 =
    // 451 wide and 411 - 10 = 401 high; a right edge of 460 or a bottom edge of 410 gives 450 or
    // 400, which is refused. In the last row the 95 letters leave only "Butt" within the first 99
    // characters, so the ignored part is never complete.
    const std::vector<Case> cases = {
        {"smallest accepted size", "Game", "firefox", {10, 10, 461, 411}, true, false, true},
        {"one pixel too narrow", "Game", "firefox", {10, 10, 460, 610}, true, false, false},
        {"one pixel too low", "Game", "firefox", {10, 10, 700, 410}, true, false, false},
        {"no title", "", "firefox", {0, 0, 800, 600}, true, false, false},
        {"hidden", "Game", "firefox", {0, 0, 800, 600}, false, false, false},
        {"minimised", "Game", "firefox", {0, 0, 800, 600}, true, true, false},
        {"Button inside a class name",
         "Game",
         "MyButtonHost",
         {0, 0, 800, 600},
         true,
         false,
         false},
        {"the last ignored class", "Game", "Qt5QWindowIcon", {0, 0, 800, 600}, true, false, false},
        {"ignored parts are case-sensitive",
         "Game",
         "mybuttonhost",
         {0, 0, 800, 600},
         true,
         false,
         true},
        {"Microsoft Store title",
         "Microsoft Store",
         "Chrome_WidgetWin_1",
         {0, 0, 800, 600},
         true,
         false,
         false},
        {"lower-case store title",
         "microsoft store",
         "Chrome_WidgetWin_1",
         {0, 0, 800, 600},
         true,
         false,
         true},
        // A class name is looked at up to its 99th character only.
        {"ignored part beyond the class length",
         "Game",
         std::string(95, 'x') + "Button",
         {0, 0, 800, 600},
         true,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row keeps windows of earlier rows from influencing the result.
        testing::SimWorld world;
        const WindowId w = world.Open(c.title, c.cls, c.rect);
        world.desktop.SetVisible(w, c.visible);
        world.desktop.SetMinimised(w, c.minimised);
        EXPECT_EQ(IsCandidateWindow(world.desktop, w), c.candidate);
    }
}

// A window opened later lies in front, so the expected order is the reverse of the opening order,
// with the tooltip left out.
TEST(CandidateWindow, ListsCandidatesFrontToBack) {
    testing::SimWorld world;
    const WindowId back = world.Open("Back", "firefox", {0, 0, 800, 600});
    world.Open("Tool", "tooltips_class32", {0, 0, 800, 600});
    const WindowId front = world.Open("Front", "Navigator", {0, 0, 800, 600});
    // The list starts with an unrelated id to show that results are appended and that the returned
    // count covers only the windows added: 2, although the list then holds 3.
    std::vector<WindowId> list{77};
    EXPECT_EQ(EnumCandidateWindows(world.desktop, list), 2u);
    EXPECT_EQ(list, (std::vector<WindowId>{77, front, back}));
}

class WindowTreeTest : public ::testing::Test {
  protected:
    // Builds a chain of three windows: frame, untitled child, titled grandchild. The title sits
    // two levels down, so a search that looked only at direct children would miss it.
    WindowTreeTest() {
        top = world.Open("Frame", "ApplicationFrameWindow", {100, 100, 900, 700});
        platform::sim::WindowSpec spec;
        spec.parent = top;
        spec.rect = {110, 110, 890, 690};
        spec.title = "";
        middle = world.desktop.AddWindow(spec);
        // The spec is reused, so the leaf keeps the rectangle of the middle window and differs
        // only in parent and title.
        spec.parent = middle;
        spec.title = "Payday Poker - microsoft EDGE";
        leaf = world.desktop.AddWindow(spec);
    }
    testing::SimWorld world;
    WindowId top = kNoWindow, middle = kNoWindow, leaf = kNoWindow;
};

TEST_F(WindowTreeTest, FindsDescendantsByTitle) {
    auto& d = world.desktop;
    // The last argument asks for case-sensitive matching. The leaf's title reads "microsoft EDGE",
    // so "Microsoft Edge" matches only when it is false.
    EXPECT_EQ(FindDescendantByTitle(d, top, {"Microsoft Edge"}, {}, false), leaf);
    EXPECT_EQ(FindDescendantByTitle(d, top, {"Microsoft Edge"}, {}, true), kNoWindow);
    EXPECT_EQ(FindDescendantByTitle(d, top, {"Poker", "EDGE"}, {}, true), leaf);
    // The second list excludes: the title contains "Poker", but the excluded "edge" also matches
    // when case is ignored, so the leaf is dropped.
    EXPECT_EQ(FindDescendantByTitle(d, top, {"Poker"}, {"edge"}, false), kNoWindow);
    EXPECT_EQ(FindDescendantByTitle(d, kNoWindow, {}, {}, false), kNoWindow);
}

TEST_F(WindowTreeTest, EdgeFramesAreBrowsersOnlyWithAnEdgeDescendant) {
    EXPECT_TRUE(IsBrowserWindow(world.desktop, top));
    // Only the leaf's title changes, which shows that the frame's class alone does not make it a
    // browser.
    world.desktop.SetTitle(leaf, "Payday Poker");
    EXPECT_FALSE(IsBrowserWindow(world.desktop, top));
    // These windows have no descendants and a neutral title, so the class name alone has to
    // decide.
    for (const char* cls :
         {"IEFrame", "Chrome_WidgetWin_1", "MozillaWindowClass", "Chromium", "chromium-browser",
          "Google-chrome", "firefox", "Navigator", "Microsoft-edge"}) {
        EXPECT_TRUE(IsBrowserWindow(world.desktop, world.Open("B", cls, {0, 0, 500, 500}))) << cls;
    }
    EXPECT_FALSE(IsBrowserWindow(world.desktop, world.Open("T", "XTerm", {0, 0, 500, 500})));
}

TEST_F(WindowTreeTest, WalksUpToTheTopLevelWindowAndConvertsPoints) {
    auto& d = world.desktop;
    EXPECT_EQ(TopLevelAncestor(d, leaf), top);
    EXPECT_EQ(TopLevelAncestor(d, top), top);
    EXPECT_EQ(TopLevelAncestor(d, kNoWindow), kNoWindow);
    // The point lies inside all three rectangles; whichever of them the hit test returns, the walk
    // up must end at the frame.
    EXPECT_EQ(TopLevelAncestor(d, d.WindowAtPoint({500, 400})), top);
    // The frame's corner is at (100, 100), so the offset (5, 7) becomes (105, 107).
    EXPECT_EQ(WindowToScreen(d, top, 5, 7), (Point{105, 107}));
}

}  // namespace
}  // namespace vw::desktop
