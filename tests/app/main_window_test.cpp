// The main window on a real X display: the start-up sequence, the play loop running on the
// window's timers, collapse and expand, Enter on the default button, the tray without a tray
// host, and the window handle that keeps the program's own window from being taken for the
// game's.
#include <wx/taskbar.h>

#include "app/command_ids.h"
#include "controller/timers.h"
#include "desktop/window_chooser.h"
#include "tests/app/main_window_fixture.h"
#include "ui/skin_ids.h"

namespace vw::app::testing {
namespace {

TEST_F(MainWindowTest, StartUpShowsTheCountersAndTheHeartbeatStartsSearching) {
    CBaseTemplateDlg& w = Open();
    EXPECT_EQ(w.StatusText(2), "Spins: 0");
    EXPECT_EQ(w.StatusText(3), "Wins: 0");
    EXPECT_EQ(w.StatusText(4), "Coins: 0");
    // Empty until the first heartbeat has searched, which a slow start may already have seen.
    EXPECT_EQ(w.StatusText(0), game.findCalls == 0 ? "" : "Game Not Found");
    EXPECT_TRUE(w.Timers().IsArmed(controller::kTimerMonitor));
    EXPECT_EQ(w.Timers().Interval(controller::kTimerMonitor), 500);
    EXPECT_TRUE(w.Timers().IsArmed(controller::kTimerElapsedEnable));
    EXPECT_EQ(w.Timers().Interval(controller::kTimerElapsedEnable), 60000);

    // The first heartbeat, half a second later, searches and says what it found.
    ASSERT_TRUE(PumpUntil([&] { return game.findCalls > 0; }, std::chrono::seconds(30)));
    PumpUntil([&] { return w.StatusText(0) == "Game Not Found"; }, std::chrono::seconds(30));
    EXPECT_EQ(w.StatusText(0), "Game Not Found");
    EXPECT_TRUE(w.Timers().IsArmed(controller::kTimerMonitor));  // re-armed by its handler
}

TEST_F(MainWindowTest, LayoutAtNinetySixDotsPerInch) {
    if (desktop->DotsPerInch() != platform::Dpi{96, 96}) {
        GTEST_SKIP() << "the other resolutions have tests of their own";
    }
    CBaseTemplateDlg& w = Open();
    EXPECT_EQ(w.GetClientSize(), wxSize(ui::kSkinWidth, ui::kSkinHeight));
    EXPECT_EQ(w.ShowHintButton().GetRect(), wxRect(7, 234, 105, 33));
    EXPECT_EQ(w.PlayHintButton().GetRect(), wxRect(7, 269, 105, 33));
    EXPECT_EQ(w.AutoPlayButton().GetRect(), wxRect(115, 234, 105, 33));
    EXPECT_EQ(w.CollapseButton().GetRect(), wxRect(115, 269, 105, 33));
    EXPECT_EQ(w.HintDisplay().GetRect(), wxRect(8, 11, 212, 177));
    EXPECT_EQ(w.TickerHost().GetRect(), wxRect(227 - 75, 328 - 17, 71, 14));
    EXPECT_FALSE(w.TickerHost().IsShown());
}

struct StartUpCase {
    const char* settingsText;
    bool soundPlayed;
    bool onTop;
};

TEST_F(MainWindowTest, StartUpSoundAndAlwaysOnTopFollowTheSettingsFile) {
    const StartUpCase cases[] = {
        {"[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=start.wav\n", true, true},
        {"[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=\n", false, true},
        {"[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=start.wav\n", false, true},
        {"[GENERAL]\nAlwaysOnTop:=0\n", false, false},
    };
    for (const StartUpCase& c : cases) {
        SCOPED_TRACE(c.settingsText);
        WriteSettings(c.settingsText);
        sound.played.clear();
        CBaseTemplateDlg& w = Open(/*show=*/false);
        ASSERT_EQ(sound.played.size(), c.soundPlayed ? 1u : 0u);
        if (c.soundPlayed) {
            EXPECT_EQ(sound.played[0], folder / "start.wav");
        }
        EXPECT_EQ(w.HasFlag(wxSTAY_ON_TOP), c.onTop);
        w.Destroy();
        window = nullptr;
        Pump(std::chrono::milliseconds(20));
    }
}

TEST_F(MainWindowTest, CollapseThenExpandRestoresHeightAndButtonPlaces) {
    CBaseTemplateDlg& w = Open();
    const Rect before = FrameRect();
    const wxRect buttons[] = {w.ShowHintButton().GetRect(), w.PlayHintButton().GetRect(),
                              w.AutoPlayButton().GetRect(), w.CollapseButton().GetRect()};

    w.ToggleCollapse();
    PumpUntil(
        [&] { return FrameRect().bottom - FrameRect().top == before.bottom - before.top - 232; });
    const Rect collapsed = FrameRect();
    EXPECT_EQ(collapsed.bottom - collapsed.top, before.bottom - before.top - 232);
    EXPECT_EQ(collapsed.right - collapsed.left, before.right - before.left);
    EXPECT_EQ(collapsed.left, before.left);
    EXPECT_EQ(collapsed.top, before.top);
    EXPECT_EQ(w.AutoPlayButton().GetPosition(), wxPoint(115, 234 - 232));
    EXPECT_FALSE(w.HintDisplay().IsShown());
    EXPECT_FALSE(w.ShowHintButton().IsEnabled());
    EXPECT_FALSE(w.IsExpanded());
    EXPECT_EQ(w.CollapseButton().GetLabel(), "Expand");

    // Auto-play switched on while collapsed: expanding leaves Show Hint disabled.
    model.autoPlayActive = true;
    w.ToggleCollapse();
    PumpUntil([&] { return FrameRect() == before; });
    EXPECT_EQ(FrameRect(), before);
    const wxRect after[] = {w.ShowHintButton().GetRect(), w.PlayHintButton().GetRect(),
                            w.AutoPlayButton().GetRect(), w.CollapseButton().GetRect()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(after[i], buttons[i]) << "button " << i;
    }
    EXPECT_TRUE(w.HintDisplay().IsShown());
    EXPECT_FALSE(w.ShowHintButton().IsEnabled());
    EXPECT_TRUE(w.IsExpanded());
    EXPECT_EQ(w.CollapseButton().GetLabel(), "Collapse");

    // With auto-play off, expanding enables it.
    model.autoPlayActive = false;
    w.ToggleCollapse();
    w.ToggleCollapse();
    EXPECT_TRUE(w.ShowHintButton().IsEnabled());
}

// Show Hint is the window's default button: Enter typed into the window presses it, and does
// nothing while the button is disabled (here: collapsed).
TEST_F(MainWindowTest, EnterPressesShowHint) {
    constexpr uint16_t kVkReturn = 0x0D;
    CBaseTemplateDlg& w = Open();
    int presses = 0;
    w.Bind(
        wxEVT_BUTTON,
        [&](wxCommandEvent& event) {
            event.Skip();
            ++presses;
        },
        ui::kShowHintButtonId);
    ASSERT_TRUE(desktop->BringToFront(w.MainWindowHandle()));
    const auto typeEnter = [&] {
        desktop->SendKey(platform::KeyInput{kVkReturn, false});
        desktop->SendKey(platform::KeyInput{kVkReturn, true});
    };

    typeEnter();
    EXPECT_TRUE(PumpUntil([&] { return presses == 1; }, std::chrono::seconds(30)));

    w.ToggleCollapse();
    ASSERT_FALSE(w.ShowHintButton().IsEnabled());
    typeEnter();
    Pump(std::chrono::milliseconds(300));
    EXPECT_EQ(presses, 1);
}

TEST_F(MainWindowTest, TheProgramsOwnWindowIsNeverChosenAsTheGameWindow) {
    CBaseTemplateDlg& w = Open();
    ASSERT_NE(w.MainWindowHandle(), kNoWindow);
    EXPECT_EQ(handedHandle, w.MainWindowHandle());
    const auto tops = desktop->TopLevelWindows();
    ASSERT_NE(std::find(tops.begin(), tops.end(), w.MainWindowHandle()), tops.end())
        << "the handle is the window the window manager lists";

    // Large enough to count as a candidate, and in front: only the handle keeps it out.
    w.SetSize(640, 520);
    w.Raise();
    PumpUntil([&] {
        const Rect r = FrameRect();
        return r.right - r.left >= 600 &&
               desktop->TopLevelWindows().front() == w.MainWindowHandle();
    });
    desktop::WindowChooser unaware(*desktop, clock);
    ASSERT_EQ(unaware.FindGameWindow(Point{0, 0}), w.MainWindowHandle());
    desktop::WindowChooser chooser(*desktop, clock);
    chooser.SetMainWindowHandle(handedHandle);
    EXPECT_NE(chooser.FindGameWindow(Point{0, 0}), w.MainWindowHandle());
}

TEST_F(MainWindowTest, WithoutATrayHostMinimisingToTheTrayKeepsTheWindow) {
    if (wxTaskBarIcon::IsAvailable()) {
        GTEST_SKIP() << "a system tray is running on this display";
    }
    WriteSettings("[GENERAL]\nMinimizeToTray:=1\n");
    CBaseTemplateDlg& w = Open();
    w.Iconize(true);
    Pump(std::chrono::milliseconds(400));  // past the 100 ms tray-hide timer
    w.HideToTray();
    EXPECT_TRUE(w.IsShown());
    EXPECT_FALSE(w.IsTrayIconShown());
}

}  // namespace
}  // namespace vw::app::testing
