// The X11 desktop against a real X server with an EWMH window manager (Xvfb + openbox under
// scripts/test), using vw_test_window as the other application.
#include "platform/x11/x11_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "test_window_process.h"

// Xlib last: its macros (None, Bool, RootWindow...) would clash with the code above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/x11/screen_dpi.h"
#undef RootWindow

namespace vw::platform::x11 {
namespace {

using testing::TestWindowProcess;

// The first four stand in the order of kQuadrants: the capture test expects red at the top left of
// the client area, green at the top right, blue at the bottom left and yellow at the bottom right.
// Purple appears in none of them, so one pixel tells which window is on top.
constexpr Colour kRed = MakeColour(0xFF, 0, 0), kGreen = MakeColour(0, 0xFF, 0),
                 kBlue = MakeColour(0, 0, 0xFF), kYellow = MakeColour(0xFF, 0xFF, 0),
                 kPurple = MakeColour(0x80, 0x00, 0x80);
const std::vector<std::string> kQuadrants{"FF0000", "00FF00", "0000FF", "FFFF00"};
// The window takes one colour per quadrant, so a plain window repeats the same one four times.
const std::vector<std::string> kPlainPurple{"800080", "800080", "800080", "800080"};

// Each test works over two connections to the X server. The desktop is the object under test;
// display is a plain Xlib connection through which the test iconifies windows, remaps buttons and
// edits root properties. The server does not order requests between connections, so a change made
// through display needs an XSync before the desktop is asked about it. Windows belong to child
// processes, and their effects arrive in their own time, hence the polling helpers.
class X11DesktopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        desktop = X11Desktop::Open("", &error);
        ASSERT_NE(desktop, nullptr) << error;
        // A null name means the display named by the DISPLAY environment variable.
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when an ASSERT in SetUp failed, so the connection may
        // never have been opened.
        if (display != nullptr)
            XCloseDisplay(display);
    }

    // Starts a test window and waits until it is drawn.
    std::unique_ptr<TestWindowProcess> Start(const std::string& title, const std::string& cls,
                                             const std::string& geometry,
                                             const std::vector<std::string>& colours,
                                             TestWindowProcess::Ready* ready) {
        auto process = std::make_unique<TestWindowProcess>(title, cls, geometry, colours);
        // A function that returns a value cannot use ASSERT, so a failure here is recorded and the
        // test goes on with whatever ready holds.
        EXPECT_TRUE(process->WaitReady(ready)) << title << " did not come up";
        // Wait until the window manager lists it, framed.
        EXPECT_TRUE(TestWindowProcess::WaitUntil([&] {
            const auto top = desktop->TopLevelWindows();
            return std::find(top.begin(), top.end(), ready->id) != top.end();
        }));
        // The caller must keep the result for as long as it needs the window: the destructor ends
        // the child process and removes its log.
        return process;
    }

    // Capture rectangles include their right and bottom edges, so x, y, x, y is a picture of one
    // pixel.
    Colour PixelAt(int32_t x, int32_t y) {
        return desktop->CaptureScreen(Rect{x, y, x, y}).At(0, 0);
    }
    // Stacking changes and repaints reach the screen some time after the request, so a single read
    // could still see the old picture.
    bool WaitForPixel(Point p, Colour c) {
        return TestWindowProcess::WaitUntil([&] { return PixelAt(p.x, p.y) == c; });
    }

    // Goes through the same absolute units as real callers, scaled by the current screen size, so
    // a rounding error in PixelToAbsolute shows up as a wrong cursor position.
    void MovePointer(Point p) {
        const Size s = desktop->PrimaryScreenSize();
        desktop->SendMouse(MouseInput{MouseInput::Kind::Move, PixelToAbsolute(p.x, s.width),
                                      PixelToAbsolute(p.y, s.height)});
    }

    std::unique_ptr<X11Desktop> desktop;
    Display* display = nullptr;
};

