// The game on a desktop of two monitors side by side: two RandR monitors on one X screen, as
// `xrandr --setmonitor` makes them. Everything Velloway reads and clicks is in root-window
// pixels, which span both monitors; so on the second monitor, and across the boundary
// between the two, the game is found, judged wholly visible (every pixel of it is on a
// monitor) and playable: a click aimed into it lands on the pixel aimed at.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "desktop/game_locator.h"
#include "desktop/game_visibility.h"
#include "desktop/image_matcher.h"
#include "desktop/mouse_input.h"
#include "desktop/program_templates.h"
#include "desktop/random_source.h"
#include "desktop/window_chooser.h"
#include "platform/system_clock.h"
#include "platform/x11/x11_desktop.h"
#include "table/layout.h"
#include "table/painter.h"
#include "table/template_catalogue.h"

// Xlib last: its macros (None, Bool, RootWindow...) would clash with the code above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef RootWindow

namespace vw::desktop {
namespace {

using namespace std::chrono_literals;

// Where the game area lies in the test window, and the window's size.
constexpr int32_t kGameInWindow = 40;
constexpr int32_t kWindowWidth = 880, kWindowHeight = 680;

std::string Output(const std::string& command) {
    std::string out;
    if (std::FILE* p = popen((command + " 2>&1").c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), p) != nullptr)
            out += buffer.data();
        pclose(p);
    }
    return out;
}

// Polls until the condition holds, for at most a minute (only a hung display takes so long).
template <typename F>
bool WaitUntil(F condition) {
    for (const auto until = std::chrono::steady_clock::now() + 60s;
         std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(20ms)) {
        if (condition())
            return true;
    }
    return condition();
}

class TwoMonitors : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The screen's one output goes to the left monitor; the right one has none, as a
        // second monitor of a split screen.
        Output("xrandr --setmonitor VW-LEFT 1280/338x1024/270+0+0 screen");
        Output("xrandr --setmonitor VW-RIGHT 1280/338x1024/270+1280+0 none");
    }

    void SetUp() override {
        const std::string monitors = Output("xrandr --listmonitors");
        ASSERT_NE(monitors.find("Monitors: 2"), std::string::npos) << monitors;
        ASSERT_NE(monitors.find("VW-RIGHT 1280/338x1024/270+1280+0"), std::string::npos)
            << monitors;
        std::string error;
        desktop_ = platform::x11::X11Desktop::Open("", &error);
        ASSERT_NE(desktop_, nullptr) << error;
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr);
    }
    void TearDown() override {
        if (display_ != nullptr) {
            if (window_ != 0)
                XDestroyWindow(display_, window_);
            if (pixmap_ != 0)
                XFreePixmap(display_, pixmap_);
            XCloseDisplay(display_);
        }
    }

    // A window asked for at screen point `at` showing the game's welcome screen,
    // kGameInWindow pixels in; drawn by the server from its background, so it needs no event
    // loop. Waits until it shows and answers where its top-left pixel is: the window manager
    // puts its frame at `at`, so the window lies the frame's border further in.
    Point OpenGameWindow(Point at) {
        const Bitmap game = table::PaintGame(table::SampleView(table::Screen::Welcome, 0));
        const int screen = DefaultScreen(display_);
        const ::Window root = XRootWindow(display_, screen);
        pixmap_ = XCreatePixmap(display_, root, kWindowWidth, kWindowHeight,
                                static_cast<unsigned>(DefaultDepth(display_, screen)));
        XImage* image =
            XGetImage(display_, pixmap_, 0, 0, kWindowWidth, kWindowHeight, AllPlanes, ZPixmap);
        EXPECT_NE(image, nullptr);
        if (image == nullptr)
            return {};
        for (int32_t y = 0; y < kWindowHeight; ++y) {
            for (int32_t x = 0; x < kWindowWidth; ++x) {
                const int32_t gx = x - kGameInWindow, gy = y - kGameInWindow;
                const Colour c = gx >= 0 && gy >= 0 && gx < game.Width() && gy < game.Height()
                                     ? game.At(gx, gy)
                                     : MakeColour(250, 250, 250);
                XPutPixel(image, x, y,
                          (static_cast<unsigned long>(RedOf(c)) << 16) |
                              (static_cast<unsigned long>(GreenOf(c)) << 8) | BlueOf(c));
            }
        }
        GC gc = XCreateGC(display_, pixmap_, 0, nullptr);
        XPutImage(display_, pixmap_, gc, image, 0, 0, 0, 0, kWindowWidth, kWindowHeight);
        XFreeGC(display_, gc);
        XDestroyImage(image);

        XSetWindowAttributes attributes{};
        attributes.background_pixmap = pixmap_;
        attributes.event_mask = ButtonPressMask;
        window_ = XCreateWindow(display_, root, at.x, at.y, kWindowWidth, kWindowHeight, 0,
                                CopyFromParent, InputOutput, CopyFromParent,
                                CWBackPixmap | CWEventMask, &attributes);
        XStoreName(display_, window_, "Payday Poker - Monitors");
        XClassHint hint{const_cast<char*>("monitors"), const_cast<char*>("VwMonitors")};
        XSetClassHint(display_, window_, &hint);
        XSizeHints size{};
        size.flags = USPosition | PPosition;
        size.x = at.x;
        size.y = at.y;
        XSetWMNormalHints(display_, window_, &size);
        XMapWindow(display_, window_);
        XFlush(display_);
        // Framed by the window manager and placed where asked, within the frame's border.
        EXPECT_TRUE(WaitUntil([&] {
            const ::Window id = window_;
            for (const WindowId w : desktop_->TopLevelWindows()) {
                if (w == id || ClientOf(w) == id)
                    return true;
            }
            return false;
        }));
        Point placed;
        EXPECT_TRUE(WaitUntil([&] {
            placed = ClientOrigin();
            return placed.x >= at.x && placed.x <= at.x + 20 && placed.y >= at.y &&
                   placed.y <= at.y + 60;
        })) << "the window is at "
            << placed.x << ", " << placed.y;
        // Drawn: the game's corner pixel shows on the screen.
        const Point corner{placed.x + kGameInWindow, placed.y + kGameInWindow};
        EXPECT_TRUE(WaitUntil([&] {
            return desktop_->CaptureScreen({corner.x, corner.y, corner.x, corner.y}).At(0, 0) ==
                   game.At(0, 0);
        }));
        return placed;
    }

    ::Window ClientOf(WindowId w) {
        ::Window rootReturn = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        ::Window found = 0;
        if (XQueryTree(display_, static_cast<::Window>(w), &rootReturn, &parent, &children,
                       &count) != 0) {
            for (unsigned i = 0; i < count; ++i)
                found = children[i] == window_ ? children[i] : found;
            if (children != nullptr)
                XFree(children);
        }
        return found;
    }

    // The test window's top-left pixel on the screen.
    Point ClientOrigin() {
        int x = 0, y = 0;
        ::Window child = 0;
        XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        return {x, y};
    }

    // The next button press in the test window, in its coordinates.
    bool NextPress(Point* at) {
        XEvent event{};
        const bool pressed = WaitUntil(
            [&] { return XCheckWindowEvent(display_, window_, ButtonPressMask, &event) != 0; });
        if (pressed)
            *at = {event.xbutton.x, event.xbutton.y};
        return pressed;
    }

    std::unique_ptr<platform::x11::X11Desktop> desktop_;
    Display* display_ = nullptr;
    ::Window window_ = 0;
    Pixmap pixmap_ = 0;
};

