// The Win32 desktop on Wine's virtual desktop (or a real Windows session), using
// vw_test_window_win32 as the other application.
#include "platform/win32/win32_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "test_window_process.h"

namespace vw::platform::win32 {
namespace {

using testing::TestWindowProcess;

constexpr Colour kRed = MakeColour(0xFF, 0, 0), kGreen = MakeColour(0, 0xFF, 0),
                 kBlue = MakeColour(0, 0, 0xFF), kYellow = MakeColour(0xFF, 0xFF, 0),
                 kPurple = MakeColour(0x80, 0x00, 0x80);
const std::vector<std::string> kQuadrants{"FF0000", "00FF00", "0000FF", "FFFF00"};
const std::vector<std::string> kPlainPurple{"800080", "800080", "800080", "800080"};

class Win32DesktopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        desktop = Win32Desktop::Open(&error);
        ASSERT_NE(desktop, nullptr) << error;
    }

    // Starts a test window and waits until it is painted and listed.
    std::unique_ptr<TestWindowProcess> Start(const std::string& title, const std::string& cls,
                                             const std::string& geometry,
                                             const std::vector<std::string>& colours,
                                             TestWindowProcess::Ready* ready) {
        auto process = std::make_unique<TestWindowProcess>(title, cls, geometry, colours);
        EXPECT_TRUE(process->WaitReady(ready)) << title << " did not come up";
        EXPECT_TRUE(TestWindowProcess::WaitUntil([&] {
            const auto top = desktop->TopLevelWindows();
            return std::find(top.begin(), top.end(), ready->id) != top.end();
        }));
        return process;
    }

    Colour PixelAt(int32_t x, int32_t y) {
        return desktop->CaptureScreen(Rect{x, y, x, y}).At(0, 0);
    }
    bool WaitForPixel(Point p, Colour c) {
        return TestWindowProcess::WaitUntil([&] { return PixelAt(p.x, p.y) == c; });
    }

    void MovePointer(Point p) {
        const Rect s = desktop->VirtualScreen();
        desktop->SendMouse(MouseInput{MouseInput::Kind::Move,
                                      PixelToAbsolute(p.x - s.left, s.right - s.left),
                                      PixelToAbsolute(p.y - s.top, s.bottom - s.top)});
    }

    std::unique_ptr<Win32Desktop> desktop;
};