TEST_F(X11DesktopTest, FindsWindowsFrontToBackAndReadsTitleClassAndFramedRectangle) {
    TestWindowProcess::Ready a, b;
    auto pa = Start("Velloway Test \xC3\x84 one", "VwTestA", "300x200+50+60", kQuadrants, &a);
    auto pb = Start("Velloway Test two", "VwTestB", "300x200+500+500", kPlainPurple, &b);

    // The list runs from front to back, so the iterator that compares less belongs to the window
    // nearer the front.
    const std::vector<WindowId> top = desktop->TopLevelWindows();
    const auto posA = std::find(top.begin(), top.end(), a.id);
    const auto posB = std::find(top.begin(), top.end(), b.id);
    ASSERT_NE(posA, top.end());
    ASSERT_NE(posB, top.end());
    EXPECT_LT(posB, posA);  // the newer window is in front

    EXPECT_EQ(desktop->Title(a.id), "Velloway Test \xC3\x84 one");
    EXPECT_EQ(desktop->ClassName(a.id), "VwTestA");
    EXPECT_EQ(desktop->FindTopLevel("VwTestB", ""), b.id);
    EXPECT_EQ(desktop->FindTopLevel("", "Velloway Test two"), b.id);
    EXPECT_TRUE(desktop->IsWindow(a.id));
    EXPECT_TRUE(desktop->IsVisible(a.id));
    EXPECT_FALSE(desktop->IsMinimised(a.id));
    EXPECT_EQ(desktop->Parent(a.id), kNoWindow);

    // The rectangle takes in the window manager's frame (openbox draws a title bar).
    EXPECT_GT(a.frameTop, 0);
    Rect r;
    ASSERT_TRUE(desktop->WindowRect(a.id, &r));
    // The right and bottom edges here lie one past the last pixel, unlike those of capture
    // rectangles. With x 50, width 300 and a right frame of 1, the last column is 350 and the
    // expected right edge is 351.
    EXPECT_EQ(r,
              (Rect{static_cast<int32_t>(a.x - a.frameLeft), static_cast<int32_t>(a.y - a.frameTop),
                    static_cast<int32_t>(a.x + a.width + a.frameRight),
                    static_cast<int32_t>(a.y + a.height + a.frameBottom)}));

    // A point in the client area or on its title bar belongs to the client.
    EXPECT_EQ(desktop->WindowAtPoint(Point{a.x + 10, a.y + 10}), a.id);
    // Half the top frame's height above the client area: with a frameTop of 20 this is 10 pixels
    // above the first client row, inside the title bar.
    EXPECT_EQ(desktop->WindowAtPoint(Point{a.x + 10, static_cast<int32_t>(a.y - a.frameTop / 2)}),
              a.id);
    EXPECT_EQ(desktop->WindowAtPoint(Point{-1, 5}), kNoWindow);

    // A window that is gone, or an id that cannot be one, answers quietly.
    const WindowId gone = a.id;
    // This ends the child and waits for its exit, but the server drops the window only when it
    // handles the closed connection, so the next step polls.
    pa.reset();
    EXPECT_TRUE(TestWindowProcess::WaitUntil([&] { return !desktop->IsWindow(gone); }));
    EXPECT_EQ(desktop->Title(gone), "");
    EXPECT_FALSE(desktop->WindowRect(gone, &r));
    EXPECT_FALSE(desktop->BringToFront(gone));
    // X ids fit in 32 bits. Bit 40 lies beyond them, so the value must be refused rather than cut
    // down to some other id.
    EXPECT_FALSE(desktop->IsWindow(WindowId{1} << 40));
}

