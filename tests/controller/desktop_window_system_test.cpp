/*
 * Checks the adapter between the controller's window queries and the desktop by running it on a
 * simulated desktop. Each test changes keys, windows or the cursor on the SimDesktop, then asks
 * the DesktopWindowSystem built over it, which answers from the desktop's state at that moment.
 */
#include "controller/desktop_window_system.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"

namespace vw::controller {
namespace {

using platform::sim::SimDesktop;
using platform::sim::WindowSpec;

// Every window gets the same rectangle, so only title and class can tell two of them apart.
WindowSpec Spec(const char* title, const char* className) {
    WindowSpec spec;
    spec.title = title;
    spec.className = className;
    spec.rect = {0, 0, 300, 200};
    return spec;
}

TEST(DesktopWindowSystem, PrimaryButtonFollowsTheSwap) {
    SimDesktop desktop;
    DesktopWindowSystem windows(desktop);
    desktop.SetKeyState(platform::kVkLeftButton, true);
    EXPECT_TRUE(windows.IsPrimaryButtonDown());
    desktop.SetButtonsSwapped(true);
    // The left button is still down, but after the swap the right one is primary.
    EXPECT_FALSE(windows.IsPrimaryButtonDown());
    desktop.SetKeyState(platform::kVkRightButton, true);
    EXPECT_TRUE(windows.IsPrimaryButtonDown());
}

TEST(DesktopWindowSystem, BugReportWindowNeedsBothClassAndTitle) {
    SimDesktop desktop;
    DesktopWindowSystem windows(desktop);
    // Right title, wrong class; the dialog below starts with the right class and the wrong title.
    const WindowId other = desktop.AddWindow(Spec("Send Bug Report", "Navigator"));
    const WindowId dialog = desktop.AddWindow(Spec("Report", "libBRDlg"));
    EXPECT_FALSE(windows.IsBugReportWindowOpen());
    desktop.SetTitle(dialog, "Send Bug Report");
    EXPECT_TRUE(windows.IsBugReportWindowOpen());
    desktop.RemoveWindow(dialog);
    EXPECT_FALSE(windows.IsBugReportWindowOpen());
    EXPECT_TRUE(desktop.IsWindow(other));
}

TEST(DesktopWindowSystem, MoveCursorLandsOnThePixelAndStaysOnScreen) {
    SimDesktop desktop;
    DesktopWindowSystem windows(desktop);
    windows.MoveCursor({640, 375});
    EXPECT_EQ(desktop.CursorPos(), (Point{640, 375}));
    windows.MoveCursor({10, -15});
    // Each axis is clamped by itself: y goes from -15 to 0 while x stays 10.
    EXPECT_EQ(desktop.CursorPos(), (Point{10, 0}));
    windows.MoveCursor({5000, 5000});
    EXPECT_EQ(desktop.CursorPos(), (Point{1279, 1023}));

    // A monitor left of the primary one: the pointer goes back there too.
    desktop.SetScreenOrigin({-1280, 0});
    // With the origin at -1280, negative x is on screen, so the lower bound is the origin, not 0.
    windows.MoveCursor({-1000, 300});
    EXPECT_EQ(desktop.CursorPos(), (Point{-1000, 300}));
    windows.MoveCursor({-5000, 5000});
    EXPECT_EQ(desktop.CursorPos(), (Point{-1280, 1023}));
}

TEST(DesktopWindowSystem, AutoPlayButtonIsAskedAtTheCursor) {
    SimDesktop desktop;
    Point asked{-1, -1};
    DesktopWindowSystem windows(desktop, [&](Point p) {
        asked = p;
        return p.x < 100;
    });
    desktop.SetCursor({50, 60});
    EXPECT_TRUE(windows.IsCursorOnAutoPlayButton());
    EXPECT_EQ(asked, (Point{50, 60}));
    desktop.SetCursor({150, 60});
    EXPECT_FALSE(windows.IsCursorOnAutoPlayButton());
    // The callback is optional; without one the answer is false.
    DesktopWindowSystem noButton(desktop);
    EXPECT_FALSE(noButton.IsCursorOnAutoPlayButton());
}

}  // namespace
}  // namespace vw::controller