TEST_F(Win32DesktopTest, FindsWindowsFrontToBackAndReadsTitleClassAndFramedRectangle) {
    TestWindowProcess::Ready a, b;
    auto pa = Start("Velloway Test \xC3\x84 one", "VwTestA", "300x200+50+60", kQuadrants, &a);
    auto pb = Start("Velloway Test two", "VwTestB", "300x200+500+500", kPlainPurple, &b);
    ASSERT_TRUE(desktop->BringToFront(b.id));

    const std::vector<WindowId> top = desktop->TopLevelWindows();
    const auto posA = std::find(top.begin(), top.end(), a.id);
    const auto posB = std::find(top.begin(), top.end(), b.id);
    ASSERT_NE(posA, top.end());
    ASSERT_NE(posB, top.end());
    EXPECT_LT(posB, posA);  // the window in front comes first

    EXPECT_EQ(desktop->Title(a.id), "Velloway Test \xC3\x84 one");
    EXPECT_EQ(desktop->ClassName(a.id), "VwTestA");
    EXPECT_EQ(desktop->FindTopLevel("VwTestB", ""), b.id);
    EXPECT_EQ(desktop->FindTopLevel("", "Velloway Test two"), b.id);
    EXPECT_EQ(desktop->FindTopLevel("VwTestA", "Velloway Test two"), kNoWindow);
    EXPECT_TRUE(desktop->IsWindow(a.id));
    EXPECT_TRUE(desktop->IsVisible(a.id));
    EXPECT_FALSE(desktop->IsMinimised(a.id));
    EXPECT_EQ(desktop->Parent(a.id), kNoWindow);
    EXPECT_TRUE(desktop->Children(a.id).empty());

    // The rectangle takes in the frame (Wine's virtual desktop draws a title bar).
    EXPECT_GT(a.frameTop, 0);
    Rect r;
    ASSERT_TRUE(desktop->WindowRect(a.id, &r));
    EXPECT_EQ(r,
              (Rect{static_cast<int32_t>(a.x - a.frameLeft), static_cast<int32_t>(a.y - a.frameTop),
                    static_cast<int32_t>(a.x + a.width + a.frameRight),
                    static_cast<int32_t>(a.y + a.height + a.frameBottom)}));

    // A point in the client area or on its title bar belongs to the window.
    EXPECT_EQ(desktop->WindowAtPoint(Point{a.x + 10, a.y + 10}), a.id);
    EXPECT_EQ(desktop->WindowAtPoint(Point{a.x + 10, static_cast<int32_t>(a.y - a.frameTop / 2)}),
              a.id);
    EXPECT_EQ(desktop->WindowAtPoint(Point{-1, 5}), kNoWindow);

    // A window that is gone, or an id that cannot be one, answers quietly.
    const WindowId gone = a.id;
    pa.reset();
    EXPECT_TRUE(TestWindowProcess::WaitUntil([&] { return !desktop->IsWindow(gone); }));
    EXPECT_EQ(desktop->Title(gone), "");
    EXPECT_EQ(desktop->ClassName(gone), "");
    EXPECT_FALSE(desktop->WindowRect(gone, &r));
    EXPECT_FALSE(desktop->BringToFront(gone));
    EXPECT_FALSE(desktop->IsVisible(gone));
    EXPECT_EQ(desktop->Parent(gone), kNoWindow);
    EXPECT_FALSE(desktop->IsWindow(WindowId{1} << 40));
    EXPECT_FALSE(desktop->IsWindow(kNoWindow));
    EXPECT_FALSE(desktop->BringToFront(desktop->RootWindow()));
}

// The program's own windows are never offered as another application's, so the game is
// never looked for in them; they are still windows to every other question.
TEST_F(Win32DesktopTest, OwnWindowsAreNotListedAmongTheTopLevelWindows) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.lpszClassName = L"VwOwnWindow";
    RegisterClassExW(&wc);
    const HWND own =
        CreateWindowExW(0, L"VwOwnWindow", L"Velloway own", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 700,
                        100, 500, 450, nullptr, nullptr, instance, nullptr);
    ASSERT_NE(own, nullptr);
    const WindowId id = ToWindowId(own);

    EXPECT_TRUE(desktop->IsWindow(id));
    EXPECT_TRUE(desktop->IsVisible(id));
    EXPECT_EQ(desktop->Title(id), "Velloway own");
    const std::vector<WindowId> top = desktop->TopLevelWindows();
    EXPECT_EQ(std::find(top.begin(), top.end(), id), top.end());
    EXPECT_EQ(desktop->FindTopLevel("VwOwnWindow", ""), kNoWindow);
    DestroyWindow(own);
}