TEST_F(X11DesktopTest, CapturesKnownPixelsThroughSharedMemoryAndGetImageAlike) {
    TestWindowProcess::Ready a;
    auto pa = Start("Velloway capture", "VwTestA", "200x100+40+40", kQuadrants, &a);
    // A screen capture shows whatever lies on top, so the window must be in front and painted
    // before its colours can be checked.
    ASSERT_TRUE(desktop->BringToFront(a.id));
    ASSERT_TRUE(WaitForPixel(Point{a.x, a.y}, kRed));

    // The last row and column are included, hence the minus one: 200 pixels starting at x 40 end
    // at 239.
    const Rect client{a.x, a.y, a.x + a.width - 1, a.y + a.height - 1};
    const Bitmap shared = desktop->CaptureScreen(client);
    // The answer concerns the latest capture only, so it is read before PixelAt makes another one.
    EXPECT_TRUE(desktop->LastCaptureUsedSharedMemory());
    ASSERT_EQ(shared.Width(), a.width);
    EXPECT_EQ(shared.At(0, 0), kRed);
    EXPECT_EQ(shared.At(a.width - 1, 0), kGreen);
    EXPECT_EQ(shared.At(0, a.height - 1), kBlue);
    EXPECT_EQ(shared.At(a.width - 1, a.height - 1), kYellow);
    EXPECT_NE(PixelAt(a.x - 1, a.y - 1), kRed);  // the frame, not the client

    // Both paths give the same pixels, through captures that shrink and grow the shared image.
    const Rect regions[] = {client, Rect{0, 0, 1279, 1023},         Rect{10, 10, 19, 14},
                            client, Rect{-5, -7, a.x + 4, a.y + 4}, Rect{1270, 1020, 1289, 1029}};
    // The sizes run from the client area up to the full 1280x1024 screen, down to 10x5 and back to
    // the client area. The last two hang over the top-left and bottom-right corners of the screen.
    for (const Rect& region : regions) {
        desktop->ForceGetImage(false);
        const Bitmap viaShm = desktop->CaptureScreen(region);
        desktop->ForceGetImage(true);
        const Bitmap viaGetImage = desktop->CaptureScreen(region);
        // Without this check both pictures could have come by shared memory, and their equality
        // would prove nothing.
        EXPECT_FALSE(desktop->LastCaptureUsedSharedMemory());
        EXPECT_EQ(viaShm, viaGetImage) << region.left << "," << region.top;
    }
    desktop->ForceGetImage(false);

    // Parts outside the screen are black, the rest is the screen.
    const Bitmap corner = desktop->CaptureScreen(Rect{-5, -7, a.x + 4, a.y + 4});
    // Both edges count, so the width is (a.x + 4) - (-5) + 1 = a.x + 10, and the height is (a.y +
    // 4) - (-7) + 1 = a.y + 12.
    ASSERT_EQ(corner.Width(), a.x + 10);
    ASSERT_EQ(corner.Height(), a.y + 12);
    // The picture starts at screen -5, -7, so its column 4 is screen x -1 and its row 6 is screen
    // y -1, both just outside. Screen 0, 0 is at 5, 7 in the picture, which is why the client's
    // corner is found at 5 + a.x, 7 + a.y.
    EXPECT_EQ(corner.At(4, 20), 0u);
    EXPECT_EQ(corner.At(20, 6), 0u);
    EXPECT_EQ(corner.At(5 + a.x, 7 + a.y), kRed);
    const Bitmap far = desktop->CaptureScreen(Rect{1270, 1020, 1289, 1029});
    // Column 10 is screen x 1280 and row 4 is screen y 1024, the first ones past the right and
    // bottom edges.
    EXPECT_EQ(far.At(10, 0), 0u);
    EXPECT_EQ(far.At(0, 4), 0u);
    // A region wholly off the screen still succeeds, with a black picture of the full size. Only a
    // refused capture gives an empty one.
    EXPECT_EQ(desktop->CaptureScreen(Rect{2000, 0, 2009, 9}), Bitmap(10, 10, 0));
}

