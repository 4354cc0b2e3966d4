// The practice table inside Debian's Chromium, seen and driven through the project's X11
// desktop the way the program does it: the window is a candidate with a browser class, the
// page shows the served picture pixel for pixel, a click at a button's place reaches the
// table, and a zoomed page hides the game until the window chooser's Control+0 resets it.
// Run by table_in_chromium.sh, which starts the server and the browser.
#include <httplib.h>

#include <gtest/gtest.h>

#include <memory>

#include "browser_world.h"
#include "cover_window.h"
#include "desktop/mouse_input.h"
#include "desktop/random_source.h"
#include "desktop/window_chooser.h"
#include "desktop/window_rules.h"
#include "image/bmp_reader.h"
#include "page_html.h"
#include "platform/system_clock.h"
#include "platform/x11/x11_desktop.h"
#include "table/layout.h"
#include "table/page.h"

namespace vw::browser_testing {
namespace {

using platform::KeyInput;
namespace layout = table::layout;

class ChromiumTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string error;
        desktop_ = platform::x11::X11Desktop::Open("", &error).release();
        ASSERT_NE(desktop_, nullptr) << error;
        // The page's title becomes the window's once the page has loaded.
        WaitUntil(
            [] {
                for (WindowId w : desktop_->TopLevelWindows())
                    if (desktop_->Title(w).find(table_server::kPageTitle) != std::string::npos)
                        window_ = w;
                return window_ != kNoWindow;
            },
            std::chrono::seconds(30));
    }
    static void TearDownTestSuite() {
        delete desktop_;
        desktop_ = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(desktop_, nullptr);
        ASSERT_NE(window_, kNoWindow) << "no Chromium window shows the practice table";
        ASSERT_TRUE(desktop_->BringToFront(window_));
        logPath_ = Env("VW_TABLE_LOG");
        ASSERT_FALSE(logPath_.empty());
    }

    // The served picture now, as the page fetches it.
    Bitmap ServedPicture() {
        httplib::Client client(Env("VW_TABLE_URL"));
        const httplib::Result res = client.Get("/frame?after=0");
        if (!res || res->status != 200)
            return {};
        const std::string& body = res->body;
        return image::ReadBmp({reinterpret_cast<const uint8_t*>(body.data()), body.size()}).bitmap;
    }

    // Waits until the game shows in the window on the given screen; its origin in window
    // coordinates, or nothing.
    std::optional<FoundGame> WaitForScreen(int32_t screenType) {
        AnchorFinder finder(*desktop_);
        std::optional<FoundGame> found;
        WaitUntil([&] {
            found = finder.Find(CaptureWindow(*desktop_, window_));
            return found && found->screenType == screenType;
        });
        if (found && found->screenType != screenType)
            return std::nullopt;
        return found;
    }

    bool WaitForLog(const std::string& part, size_t count = 1) {
        return WaitUntil([&] { return CountLines(logPath_, part) >= count; });
    }

    void PressWithControl(uint16_t key) {
        desktop_->SendKey(KeyInput{platform::kVkControl, false});
        desktop_->SendKey(KeyInput{key, false});
        desktop_->SendKey(KeyInput{key, true});
        desktop_->SendKey(KeyInput{platform::kVkControl, true});
    }

    // Clicks a place of the game (relative to the screen's origin) with the program's own
    // mouse helper.
    void ClickGame(const FoundGame& game, const Rect& place) {
        platform::SystemClock clock;
        desktop::RandomSource random(7);
        const Rect inWindow{game.origin.x + place.left, game.origin.y + place.top,
                            game.origin.x + place.right, game.origin.y + place.bottom};
        ASSERT_TRUE(desktop::ClickInRect(*desktop_, clock, random, window_, inWindow, {}));
    }

    static platform::x11::X11Desktop* desktop_;
    static WindowId window_;
    std::string logPath_;
};

platform::x11::X11Desktop* ChromiumTest::desktop_ = nullptr;
WindowId ChromiumTest::window_ = kNoWindow;

TEST_F(ChromiumTest, WindowIsACandidateWithABrowserClassAndIsChosenWhenInFront) {
    const std::string cls = desktop_->ClassName(window_);
    EXPECT_TRUE(cls == "Chromium" || cls == "chromium") << cls;
    EXPECT_TRUE(desktop::IsCandidateWindow(*desktop_, window_));
    EXPECT_TRUE(desktop::IsBrowserWindow(*desktop_, window_));

    platform::SystemClock clock;
    desktop::WindowChooser chooser(*desktop_, clock);
    EXPECT_EQ(chooser.FindGameWindow(Point{0, 0}), window_);
}