TEST_F(Win32DesktopTest, CapturesKnownPixelsOfAnotherProcessesWindow) {
    TestWindowProcess::Ready a;
    auto pa = Start("Velloway capture", "VwTestA", "200x100+40+40", kQuadrants, &a);
    ASSERT_TRUE(desktop->BringToFront(a.id));
    ASSERT_TRUE(WaitForPixel(Point{a.x, a.y}, kRed));

    const Rect client{a.x, a.y, a.x + a.width - 1, a.y + a.height - 1};
    const Bitmap shot = desktop->CaptureScreen(client);
    ASSERT_EQ(shot.Width(), a.width);
    ASSERT_EQ(shot.Height(), a.height);
    EXPECT_EQ(shot.At(0, 0), kRed);
    EXPECT_EQ(shot.At(a.width / 2 - 1, a.height / 2 - 1), kRed);
    EXPECT_EQ(shot.At(a.width / 2, 0), kGreen);
    EXPECT_EQ(shot.At(a.width - 1, 0), kGreen);
    EXPECT_EQ(shot.At(0, a.height - 1), kBlue);
    EXPECT_EQ(shot.At(a.width - 1, a.height - 1), kYellow);
    EXPECT_NE(PixelAt(a.x - 1, a.y - 1), kRed);  // the frame, not the client

    // Every region is the same part of the whole screen, through captures that grow and
    // shrink the kept section.
    const Bitmap screen = desktop->CaptureScreen(Rect{0, 0, 1279, 1023});
    ASSERT_EQ(screen.Width(), 1280);
    const Rect regions[] = {client, Rect{10, 10, 19, 14}, Rect{0, 0, 1279, 1023},
                            Rect{a.x + 3, a.y + 5, a.x + 150, a.y + 60}};
    for (const Rect& region : regions)
        EXPECT_EQ(desktop->CaptureScreen(region), screen.Crop(region)) << region.left;

    // Parts outside the screen are black, the rest is the screen.
    const Bitmap corner = desktop->CaptureScreen(Rect{-5, -7, a.x + 4, a.y + 4});
    ASSERT_EQ(corner.Width(), a.x + 10);
    ASSERT_EQ(corner.Height(), a.y + 12);
    EXPECT_EQ(corner.At(4, 20), 0u);
    EXPECT_EQ(corner.At(20, 6), 0u);
    EXPECT_EQ(corner.At(5 + a.x, 7 + a.y), kRed);
    EXPECT_EQ(corner, screen.Crop(Rect{-5, -7, a.x + 4, a.y + 4}));
    const Bitmap beyond = desktop->CaptureScreen(Rect{1270, 1020, 1289, 1029});
    EXPECT_EQ(beyond.At(10, 0), 0u);
    EXPECT_EQ(beyond.At(0, 4), 0u);
    EXPECT_EQ(beyond, screen.Crop(Rect{1270, 1020, 1289, 1029}));
    EXPECT_EQ(desktop->CaptureScreen(Rect{2000, 0, 2009, 9}), Bitmap(10, 10, 0));
    Bitmap empty(3, 3);
    EXPECT_FALSE(desktop->CaptureScreenInto(Rect{5, 5, 4, 4}, &empty));
    EXPECT_TRUE(empty.Empty());
}

// A capture GDI refuses, here of a window that has gone, is reported as failed with no
// picture; it is never a black picture.
TEST_F(Win32DesktopTest, ACaptureTheSystemRefusesIsAFailureNotABlackPicture) {
    TestWindowProcess::Ready a;
    auto pa = Start("Velloway vanishing", "VwTestA", "200x100+40+40", kQuadrants, &a);
    ASSERT_TRUE(desktop->BringToFront(a.id));
    ASSERT_TRUE(WaitForPixel(Point{a.x, a.y}, kRed));
    Rect outer;
    ASSERT_TRUE(desktop->WindowRect(a.id, &outer));
    // The window's device context starts at its frame: the client's top-left is further in.
    const Point client{a.x - outer.left, a.y - outer.top};
    const Rect corner{client.x, client.y, client.x + 9, client.y + 9};
    desktop->CaptureFromWindow(a.id);
    Bitmap frame;
    ASSERT_TRUE(desktop->CaptureScreenInto(corner, &frame));
    EXPECT_EQ(frame, Bitmap(10, 10, kRed));

    pa.reset();
    ASSERT_TRUE(TestWindowProcess::WaitUntil([&] { return !desktop->IsWindow(a.id); }));
    EXPECT_FALSE(desktop->CaptureScreenInto(corner, &frame));
    EXPECT_TRUE(frame.Empty());
    EXPECT_TRUE(desktop->CaptureScreen(Rect{0, 0, 99, 99}).Empty());

    // The screen reads again.
    desktop->CaptureFromWindow(kNoWindow);
    EXPECT_TRUE(desktop->CaptureScreenInto(Rect{0, 0, 9, 9}, &frame));
    EXPECT_EQ(frame.Width(), 10);
}