// A capture the server refuses, here of a window that has gone, is reported as failed with
// no picture, through shared memory and XGetImage alike; it is never a black picture.
TEST_F(X11DesktopTest, ACaptureTheServerRefusesIsAFailureNotABlackPicture) {
    TestWindowProcess::Ready a;
    auto pa = Start("Velloway vanishing", "VwTestA", "200x100+40+40", kQuadrants, &a);
    ASSERT_TRUE(desktop->BringToFront(a.id));
    ASSERT_TRUE(WaitForPixel(Point{a.x, a.y}, kRed));
    // From here on, capture coordinates count from this window's own corner and not from the
    // screen's.
    desktop->CaptureFromWindow(a.id);
    Bitmap frame;
    ASSERT_TRUE(desktop->CaptureScreenInto(Rect{0, 0, 9, 9}, &frame));
    EXPECT_EQ(frame, Bitmap(10, 10, kRed));  // the window's own top-left pixels

    // The desktop still has the dead window as its source, which is what makes the server refuse
    // the captures below.
    pa.reset();
    ASSERT_TRUE(TestWindowProcess::WaitUntil([&] { return !desktop->IsWindow(a.id); }));
    for (const bool getImage : {false, true}) {
        SCOPED_TRACE(getImage ? "XGetImage" : "shared memory");
        desktop->ForceGetImage(getImage);
        // On the first pass frame still holds the red picture from before, so finding it empty
        // shows that a failure clears the old content.
        EXPECT_FALSE(desktop->CaptureScreenInto(Rect{0, 0, 0, 0}, &frame));
        EXPECT_TRUE(frame.Empty());
        EXPECT_TRUE(desktop->CaptureScreen(Rect{0, 0, 99, 99}).Empty());
    }
    desktop->ForceGetImage(false);

    // The root window reads again.
    desktop->CaptureFromWindow(kNoWindow);
    // The same frame is used once more: a failed capture must not leave it unfit for later ones.
    EXPECT_TRUE(desktop->CaptureScreenInto(Rect{0, 0, 9, 9}, &frame));
    EXPECT_EQ(frame.Width(), 10);
}

// A frame captured into again keeps its storage and holds what a fresh capture of the region
// holds, black off the screen, though it held the whole screen before.
TEST_F(X11DesktopTest, CaptureIntoReusesTheFrameAndMatchesAFreshCapture) {
    TestWindowProcess::Ready a;
    auto pa = Start("Velloway frame", "VwTestA", "200x100+40+40", kQuadrants, &a);
    ASSERT_TRUE(desktop->BringToFront(a.id));
    ASSERT_TRUE(WaitForPixel(Point{a.x, a.y}, kRed));

    const Rect client{a.x, a.y, a.x + a.width - 1, a.y + a.height - 1};
    const Rect regions[] = {client, Rect{-5, -7, a.x + 4, a.y + 4}, Rect{1270, 1020, 1289, 1029},
                            Rect{2000, 0, 2009, 9}, client};
    for (const bool getImage : {false, true}) {
        desktop->ForceGetImage(getImage);
        // Each path starts with a frame of its own, so the storage seen by one pass is not carried
        // into the other.
        Bitmap frame;
        // The full screen comes first because it is the largest region in this test, so every
        // later one fits in the storage it sets up.
        ASSERT_TRUE(desktop->CaptureScreenInto(Rect{0, 0, 1279, 1023}, &frame));
        const uint8_t* storage = frame.Row(0);
        for (const Rect& region : regions) {
            SCOPED_TRACE(::testing::Message() << (getImage ? "XGetImage " : "XShm ") << region.left
                                              << "," << region.top);
            ASSERT_TRUE(desktop->CaptureScreenInto(region, &frame));
            // An unchanged address of the first row shows that the smaller capture did not
            // allocate again.
            EXPECT_EQ(frame.Row(0), storage);
            // The fresh bitmap has no earlier content, so pixels left over in frame from the full
            // screen, above all where the region is off the screen, would make the two differ.
            EXPECT_EQ(frame, desktop->CaptureScreen(region));
        }
        // The last region is the client area again, right after one that was entirely black, so
        // red here shows the pixels were written anew.
        EXPECT_EQ(frame.At(0, 0), kRed);
    }
    desktop->ForceGetImage(false);
}