TEST_F(TwoMonitors, TheGameIsFoundVisibleAndClickedOnTheSecondMonitorAndAcrossTheBoundary) {
    const struct {
        const char* what;
        Point frameAt;  // where the window's frame is asked for
        bool across;    // the game area lies across the boundary at x = 1280
    } cases[] = {
        {"on the second monitor", {1500, 120}, false},
        {"across the boundary", {900, 200}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Point at = OpenGameWindow(c.frameAt);
        if (HasFailure())
            return;
        const int32_t gameLeft = at.x + kGameInWindow, gameRight = gameLeft + kGameAreaWidth - 1;
        ASSERT_EQ(gameLeft < 1280 && gameRight >= 1280, c.across) << gameLeft << " " << gameRight;
        ASSERT_TRUE(c.across || gameLeft >= 1280) << gameLeft;

        platform::SystemClock clock;
        ProgramTemplateSource templates("");
        ImageMatcher matcher(*desktop_, templates);
        WindowChooser chooser(*desktop_, clock);
        chooser.SetSendsKeys(false);
        GameLocator locator(*desktop_, chooser, matcher);
        bool located = false;
        for (int i = 0; i < 12 && !located; ++i)
            located = locator.Step().located;
        ASSERT_TRUE(located);
        const GameArea& area = locator.Area();
        EXPECT_EQ(area.screenType, engine::ScreenType::Welcome);
        Rect windowRect;
        ASSERT_TRUE(desktop_->WindowRect(area.gameWindow, &windowRect));
        // The origin on the screen is where the picture puts it.
        const Point origin = table::layout::OriginInFrame(table::Screen::Welcome);
        EXPECT_EQ(windowRect.left + area.originX, at.x + kGameInWindow + origin.x);
        EXPECT_EQ(windowRect.top + area.originY, at.y + kGameInWindow + origin.y);
        EXPECT_FALSE(CutOfLocatedGame(*desktop_, area.gameWindow, area.screenType,
                                      {area.originX, area.originY}, locator.Scale())
                         .Any());

        // A click into the game's right part, which lies on the second monitor in both cases.
        const Rect game = GameAreaAround(area.screenType, {area.originX, area.originY});
        const Rect target{game.left + 700, game.top + 300, game.left + 706, game.top + 306};
        RandomSource random(3);
        ClickOptions options;
        ASSERT_TRUE(ClickInRect(*desktop_, clock, random, area.gameWindow, target, options));
        Point press;
        ASSERT_TRUE(NextPress(&press));
        const Point inWindow{press.x + at.x - windowRect.left, press.y + at.y - windowRect.top};
        EXPECT_GE(inWindow.x, target.left);
        EXPECT_LE(inWindow.x, target.right);
        EXPECT_GE(inWindow.y, target.top);
        EXPECT_LE(inWindow.y, target.bottom);
        EXPECT_GE(at.x + press.x, 1280);

        XDestroyWindow(display_, window_);
        XFreePixmap(display_, pixmap_);
        window_ = 0;
        pixmap_ = 0;
        XSync(display_, False);
    }
}

}  // namespace
}  // namespace vw::desktop