// A frame captured into again keeps its storage and holds what a fresh capture of the region
// holds, black off the screen, though it held the whole screen before.
TEST_F(Win32DesktopTest, CaptureIntoReusesTheFrameAndMatchesAFreshCapture) {
    TestWindowProcess::Ready a;
    auto pa = Start("Velloway frame", "VwTestA", "200x100+40+40", kQuadrants, &a);
    ASSERT_TRUE(desktop->BringToFront(a.id));
    ASSERT_TRUE(WaitForPixel(Point{a.x, a.y}, kRed));

    const Rect client{a.x, a.y, a.x + a.width - 1, a.y + a.height - 1};
    const Rect regions[] = {client, Rect{-5, -7, a.x + 4, a.y + 4}, Rect{1270, 1020, 1289, 1029},
                            Rect{2000, 0, 2009, 9}, client};
    Bitmap frame;
    ASSERT_TRUE(desktop->CaptureScreenInto(Rect{0, 0, 1279, 1023}, &frame));
    const uint8_t* storage = frame.Row(0);
    for (const Rect& region : regions) {
        SCOPED_TRACE(::testing::Message() << region.left << "," << region.top);
        ASSERT_TRUE(desktop->CaptureScreenInto(region, &frame));
        EXPECT_EQ(frame.Row(0), storage);
        EXPECT_EQ(frame, desktop->CaptureScreen(region));
    }
    EXPECT_EQ(frame.At(0, 0), kRed);
}

TEST_F(Win32DesktopTest, BringsAWindowToTheFrontAndSeesItMinimised) {
    TestWindowProcess::Ready a, b;
    auto pa = Start("Velloway back", "VwTestA", "300x200+100+100", kQuadrants, &a);
    auto pb = Start("Velloway front", "VwTestB", "300x200+200+150", kPlainPurple, &b);
    ASSERT_TRUE(desktop->BringToFront(b.id));
    // A point of A's bottom-right (yellow) quadrant that B covers.
    const Point overlap{a.x + a.width - 10, a.y + a.height - 10};
    ASSERT_TRUE(overlap.x >= b.x && overlap.y >= b.y);
    ASSERT_TRUE(WaitForPixel(overlap, kPurple));
    EXPECT_EQ(desktop->WindowAtPoint(overlap), b.id);

    ASSERT_TRUE(desktop->BringToFront(a.id));
    EXPECT_EQ(desktop->ForegroundWindow(), a.id);
    const std::vector<WindowId> top = desktop->TopLevelWindows();
    EXPECT_LT(std::find(top.begin(), top.end(), a.id), std::find(top.begin(), top.end(), b.id));
    EXPECT_TRUE(WaitForPixel(overlap, kYellow));
    EXPECT_EQ(desktop->WindowAtPoint(overlap), a.id);

    ShowWindowAsync(ToHwnd(a.id), SW_MINIMIZE);
    ASSERT_TRUE(TestWindowProcess::WaitUntil([&] { return desktop->IsMinimised(a.id); }));
    EXPECT_TRUE(desktop->IsVisible(a.id));
    EXPECT_TRUE(WaitForPixel(overlap, kPurple));

    ASSERT_TRUE(desktop->BringToFront(a.id));
    EXPECT_FALSE(desktop->IsMinimised(a.id));
    EXPECT_TRUE(WaitForPixel(overlap, kYellow));
}

