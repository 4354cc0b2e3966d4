// Main-window tests that need a display of their own (see with_display.sh): the window's size
// and its status texts at the resolution the display was started with, and the tray icon under
// a system tray.
#include <wx/dcmemory.h>
#include <wx/taskbar.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "app/command_ids.h"
#include "app/dpi_layout.h"
#include "tests/app/frame_extents.h"
#include "tests/app/main_window_fixture.h"
#include "ui/skin_ids.h"
#include "ui/wx_convert.h"

namespace vw::app::testing {
namespace {

using WindowSizeTest = MainWindowTest;
using StatusSlotTest = MainWindowTest;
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

// A window manager that will not give the window its adapted size answers each request with a
// size of its own. The window asks a few times for each frame and then leaves it; a new frame
// gets a few requests again.
TEST_F(WindowSizeTest, StopsAskingForASizeTheWindowManagerRefuses) {
    ASSERT_NE(ExpectedDpi(), 0) << "run through with_display.sh with VW_EXPECTED_DPI set";
    if (ExpectedDpi() == 96)
        GTEST_SKIP() << "at 96 dots per inch the window keeps the skin's client size";
    const auto adapted = AdaptedWindowSize(desktop->DotsPerInch(), ui::kSkinWidth, ui::kSkinHeight);
    ASSERT_TRUE(adapted);
    const wxSize wanted(adapted->width, adapted->height);
    const wxSize refused(wanted.GetWidth(), wanted.GetHeight() + 20);

    CBaseTemplateDlg& w = Open();
    std::optional<FrameExtents> real;
    ASSERT_TRUE(
        PumpUntil([&] { return (real = ReadFrameExtents(w.MainWindowHandle())).has_value(); }));
    ASSERT_TRUE(PumpUntil([&] { return w.GetSize() == wanted; }));

    // Every time the window takes the wanted size, the "window manager" puts its own back.
    int granted = 0;
    bool refusing = true;
    wxSize last = w.GetSize();
    w.Bind(wxEVT_SIZE, [&](wxSizeEvent& event) {
        event.Skip();
        const wxSize now = w.GetSize();
        if (refusing && now == wanted && last != wanted) {
            ++granted;
            w.CallAfter([&] { w.SetSize(refused); });
        }
        last = now;
    });
    // The window asks a few times and then stops. (A late answer of the window manager to an
    // earlier request can show the wanted size once more, so a grant is not always a request.)
    const int most = 2 * AdaptedSizeKeeper::kRequestsPerFrame;
    w.SetSize(refused);
    Pump(std::chrono::milliseconds(1500));
    int settled = granted;
    Pump(std::chrono::milliseconds(1000));
    EXPECT_EQ(granted, settled) << "still asking";
    EXPECT_GE(granted, 1) << "the window asks again after the size changed";
    EXPECT_LE(granted, most);
    EXPECT_EQ(w.GetSize(), refused) << "left at the window manager's size";

    // The frame changes: a few requests again, then none.
    const int before = granted;
    ASSERT_TRUE(PublishFrameExtents(
        w.MainWindowHandle(), FrameExtents{(*real)[0], (*real)[1], (*real)[2], (*real)[3] + 4}));
    Pump(std::chrono::milliseconds(1500));
    settled = granted;
    Pump(std::chrono::milliseconds(1000));
    EXPECT_EQ(granted, settled) << "still asking";
    EXPECT_GE(granted, before + 1);
    EXPECT_LE(granted, before + most);

    // Once the window manager gives in, the next frame change brings the adapted size back.
    refusing = false;
    ASSERT_TRUE(PublishFrameExtents(w.MainWindowHandle(), *real));
    EXPECT_TRUE(PumpUntil([&] {
        const Rect r = FrameRect();
        return r.right - r.left == wanted.GetWidth() && r.bottom - r.top == wanted.GetHeight();
    }));
}

// What one slot's text adds to the screen: the pixels where some colour channel differs clearly
// from the same window with every slot empty, their bounding box, and the darkest and lightest
// channel values among them.
struct Ink {
    int pixels = 0;
    wxRect box;
    int darkest = 255;
    int lightest = 0;
};

Ink InkBetween(const wxImage& with, const wxImage& without) {
    Ink ink;
    const unsigned char* a = with.GetData();
    const unsigned char* b = without.GetData();
    for (int y = 0; y < with.GetHeight(); ++y) {
        for (int x = 0; x < with.GetWidth(); ++x, a += 3, b += 3) {
            int difference = 0;
            for (int c = 0; c < 3; ++c) {
                difference = std::max(difference, std::abs(a[c] - b[c]));
            }
            if (difference < 60)
                continue;
            ++ink.pixels;
            ink.box = ink.pixels == 1 ? wxRect(x, y, 1, 1) : ink.box.Union(wxRect(x, y, 1, 1));
            ink.darkest = std::min({ink.darkest, int{a[0]}, int{a[1]}, int{a[2]}});
            ink.lightest = std::max({ink.lightest, int{a[0]}, int{a[1]}, int{a[2]}});
        }
    }
    return ink;
}

// The first and last rows a text covers when drawn unclipped at (0, 0) in the given font.
std::pair<int, int> UnclippedInkRows(const wxFont& font, const wxString& text) {
    wxBitmap bitmap(400, 80, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(text, 0, 0);
    }
    const wxImage image = bitmap.ConvertToImage();
    int first = -1, last = -1;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (image.GetGreen(x, y) < 196) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// Every status text shows whole on the skin, expanded and collapsed: inside its slot, on the
// bottom strip (slots 0 and 1, black) or the statistics panel (slots 2 to 5, white), with its
// ascenders and descenders, whatever room the window manager's frame leaves the client area.
TEST_F(StatusSlotTest, EveryTextIsWholeOnTheSkin) {
    const std::array<std::string, ui::kStatusSlotCount> texts = {
        "Monitoring game...", "00:12:34", "Spins: 1234", "Wins: 567", "Coins: 89", "Spins: 0"};
    CBaseTemplateDlg& w = Open();
    w.Timers().KillAll();  // the heartbeat would write slot 0 meanwhile
    const auto showOnly = [&](unsigned shown) {
        for (unsigned slot = 0; slot < ui::kStatusSlotCount; ++slot) {
            w.SetStatusText(slot, slot == shown ? texts[slot] : "");
        }
        Pump(std::chrono::milliseconds(300));
        const wxPoint o = w.ClientToScreen(wxPoint(0, 0));
        const wxSize size = w.GetClientSize();
        return ui::ToWxImage(desktop->CaptureScreen(
            Rect{o.x, o.y, o.x + size.GetWidth() - 1, o.y + size.GetHeight() - 1}));
    };

    for (const bool collapsed : {false, true}) {
        if (collapsed) {
            const int height = w.GetClientSize().GetHeight();
            w.ToggleCollapse();
            ASSERT_TRUE(PumpUntil([&] { return w.GetClientSize().GetHeight() == height - 232; }));
        }
        const wxRect skin(0, 0, ui::kSkinWidth, ui::kSkinHeight - (collapsed ? 232 : 0));
        const wxImage blank = showOnly(ui::kStatusSlotCount);
        const unsigned slots = collapsed ? 2 : ui::kStatusSlotCount;
        for (unsigned slot = 0; slot < slots; ++slot) {
            SCOPED_TRACE(::testing::Message() << (collapsed ? "collapsed" : "expanded") << ", slot "
                                              << slot << " \"" << texts[slot] << "\"");
            const wxImage shot = showOnly(slot);
            const wxRect rect = ui::ToWxRect(w.TextRects()[slot]);
            EXPECT_TRUE(skin.Contains(rect)) << "the slot lies on the skin";

            const Ink ink = InkBetween(shot, blank);
            ASSERT_GT(ink.pixels, 20);
            EXPECT_TRUE(rect.Contains(ink.box)) << "ink outside the slot";
            // Nothing cut off: the same rows as the text drawn without a slot around it.
            const auto [first, last] = UnclippedInkRows(*w.TextFont(), texts[slot]);
            EXPECT_NEAR(ink.box.GetTop() - rect.GetTop(), first, 1);
            EXPECT_NEAR(ink.box.GetBottom() - rect.GetTop(), last, 1);
            if (slot < 2) {
                EXPECT_LE(ink.darkest, 60) << "black on the bottom strip";
            } else {
                EXPECT_GE(ink.lightest, 200) << "white on the statistics panel";
            }
        }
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
    ASSERT_TRUE(PumpUntil([] { return wxTaskBarIcon::IsAvailable(); }, std::chrono::seconds(30)))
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
    ASSERT_TRUE(PumpUntil([&] { return !w.IsShown(); }, std::chrono::seconds(30)));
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
    ASSERT_TRUE(PumpUntil([&] { return !w.IsShown(); }, std::chrono::seconds(30)));
    wxTaskBarIconEvent doubleClick(wxEVT_TASKBAR_LEFT_DCLICK, w.TrayIcon());
    w.TrayIcon()->ProcessEvent(doubleClick);
    EXPECT_TRUE(w.IsShown());
    EXPECT_FALSE(w.IsTrayIconShown());

    // Exit from the tray closes the window and removes the icon.
    w.Iconize(true);
    ASSERT_TRUE(PumpUntil([&] { return !w.IsShown(); }, std::chrono::seconds(30)));
    wxWeakRef<CBaseTemplateDlg> alive(&w);
    trayCommand(kCmdExit);
    window = nullptr;
    EXPECT_TRUE(PumpUntil([&] { return !alive; }));
    EXPECT_TRUE(PumpUntil([&] { return TrayIconCount(*desktop) == iconsBefore; }));
}

}  // namespace
}  // namespace vw::app::testing