TEST_F(ChromiumTest, PageShowsTheServedPictureAtItsNaturalSize) {
    AnchorFinder finder(*desktop_);
    std::optional<FoundGame> onScreen, served;
    Bitmap capture, picture;
    // The page may still be drawing the newest picture: compare until both agree.
    const bool same = WaitUntil([&] {
        picture = ServedPicture();
        capture = CaptureWindow(*desktop_, window_);
        served = finder.Find(picture);
        onScreen = finder.Find(capture);
        if (!served || !onScreen || served->screenType != onScreen->screenType)
            return false;
        const Point shift{onScreen->origin.x - served->origin.x,
                          onScreen->origin.y - served->origin.y};
        const Point game = table::PageOptions{}.gamePosition;
        const Rect area{game.x, game.y, game.x + layout::kFrameWidth - 1,
                        game.y + layout::kFrameHeight - 1};
        return capture.Crop({area.left + shift.x, area.top + shift.y, area.right + shift.x,
                             area.bottom + shift.y}) == picture.Crop(area);
    });
    SaveScreenshot(capture, "1-page-at-100-percent");
    ASSERT_TRUE(served.has_value()) << "the served picture shows no game";
    ASSERT_TRUE(onScreen.has_value()) << "the anchor is not found in the Chromium window";
    EXPECT_TRUE(same) << "the game area on screen differs from the served picture";
    // The page sits at the top-left of the browser's content area, below its toolbar.
    const int32_t dx = onScreen->origin.x - served->origin.x;
    const int32_t dy = onScreen->origin.y - served->origin.y;
    EXPECT_GE(dx, 0);
    EXPECT_LT(dx, 20);
    EXPECT_GT(dy, 40);
    EXPECT_LT(dy, 200);
}

TEST_F(ChromiumTest, ClicksAtAButtonsPlaceReachTheTable) {
    std::optional<FoundGame> game = WaitForScreen(1);
    ASSERT_TRUE(game.has_value()) << "the welcome screen is not found";
    ClickGame(*game, layout::kStartButton);
    EXPECT_TRUE(WaitForLog("\"name\":\"start\""));
    game = WaitForScreen(7);
    ASSERT_TRUE(game.has_value()) << "the hand screen did not follow the start button";
    SaveScreenshot(CaptureWindow(*desktop_, window_), "2-hand-screen");

    ClickGame(*game, layout::kDealButton);
    EXPECT_TRUE(WaitForLog("\"event\":\"deal\""));
    EXPECT_EQ(CountLines(logPath_, "\"event\":\"miss\""), 0u);
    SaveScreenshot(CaptureWindow(*desktop_, window_), "3-dealt");
}

TEST_F(ChromiumTest, ZoomedPageHidesTheGameUntilTheChoosersResetInFront) {
    AnchorFinder finder(*desktop_);
    const std::optional<FoundGame> before = finder.Find(CaptureWindow(*desktop_, window_));
    ASSERT_TRUE(before.has_value());

    // Control+plus: the browser scales the page to 110 % and the anchor no longer matches.
    PressWithControl(platform::kVkOemPlus);
    ASSERT_TRUE(WaitForLog("\"percent\":110")) << "the page did not report 110 %";
    EXPECT_TRUE(WaitUntil([&] { return !finder.Find(CaptureWindow(*desktop_, window_)); }));
    SaveScreenshot(CaptureWindow(*desktop_, window_), "4-zoomed-110");

    // The chooser adopts the browser while another window is in front: no reset, even after
    // the 3 s delay.
    platform::SystemClock clock;
    desktop::WindowChooser chooser(*desktop_, clock);
    Rect rect;
    ASSERT_TRUE(desktop_->WindowRect(window_, &rect));
    {
        CoverWindow cover(*desktop_, "Velloway cover", 200, 300, 640, 480);
        ASSERT_TRUE(cover.Shown());
        const TickCount adopted = clock.Ticks();
        chooser.AdoptWindow(window_, rect);
        ASSERT_TRUE(chooser.ActivatePending());
        while (clock.Ticks() - adopted < desktop::kZoomResetDelayMs + 500) {
            chooser.AdoptWindow(window_, rect);
            clock.Sleep(100);
        }
        EXPECT_TRUE(chooser.ActivatePending());
        EXPECT_EQ(CountLines(logPath_, "\"percent\":100"), 0u);
    }

    // In front again: the next step sends Control+0 and the page is back at 100 %.
    ASSERT_TRUE(desktop_->BringToFront(window_));
    chooser.AdoptWindow(window_, rect);
    EXPECT_FALSE(chooser.ActivatePending());
    ASSERT_TRUE(WaitForLog("\"percent\":100")) << "the zoom reset did not reach the page";
    std::optional<FoundGame> after;
    EXPECT_TRUE(WaitUntil([&] {
        after = finder.Find(CaptureWindow(*desktop_, window_));
        return after.has_value();
    }));
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->origin, before->origin);
    SaveScreenshot(CaptureWindow(*desktop_, window_), "5-reset-to-100");

    // The reset is sent once per adoption: zoomed again, further steps leave the page alone.
    PressWithControl(platform::kVkOemPlus);
    ASSERT_TRUE(WaitForLog("\"percent\":110", 2));
    for (int i = 0; i < 10; ++i) {
        chooser.AdoptWindow(window_, rect);
        clock.Sleep(100);
    }
    EXPECT_EQ(CountLines(logPath_, "\"percent\":100"), 1u);
    PressWithControl(platform::kVk0);
    EXPECT_TRUE(WaitForLog("\"percent\":100", 2));
}

}  // namespace
}  // namespace vw::browser_testing