TEST_F(X11DesktopTest, BringsAWindowToTheFrontAndSeesItMinimised) {
    TestWindowProcess::Ready a, b;
    auto pa = Start("Velloway back", "VwTestA", "300x200+100+100", kQuadrants, &a);
    auto pb = Start("Velloway front", "VwTestB", "300x200+200+150", kPlainPurple, &b);
    ASSERT_TRUE(desktop->BringToFront(b.id));
    // A point of A's bottom-right (yellow) quadrant that B covers.
    const Point overlap{a.x + a.width - 10, a.y + a.height - 10};
    // With A at 100, 100 and 300x200 in size, the point is 390, 290. B, at 200, 150 with the same
    // size, reaches far beyond it to the right and below, so only its left and top edges need
    // checking.
    ASSERT_TRUE(overlap.x >= b.x && overlap.y >= b.y);
    ASSERT_TRUE(WaitForPixel(overlap, kPurple));
    EXPECT_EQ(desktop->WindowAtPoint(overlap), b.id);

    ASSERT_TRUE(desktop->BringToFront(a.id));
    EXPECT_EQ(desktop->ForegroundWindow(), a.id);
    EXPECT_EQ(desktop->TopLevelWindows().front(), a.id);
    EXPECT_TRUE(WaitForPixel(overlap, kYellow));
    EXPECT_EQ(desktop->WindowAtPoint(overlap), a.id);

    // This only sends a request to the window manager. XSync makes sure the server has received
    // it, but the window manager acts later, so the state is polled.
    XIconifyWindow(display, a.id, DefaultScreen(display));
    XSync(display, False);
    ASSERT_TRUE(TestWindowProcess::WaitUntil([&] { return desktop->IsMinimised(a.id); }));
    // Minimised and hidden are separate states: an iconified window still counts as visible.
    EXPECT_TRUE(desktop->IsVisible(a.id));
    EXPECT_TRUE(WaitForPixel(overlap, kPurple));

    ASSERT_TRUE(desktop->BringToFront(a.id));
    // Asked once, without polling, so BringToFront must not return before the window is restored.
    EXPECT_FALSE(desktop->IsMinimised(a.id));
    EXPECT_TRUE(WaitForPixel(overlap, kYellow));
}

TEST_F(X11DesktopTest, ClickLandsOnTheVeryPixelAimedAt) {
    TestWindowProcess::Ready a;
    auto pa = Start("Velloway click", "VwTestA", "300x200+333+277", kQuadrants, &a);
    ASSERT_TRUE(desktop->BringToFront(a.id));

    // The offsets inside the client area, 37 and 23, are the numbers the window should write to
    // its log.
    const Point target{a.x + 37, a.y + 23};
    MovePointer(target);
    EXPECT_EQ(desktop->CursorPos(), target);
    // The zeros are not a position: the button acts where the pointer already is, as the logged 37
    // 23 confirms.
    desktop->SendMouse(MouseInput{MouseInput::Kind::LeftDown, 0, 0});
    EXPECT_TRUE(desktop->IsKeyDown(kVkLeftButton));
    desktop->SendMouse(MouseInput{MouseInput::Kind::LeftUp, 0, 0});
    EXPECT_FALSE(desktop->IsKeyDown(kVkLeftButton));
    EXPECT_TRUE(pa->WaitForLine("press 1 37 23"));
    EXPECT_TRUE(pa->WaitForLine("release 1 37 23"));

    // Every pixel of a row maps back to itself through the absolute units.
    const Size size = desktop->PrimaryScreenSize();
    // Misses are counted so that a systematic rounding error gives one failure instead of one for
    // each column.
    int misses = 0;
    // Takes every seventh column, which on a 1280 pixel screen means 183 positions from 0 to 1274.
    for (int32_t x = 0; x < size.width; x += 7) {
        MovePointer(Point{x, 500});
        if (desktop->CursorPos() != Point{x, 500})
            ++misses;
    }
    EXPECT_EQ(misses, 0);
}

