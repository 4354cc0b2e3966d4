// Choosing the game window, locking it once the game was seen there, releasing the lock in
// two steps, and the once-only zoom reset of a newly adopted browser window.
#include "desktop/window_chooser.h"

#include <gtest/gtest.h>

#include "sim_world.h"

namespace vw::desktop {
namespace {

using platform::sim::LogEntry;

class WindowChooserTest : public ::testing::Test {
  protected:
    testing::SimWorld world;
    WindowChooser chooser{world.desktop, world.clock};

    int KeyRecords() const {
        int n = 0;
        for (const LogEntry& e : world.desktop.Log())
            n += e.kind == LogEntry::Kind::Key;
        return n;
    }
    // One location step as the locator runs it: choose, then adopt.
    WindowId Step(Point origin) {
        const WindowId w = chooser.FindGameWindow(origin);
        if (w != kNoWindow) {
            Rect r;
            world.desktop.WindowRect(w, &r);
            chooser.AdoptWindow(w, r);
        }
        return w;
    }
};

TEST_F(WindowChooserTest, WatchesTheFrontMostCandidateButNeverTheProgramItself) {
    EXPECT_EQ(chooser.FindGameWindow({0, 0}), kNoWindow);
    const WindowId browser = world.Open("Game", "firefox", {0, 0, 900, 700});
    world.Open("small", "firefox", {0, 0, 300, 300});
    EXPECT_EQ(chooser.FindGameWindow({0, 0}), browser);
    const WindowId self = world.Open("Velloway", "velloway", {0, 0, 600, 500});
    EXPECT_EQ(chooser.FindGameWindow({0, 0}), self);
    chooser.SetMainWindowHandle(self);
    EXPECT_EQ(chooser.FindGameWindow({0, 0}), browser);
    EXPECT_EQ(chooser.PreferredWindow(), kNoWindow);
}

TEST_F(WindowChooserTest, LocksTheWindowWhereTheGameWasSeenAndReleasesItInTwoSteps) {
    const WindowId game = world.Open("Game", "firefox", {100, 100, 1000, 800});
    // The game is known at window point (300, 200): the window is on top there, so it locks.
    EXPECT_EQ(chooser.FindGameWindow({300, 200}), game);
    EXPECT_EQ(chooser.PreferredWindow(), game);

    // A window in front of it does not take over while the lock holds.
    const WindowId other = world.Open("Editor", "gedit", {0, 0, 1200, 900});
    EXPECT_EQ(chooser.FindGameWindow({300, 200}), game);

    // Minimised: the next call fails once and clears the lock ...
    world.desktop.SetMinimised(game, true);
    EXPECT_EQ(chooser.FindGameWindow({300, 200}), kNoWindow);
    EXPECT_EQ(chooser.PreferredWindow(), kNoWindow);
    // ... the caller forgets the origin, and the next call starts over at the front.
    EXPECT_EQ(chooser.FindGameWindow({0, 0}), other);
}

TEST_F(WindowChooserTest, DoesNotLockAWindowThatIsCoveredAtTheOrigin) {
    world.Open("Game", "firefox", {100, 100, 1000, 800});
    world.desktop.SetForeground(world.Open("Over", "gedit", {350, 250, 500, 400}));
    // The covering window is too small to be a candidate, but it sits on the origin point.
    EXPECT_EQ(chooser.FindGameWindow({300, 200}), kNoWindow);
    EXPECT_EQ(chooser.PreferredWindow(), kNoWindow);
}

TEST_F(WindowChooserTest, ResetsTheZoomOnceAfterThreeSecondsInFront) {
    const WindowId game = world.Open("Game", "Chromium", {0, 0, 900, 700});
    EXPECT_EQ(Step({0, 0}), game);
    EXPECT_TRUE(chooser.ActivatePending());
    world.clock.Advance(2999);
    Step({0, 0});
    EXPECT_EQ(KeyRecords(), 0);
    world.clock.Advance(1);
    Step({0, 0});
    ASSERT_EQ(KeyRecords(), 4);
    const auto& log = world.desktop.Log();
    EXPECT_EQ(log[0].key.virtualKey, platform::kVkControl);
    EXPECT_FALSE(log[0].key.up);
    EXPECT_EQ(log[1].key.virtualKey, platform::kVk0);
    EXPECT_FALSE(log[1].key.up);
    EXPECT_EQ(log[2].key.virtualKey, platform::kVk0);
    EXPECT_TRUE(log[2].key.up);
    EXPECT_EQ(log[3].key.virtualKey, platform::kVkControl);
    EXPECT_TRUE(log[3].key.up);
    EXPECT_EQ(log[3].target, game);
    EXPECT_FALSE(chooser.ActivatePending());
    for (int i = 0; i < 5; ++i) {
        world.clock.Advance(5000);
        Step({0, 0});
    }
    EXPECT_EQ(KeyRecords(), 4);
}

TEST_F(WindowChooserTest, WaitsForTheWindowToComeToTheFrontAndSkipsNonBrowsers) {
    const WindowId game = world.Open("Game", "firefox", {0, 0, 900, 700});
    Step({0, 0});
    // Another (non-candidate) window has the focus: the reset stays pending.
    world.desktop.SetForeground(world.Open("Tip", "tooltips_class32", {0, 0, 100, 100}));
    world.clock.Advance(10000);
    Step({0, 0});
    EXPECT_EQ(KeyRecords(), 0);
    EXPECT_TRUE(chooser.ActivatePending());
    world.desktop.SetForeground(game);
    Step({0, 0});
    EXPECT_EQ(KeyRecords(), 4);

    // A newly adopted window re-arms the reset; a window that is no browser gets no keys.
    const WindowId editor = world.Open("Notes", "gedit", {0, 0, 900, 700});
    EXPECT_EQ(Step({0, 0}), editor);
    EXPECT_TRUE(chooser.ActivatePending());
    world.clock.Advance(3000);
    Step({0, 0});
    EXPECT_FALSE(chooser.ActivatePending());
    EXPECT_EQ(KeyRecords(), 4);
}

TEST_F(WindowChooserTest, AdoptionDropsTheAnchorOnAnotherWindowOrAnotherSize) {
    const WindowId a = world.Open("A", "firefox", {0, 0, 900, 700});
    EXPECT_TRUE(chooser.AdoptWindow(a, {0, 0, 900, 700}));
    EXPECT_FALSE(chooser.AdoptWindow(a, {0, 0, 900, 700}));
    EXPECT_FALSE(chooser.AdoptWindow(a, {50, 60, 950, 760}));  // moved, same size
    EXPECT_TRUE(chooser.AdoptWindow(a, {50, 60, 950, 761}));
    const WindowId b = world.Open("B", "firefox", {50, 60, 950, 761});
    EXPECT_TRUE(chooser.AdoptWindow(b, {50, 60, 950, 761}));
    EXPECT_EQ(chooser.LastGameWindow(), b);
}

}  // namespace
}  // namespace vw::desktop
