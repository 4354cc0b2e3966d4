// Main-window tests that need a display of their own (see with_display.sh): the window's size
// at the resolution the display was started with, and the tray icon under a system tray.
#include <wx/taskbar.h>

#include <array>
#include <cstdlib>
#include <optional>

#include "app/command_ids.h"
#include "tests/app/frame_extents.h"
#include "tests/app/main_window_fixture.h"

namespace vw::app::testing {
namespace {

using WindowSizeTest = MainWindowTest;
using TrayTest = MainWindowTest;

// The resolution the display was started with (VW_EXPECTED_DPI, set by the test's command).
int ExpectedDpi() {
    const char* expected = std::getenv("VW_EXPECTED_DPI");
    return expected != nullptr ? std::atoi(expected) : 0;
}

TEST_F(WindowSizeTest, FollowsTheScreensDotsPerInch) {
    const int dpi = ExpectedDpi();
    ASSERT_NE(dpi, 0) << "run through with_display.sh with VW_EXPECTED_DPI set";
    // From Xft.dpi when the display publishes it, else from the screen's size, where across and
    // down may differ by rounding (Xvfb at 192 is 192 across and 193 down); their average counts.
    const platform::Dpi reported = desktop->DotsPerInch();
    ASSERT_NEAR(reported.horizontal, dpi, 1);
    ASSERT_NEAR(reported.vertical, dpi, 1);
    ASSERT_EQ((reported.horizontal + reported.vertical) / 2, dpi);


    CBaseTemplateDlg& w = Open();
    if (dpi == 96) {
        // The window keeps the size the skin gives it.
        EXPECT_EQ(w.GetClientSize(), wxSize(227, 328));
        EXPECT_EQ(w.HintDisplay().GetRect(), wxRect(8, 11, 212, 177));
        return;
    }
    // Frame included, as the desktop reports windows.
    const int height = dpi <= 120 ? 387 : dpi <= 144 ? 396 : 455;
    PumpUntil([&] {
        const Rect r = FrameRect();
        return r.right - r.left == 233 && r.bottom - r.top == height;
    });
    const Rect r = FrameRect();
    EXPECT_EQ(r.right - r.left, 233);
    EXPECT_EQ(r.bottom - r.top, height);
    EXPECT_EQ(w.HintDisplay().GetRect(), wxRect(8, 11, 220, 180));
}

// A window manager may report an estimated frame first and the real one only after the window
// is shown (openbox counts a resize handle that a fixed-size window never gets). The window
// set for the screen's resolution keeps its whole size, frame included, through such a change,
// and when the frame changes back.
TEST_F(WindowSizeTest, KeepsTheAdaptedSizeWhenTheFrameChangesAfterShowing) {
    ASSERT_NE(ExpectedDpi(), 0) << "run through with_display.sh with VW_EXPECTED_DPI set";
    if (ExpectedDpi() == 96)
        GTEST_SKIP() << "at 96 dots per inch the window keeps the skin's client size";

    CBaseTemplateDlg& w = Open();
    std::optional<FrameExtents> real;
    ASSERT_TRUE(
        PumpUntil([&] { return (real = ReadFrameExtents(w.MainWindowHandle())).has_value(); }));
    const Rect before = FrameRect();
    const int clientHeight = w.GetClientSize().GetHeight();

    for (const int extra : {4, 0}) {
        ASSERT_TRUE(PublishFrameExtents(
            w.MainWindowHandle(),
            FrameExtents{(*real)[0], (*real)[1], (*real)[2], (*real)[3] + extra}));
        PumpUntil([&] {
            const Rect r = FrameRect();
            return w.GetClientSize().GetHeight() == clientHeight - extra &&
                   r.right - r.left == before.right - before.left &&
                   r.bottom - r.top == before.bottom - before.top;
        });
        const Rect r = FrameRect();
        EXPECT_EQ(r.right - r.left, before.right - before.left) << "frame " << extra << " taller";
        EXPECT_EQ(r.bottom - r.top, before.bottom - before.top) << "frame " << extra << " taller";
        EXPECT_EQ(w.GetClientSize().GetHeight(), clientHeight - extra);
    }
}

// The tray host's window and how many icons it holds.
size_t TrayIconCount(platform::Desktop& desktop) {
    for (WindowId w : desktop.TopLevelWindows()) {
        if (desktop.ClassName(w).find("rayer") != std::string::npos) {
            return desktop.Children(w).size();
        }
    }
    return 0;
}

TEST_F(TrayTest, MinimiseHidesToTheTrayAndTheTrayMenuCommandsWork) {
    ASSERT_TRUE(PumpUntil([] { return wxTaskBarIcon::IsAvailable(); }, std::chrono::seconds(5)))
        << "no system tray on this display";
    WriteSettings("[GENERAL]\nMinimizeToTray:=1\n");
    CBaseTemplateDlg& w = Open();
    int optionsRuns = 0;
    w.SetOptionsRunner([&](wxWindow*) {
        ++optionsRuns;
        return settings::options::ProgramOptionsResult{};
    });
    const size_t iconsBefore = TrayIconCount(*desktop);

    // Minimised first, hidden behind the icon 100 ms later.
    w.Iconize(true);
    ASSERT_TRUE(PumpUntil([&] { return !w.IsShown(); }, std::chrono::seconds(3)));
    EXPECT_TRUE(w.IsTrayIconShown());
    EXPECT_TRUE(PumpUntil([&] { return TrayIconCount(*desktop) > iconsBefore; }))
        << "the icon is embedded in the tray host";
    EXPECT_FALSE(desktop->IsVisible(w.MainWindowHandle()));

    auto trayCommand = [&](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        w.TrayIcon()->ProcessEvent(event);
    };
    trayCommand(kCmdTrayOptions);
    EXPECT_EQ(optionsRuns, 1);

    trayCommand(kCmdRestore);
    EXPECT_TRUE(w.IsShown());
    EXPECT_FALSE(w.IsTrayIconShown());
    EXPECT_TRUE(PumpUntil([&] { return TrayIconCount(*desktop) == iconsBefore; }));
    EXPECT_TRUE(PumpUntil([&] { return desktop->IsVisible(w.MainWindowHandle()); }));

    // Again, and back with a double click on the icon.
    w.Iconize(true);
    ASSERT_TRUE(PumpUntil([&] { return !w.IsShown(); }, std::chrono::seconds(3)));
    wxTaskBarIconEvent doubleClick(wxEVT_TASKBAR_LEFT_DCLICK, w.TrayIcon());
    w.TrayIcon()->ProcessEvent(doubleClick);
    EXPECT_TRUE(w.IsShown());
    EXPECT_FALSE(w.IsTrayIconShown());

    // Exit from the tray closes the window and removes the icon.
    w.Iconize(true);
    ASSERT_TRUE(PumpUntil([&] { return !w.IsShown(); }, std::chrono::seconds(3)));
    wxWeakRef<CBaseTemplateDlg> alive(&w);
    trayCommand(kCmdExit);
    window = nullptr;
    EXPECT_TRUE(PumpUntil([&] { return !alive; }));
    EXPECT_TRUE(PumpUntil([&] { return TrayIconCount(*desktop) == iconsBefore; }));
}

}  // namespace
}  // namespace vw::app::testing