TEST_F(X11DesktopTest, ControlZeroReachesTheForegroundWindow) {
    TestWindowProcess::Ready a;
    auto pa = Start("Velloway keys", "VwTestA", "300x200+60+60", kQuadrants, &a);
    ASSERT_TRUE(desktop->BringToFront(a.id));
    MovePointer(Point{a.x + 20, a.y + 20});

    // The second field is true for a release. Control must go down before the 0 and up after it,
    // or the window would see a plain 0.
    desktop->SendKey(KeyInput{kVkControl, false});
    EXPECT_TRUE(desktop->IsKeyDown(kVkControl));
    desktop->SendKey(KeyInput{kVk0, false});
    desktop->SendKey(KeyInput{kVk0, true});
    desktop->SendKey(KeyInput{kVkControl, true});
    EXPECT_FALSE(desktop->IsKeyDown(kVkControl));
    EXPECT_TRUE(pa->WaitForLine("key 0 1"));
    // An X key event carries the modifiers as they were just before it, so the release of Control
    // itself still reports Control as held.
    EXPECT_TRUE(pa->WaitForLine("keyup Control_L 1"));
}

TEST_F(X11DesktopTest, ScreenFiguresAndSwappedButtons) {
    // The test display has to be started with exactly this size and resolution; the regions in the
    // capture tests rely on the same 1280x1024.
    EXPECT_EQ(desktop->PrimaryScreenSize(), (Size{1280, 1024}));
    EXPECT_EQ(desktop->DotsPerInch(), (Dpi{96, 96}));
    Rect root;
    ASSERT_TRUE(desktop->WindowRect(desktop->RootWindow(), &root));
    EXPECT_EQ(root, (Rect{0, 0, 1280, 1024}));

    unsigned char map[256];
    const int n = XGetPointerMapping(display, map, sizeof map);
    // The call returns the number of buttons. At least three are needed because the swap below
    // touches entries 0 and 2.
    ASSERT_GE(n, 3);
    EXPECT_FALSE(desktop->ButtonsSwapped());
    unsigned char swapped[256];
    std::copy(map, map + n, swapped);
    // Entry 0 is the physical left button and entry 2 the right one, so the usual 1, 2, 3 becomes
    // 3, 2, 1.
    std::swap(swapped[0], swapped[2]);
    // The server refuses the change with MappingBusy while an affected button is held down, so the
    // result is checked before going on.
    ASSERT_EQ(XSetPointerMapping(display, swapped, n), MappingSuccess);
    XSync(display, False);
    EXPECT_TRUE(desktop->ButtonsSwapped());
    // The mapping belongs to the server and outlives this test, so it has to be put back for the
    // others.
    XSetPointerMapping(display, map, n);
    XSync(display, False);
    EXPECT_FALSE(desktop->ButtonsSwapped());
}