TEST_F(Win32DesktopTest, ClickLandsOnTheVeryPixelAimedAtAndThePointerGoesBack) {
    TestWindowProcess::Ready a;
    auto pa = Start("Velloway click", "VwTestA", "300x200+333+277", kQuadrants, &a);
    ASSERT_TRUE(desktop->BringToFront(a.id));
    const Point rest{900, 800};
    MovePointer(rest);
    ASSERT_EQ(desktop->CursorPos(), rest);

    const Point target{a.x + 37, a.y + 23};
    MovePointer(target);
    EXPECT_EQ(desktop->CursorPos(), target);
    desktop->SendMouse(MouseInput{MouseInput::Kind::LeftDown, 0, 0});
    EXPECT_TRUE(desktop->IsKeyDown(kVkLeftButton));
    desktop->SendMouse(MouseInput{MouseInput::Kind::LeftUp, 0, 0});
    EXPECT_FALSE(desktop->IsKeyDown(kVkLeftButton));
    desktop->SendMouse(MouseInput{MouseInput::Kind::RightDown, 0, 0});
    EXPECT_TRUE(desktop->IsKeyDown(kVkRightButton));
    desktop->SendMouse(MouseInput{MouseInput::Kind::RightUp, 0, 0});
    MovePointer(rest);
    EXPECT_EQ(desktop->CursorPos(), rest);
    EXPECT_TRUE(pa->WaitForLine("press 1 37 23")) << pa->Text();
    EXPECT_TRUE(pa->WaitForLine("release 1 37 23")) << pa->Text();
    EXPECT_TRUE(pa->WaitForLine("press 3 37 23")) << pa->Text();
    EXPECT_TRUE(pa->WaitForLine("release 3 37 23")) << pa->Text();

    // Every pixel of a row and of a column maps back to itself through the absolute units.
    const Size size = desktop->PrimaryScreenSize();
    std::string misses;
    const auto check = [&](Point p) {
        MovePointer(p);
        const Point at = desktop->CursorPos();
        if (at != p)
            misses += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ") at (" +
                      std::to_string(at.x) + "," + std::to_string(at.y) + ")";
    };
    for (int32_t x = 0; x < size.width; x += 7)
        check(Point{x, 500});
    for (int32_t y = 0; y < size.height; y += 5)
        check(Point{640, y});
    check(Point{size.width - 1, size.height - 1});
    EXPECT_EQ(misses, "");
}

TEST_F(Win32DesktopTest, ControlZeroReachesTheForegroundWindow) {
    // The pointer is put where the window will be before it comes up: Wine takes the
    // modifier keys afresh from the X server when the pointer enters one of its windows, and
    // that must not fall between the keys sent below.
    MovePointer(Point{80, 80});
    TestWindowProcess::Ready a;
    auto pa = Start("Velloway keys", "VwTestA", "300x200+60+60", kQuadrants, &a);
    ASSERT_TRUE(desktop->BringToFront(a.id));

    desktop->SendKey(KeyInput{kVkControl, false});
    EXPECT_TRUE(desktop->IsKeyDown(kVkControl));
    desktop->SendKey(KeyInput{kVk0, false});
    desktop->SendKey(KeyInput{kVk0, true});
    desktop->SendKey(KeyInput{kVkControl, true});
    EXPECT_FALSE(desktop->IsKeyDown(kVkControl));
    EXPECT_TRUE(pa->WaitForLine("key 30 1")) << pa->Text();
    EXPECT_TRUE(pa->WaitForLine("keyup 30 1")) << pa->Text();
    EXPECT_TRUE(pa->WaitForLine("keyup 11 0")) << pa->Text();
}

TEST_F(Win32DesktopTest, ScreenFiguresAndSwappedButtons) {
    EXPECT_EQ(desktop->PrimaryScreenSize(), (Size{1280, 1024}));
    // Wine's virtual desktop is one monitor: the virtual screen is the primary one.
    EXPECT_EQ(desktop->VirtualScreen(), (Rect{0, 0, 1280, 1024}));
    EXPECT_EQ(desktop->DotsPerInch(), (Dpi{96, 96}));
    Rect root;
    ASSERT_TRUE(desktop->WindowRect(desktop->RootWindow(), &root));
    EXPECT_EQ(root, (Rect{0, 0, 1280, 1024}));
    EXPECT_EQ(desktop->Parent(desktop->RootWindow()), kNoWindow);

    const BOOL wasSwapped = SwapMouseButton(TRUE);
    EXPECT_TRUE(desktop->ButtonsSwapped());
    SwapMouseButton(FALSE);
    EXPECT_FALSE(desktop->ButtonsSwapped());
    SwapMouseButton(wasSwapped);
}

}  // namespace
}  // namespace vw::platform::win32