TEST(XftDpiFromResources, ReadsTheEntryAsTheResourceManagerMatchesIt) {
    struct Case {
        const char* resources;
        // Empty means there is no usable entry, in which case the desktop falls back to the size
        // of the screen.
        std::optional<int> dpi;
    };
    // Finding the entry is not enough, its figure must be usable too: 0.4, which would round to 0,
    // is refused just as 0 is, and so are negative, huge and non-numeric values.
    const Case cases[] = {
        {"Xft.dpi:\t120\n", 120},
        {"Xft.antialias:\t1\nXft.dpi: 96\nXft.hinting: 1\n", 96},
        {"Xft.dpi: 144.5\n", 145},   // rounded
        {"Xft.dpi: 120dpi\n", 120},  // a leading number, as the toolkits read it
        {"Xft*dpi: 110\n", 110},     // loose bindings match
        {"*dpi: 130\n", 130},
        {"Xft.dpi: 96\nXft.dpi: 192\n", 192},  // the last entry wins
        {"xterm*dpi: 200\n", std::nullopt},    // another program's
        {"! Xft.dpi: 120\n", std::nullopt},    // a comment
        {"Xft.dpi:\n", std::nullopt},
        {"Xft.dpi: big\n", std::nullopt},
        {"Xft.dpi: 0\n", std::nullopt},
        {"Xft.dpi: 0.4\n", std::nullopt},
        {"Xft.dpi: -96\n", std::nullopt},
        {"Xft.dpi: 1e9\n", std::nullopt},
        {"Xft.dpi: nan\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XftDpiFromResources(c.resources), c.dpi) << c.resources;
    }
}

// The desktop's text scaling, published as Xft.dpi on the root window, comes before the
// screen's size in millimetres; without a usable entry the screen's size counts, across and
// down on their own.
TEST_F(X11DesktopTest, DotsPerInchFollowXftDpiElseTheScreenSize) {
    const Window root = DefaultRootWindow(display);
    const int screen = DefaultScreen(display);
    // An inch is 25.4 mm: 1280 pixels over 339 mm give 95.9, which rounds to 96.
    const auto perInch = [](int pixels, int mm) {
        return static_cast<int>(std::lround(pixels * 25.4 / mm));
    };
    const Dpi bySize{perInch(DisplayWidth(display, screen), DisplayWidthMM(display, screen)),
                     perInch(DisplayHeight(display, screen), DisplayHeightMM(display, screen))};

    // Whatever the display holds now is put back afterwards.
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts units of 32 bits, so 1 << 20 asks for up to 4 MiB. A property that does
    // not exist is still a Success, with type None.
    ASSERT_EQ(XGetWindowProperty(display, root, XA_RESOURCE_MANAGER, 0, 1 << 20, False, XA_STRING,
                                 &type, &format, &count, &after, &data),
              Success);
    // An absent property is kept apart from an empty one, so that the end of the test can delete
    // it again instead of leaving an empty string.
    const std::optional<std::string> saved =
        type == XA_STRING
            ? std::optional<std::string>(std::string(reinterpret_cast<const char*>(data), count))
            : std::nullopt;
    if (data != nullptr)
        XFree(data);
    // Replaces the whole property, or deletes it when there is no text, so nothing from one case
    // carries over into the next.
    const auto publish = [&](const std::optional<std::string>& text) {
        if (text) {
            XChangeProperty(display, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text->data()),
                            static_cast<int>(text->size()));
        } else {
            XDeleteProperty(display, root, XA_RESOURCE_MANAGER);
        }
        // The desktop reads over its own connection, so the server must have handled the change
        // before it is asked.
        XSync(display, False);
    };

    const std::pair<std::optional<std::string>, Dpi> cases[] = {
        {"Xft.antialias:\t1\nXft.dpi:\t120\n", Dpi{120, 120}},
        {"Xft.dpi:\t192\n", Dpi{192, 192}},  // read afresh: a change shows at once
        {"Xft.dpi:\tnone\n", bySize},
        {"Xft.hinting:\t1\n", bySize},
        {std::nullopt, bySize},
    };
    // The same open desktop answers every case, so a figure remembered from an earlier one would
    // fail here.
    for (const auto& [resources, expected] : cases) {
        publish(resources);
        // EXPECT, not ASSERT: the loop must run to its end so that the saved resources are put
        // back.
        EXPECT_EQ(desktop->DotsPerInch(), expected) << resources.value_or("(no property)");
    }
    publish(saved);
}

TEST_F(X11DesktopTest, AWindowManagerWithoutEwmhIsNamedInTheError) {
    const Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(XGetWindowProperty(display, root, check, 0, 1, False, XA_WINDOW, &type, &format,
                                 &count, &after, &data),
              Success);
    // Guards the read below, which needs one complete window id.
    ASSERT_EQ(count, 1u);
    // Xlib hands out 32-bit property items as C longs, which take 8 bytes each on 64-bit Linux, so
    // the data is read as unsigned long. Writing it back below relies on the same layout.
    const unsigned long wmWindow = *reinterpret_cast<unsigned long*>(data);
    XFree(data);

    // The window manager keeps running; without this property on the root window it merely looks
    // like one that lacks EWMH.
    XDeleteProperty(display, root, check);
    XSync(display, False);
    std::string error;
    // Only the outcome is kept, and it is checked after the property is back: a failed check must
    // not leave the display altered for the other tests.
    const bool opened = X11Desktop::Open("", &error) != nullptr;
    XChangeProperty(display, root, check, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&wmWindow), 1);
    XSync(display, False);

    EXPECT_FALSE(opened);
    EXPECT_NE(error.find("does not support EWMH (_NET_SUPPORTING_WM_CHECK is missing)"),
              std::string::npos)
        << error;
}

}  // namespace
}  // namespace vw::platform::x11
