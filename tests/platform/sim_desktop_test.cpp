/*
 * Drives the simulated desktop through its public calls and checks what a user or program would
 * see: pixels, window order, focus, delivered input and the log. The fixture gives each test a 640
 * by 480 desktop on a virtual clock that starts at tick 1000. Tests add windows backed by
 * RecordingSource, send mouse and key records, then compare what the source recorded with what the
 * desktop reports. Window rectangles leave out their right and bottom edges, while capture
 * rectangles include them, and many of the expected numbers depend on that difference.
 */
#include "platform/sim/sim_desktop.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/sim/picture_source.h"
#include "platform/sim/virtual_clock.h"
#include "recording_source.h"

namespace vw::platform::sim {
namespace {

using testing::RecordingSource;
using Kind = MouseInput::Kind;

// The background is not black, so a test can tell bare desktop from the 0 that a capture gives
// outside the screen.
constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kGreen = MakeColour(0, 255, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);
constexpr Colour kBackground = MakeColour(10, 20, 30);

class SimDesktopTest : public ::testing::Test {
  protected:
    // The desktop keeps using this clock for log times, so it is handed over by pointer and shared
    // with the tests.
    SimDesktopTest() : desktop(Size{640, 480}, &clock) { desktop.SetBackground(kBackground); }

    // A top-level window of one colour that records what it receives.
    WindowId Add(const std::string& title, Rect rect, std::shared_ptr<RecordingSource>* source,
                 Colour colour, WindowId parent = kNoWindow) {
        // The window and the test share the source, so a test can read the records after the
        // window has handled input. Tests that look at pixels alone pass nullptr for it.
        auto content = std::make_shared<RecordingSource>(colour);
        if (source != nullptr)
            *source = content;
        // The two flags are visible and not minimised. A new window goes to the front and, when
        // shown, takes the foreground.
        return desktop.AddWindow(
            WindowSpec{title, "TestClass", rect, true, false, parent, content});
    }

    // Capture bounds are inclusive, so equal corners make a picture of exactly one pixel.
    Colour PixelAt(int32_t x, int32_t y) {
        return desktop.CaptureScreen(Rect{x, y, x, y}).At(0, 0);
    }

    // Goes through the same absolute units as real input instead of setting the cursor directly.
    // The point is first made relative to the screen's origin: with the origin at (-640, -100),
    // the point (-450, 60) is sent as pixel 190 of 640 and pixel 160 of 480.
    void MoveTo(Point p) {
        const Rect s = desktop.VirtualScreen();
        desktop.SendMouse(MouseInput{Kind::Move, PixelToAbsolute(p.x - s.left, s.right - s.left),
                                     PixelToAbsolute(p.y - s.top, s.bottom - s.top)});
    }
    // Button records carry no position of their own here; they act where the cursor stands, so the
    // move must come first. One click therefore makes three records.
    void Click(Point p, Kind down = Kind::LeftDown, Kind up = Kind::LeftUp) {
        MoveTo(p);
        desktop.SendMouse(MouseInput{down, 0, 0});
        desktop.SendMouse(MouseInput{up, 0, 0});
    }

    // Must stay above desktop. Members are built in this order and destroyed in reverse, so the
    // clock exists before the desktop takes its address and is still there when the desktop goes.
    VirtualClock clock{1000};
    SimDesktop desktop;
};

TEST_F(SimDesktopTest, FrontWindowsCoverBackOnesInCaptureHitTestAndOrder) {
    const WindowId a = Add("A", Rect{0, 0, 200, 200}, nullptr, kRed);
    const WindowId b = Add("B", Rect{100, 100, 300, 300}, nullptr, kGreen);
    const WindowId c = Add("C", Rect{150, 150, 400, 250}, nullptr, kBlue);

    // Front to back: the window added last comes first.
    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowId>{c, b, a}));
    EXPECT_EQ(desktop.ForegroundWindow(), c);
    struct Case {
        Point at;
        Colour colour;
        WindowId window;
    };
    // The right and bottom edges lie outside a window: C ends at (400, 250), so (399, 249) is its
    // last pixel and (400, 250) is bare desktop. There the hit test answers with the root window,
    // whose id is 1.
    const Case before[] = {{{50, 50}, kRed, a},          {{120, 120}, kGreen, b},
                           {{160, 160}, kBlue, c},       {{399, 249}, kBlue, c},
                           {{400, 250}, kBackground, 1}, {{199, 199}, kBlue, c}};
    for (const Case& k : before) {
        EXPECT_EQ(PixelAt(k.at.x, k.at.y), k.colour) << k.at.x << "," << k.at.y;
        EXPECT_EQ(desktop.WindowAtPoint(k.at), k.window) << k.at.x << "," << k.at.y;
    }

    // Raising the back window puts it in front of the others where they overlap.
    ASSERT_TRUE(desktop.Raise(a));
    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowId>{a, c, b}));
    // A covers up to 199, so it wins at (199, 199), while one pixel further on C shows, still in
    // front of B.
    EXPECT_EQ(PixelAt(199, 199), kRed);
    EXPECT_EQ(PixelAt(200, 200), kBlue);

    // A minimised or hidden window shows nothing and is not hit.
    desktop.SetMinimised(a, true);
    // With A minimised C shows through here, and with C hidden as well B does. The point (50, 50)
    // lay in A alone, so it falls to the root window.
    EXPECT_EQ(PixelAt(199, 199), kBlue);
    desktop.SetVisible(c, false);
    EXPECT_EQ(PixelAt(199, 199), kGreen);
    EXPECT_EQ(desktop.WindowAtPoint(Point{50, 50}), SimDesktop::kRootWindow);
    // Column 640 is the first one off the screen, which gives no window at all, not the root.
    EXPECT_EQ(desktop.WindowAtPoint(Point{640, 10}), kNoWindow);
}

TEST_F(SimDesktopTest, ChildrenDrawInsideTheirParentAndMoveWithIt) {
    const WindowId parent = Add("P", Rect{10, 10, 110, 110}, nullptr, kRed);
    // The child reaches past its parent's right edge; that part is clipped away.
    const WindowId child = Add("", Rect{90, 20, 150, 40}, nullptr, kGreen, parent);
    // Child rectangles are given in screen coordinates, not relative to the parent. A top-level
    // window reports no parent, and children are left out of the top-level list.
    EXPECT_EQ(desktop.Parent(child), parent);
    EXPECT_EQ(desktop.Parent(parent), kNoWindow);
    EXPECT_EQ(desktop.Children(parent), std::vector<WindowId>{child});
    EXPECT_EQ(desktop.TopLevelWindows(), std::vector<WindowId>{parent});
    EXPECT_EQ(PixelAt(95, 25), kGreen);
    // Inside the child's rectangle, which runs to 150, but past the parent's edge at 110.
    EXPECT_EQ(PixelAt(115, 25), kBackground);
    EXPECT_EQ(desktop.WindowAtPoint(Point{95, 25}), child);

    ASSERT_TRUE(desktop.MoveWindow(parent, Point{210, 10}));
    Rect r;
    ASSERT_TRUE(desktop.WindowRect(child, &r));
    // The parent moved 200 to the right, so the child's left edge goes from 90 to 290 and its
    // right edge from 150 to 350. The size is unchanged, although part of the child is clipped.
    EXPECT_EQ(r, (Rect{290, 20, 350, 40}));
    EXPECT_EQ(PixelAt(295, 25), kGreen);
    EXPECT_EQ(PixelAt(95, 25), kBackground);

    // Hiding the parent hides the child; removing it removes the child for good.
    desktop.SetVisible(parent, false);
    EXPECT_FALSE(desktop.IsVisible(child));
    ASSERT_TRUE(desktop.RemoveWindow(parent));
    EXPECT_FALSE(desktop.IsWindow(child));
    EXPECT_FALSE(desktop.IsWindow(parent));
    EXPECT_FALSE(desktop.WindowRect(child, &r));
    // The id of the removed child is not handed to the next window, so a caller still holding it
    // does not end up addressing the new one.
    EXPECT_NE(Add("new", Rect{0, 0, 5, 5}, nullptr, kRed), child);
}

TEST_F(SimDesktopTest, CaptureOutsideTheScreenIsBlackAndInsideIsComposed) {
    // One corner pixel differs, so a picture shifted or flipped in the capture would be noticed.
    Bitmap picture(4, 4, kBlue);
    picture.Set(0, 0, kGreen);
    desktop.AddWindow(WindowSpec{"pic", "X", Rect{0, 0, 10, 10}, true, false, kNoWindow,
                                 std::make_shared<PictureSource>(picture, kRed)});
    // A window reaching past the bottom-right corner of the screen.
    Add("edge", Rect{630, 470, 700, 500}, nullptr, kGreen);

    // Both edges count: 5 - (-2) + 1 = 8 wide and 4 - (-3) + 1 = 8 high. Frame pixel (0, 0) is
    // screen (-2, -3), so the screen's own origin lands at frame (2, 3).
    const Bitmap topLeft = desktop.CaptureScreen(Rect{-2, -3, 5, 4});
    ASSERT_EQ(topLeft.Width(), 8);
    ASSERT_EQ(topLeft.Height(), 8);
    EXPECT_EQ(topLeft.At(0, 0), 0u);
    EXPECT_EQ(topLeft.At(1, 7), 0u);  // x = -1
    EXPECT_EQ(topLeft.At(7, 2), 0u);  // y = -1
    EXPECT_EQ(topLeft.At(2, 3), kGreen);
    EXPECT_EQ(topLeft.At(3, 3), kBlue);
    // Screen (4, 0): inside the window, which is 10 wide, but past the picture, which is 4 wide.
    EXPECT_EQ(topLeft.At(6, 3), kRed);  // beyond the picture: the source's fill

    const Bitmap corner = desktop.CaptureScreen(Rect{635, 475, 644, 484});
    EXPECT_EQ(corner.At(4, 4), kGreen);  // (639, 479), the last pixel of the screen
    EXPECT_EQ(corner.At(5, 4), 0u);
    EXPECT_EQ(corner.At(4, 5), 0u);

    const Bitmap away = desktop.CaptureScreen(Rect{-100, -100, -91, -91});
    EXPECT_EQ(away, Bitmap(10, 10, 0));
    // The right edge lies one before the left, so the inclusive width is 5 to 4, which is 0, and
    // the result is an empty bitmap.
    EXPECT_TRUE(desktop.CaptureScreen(Rect{5, 5, 4, 4}).Empty());
}

// A frame captured into again keeps its storage and shows exactly the region, black wherever
// it leaves the screen, whatever the frame held before.
TEST_F(SimDesktopTest, CaptureIntoReusesTheFrameAndBlackensWhatLeavesTheScreen) {
    Add("all", Rect{0, 0, 640, 480}, nullptr, kGreen);
    Bitmap frame;
    ASSERT_TRUE(desktop.CaptureScreenInto(Rect{0, 0, 99, 99}, &frame));
    ASSERT_EQ(frame, Bitmap(100, 100, kGreen));
    // The address of the first row stands for the buffer. No region below has more pixels than
    // this first 100 by 100 frame, so none should need new storage.
    const uint8_t* storage = frame.Row(0);

    const Rect regions[] = {
        {10, 10, 109, 109},    // inside, the same size
        {-5, -7, 44, 42},      // off the top-left corner, smaller
        {600, 450, 679, 519},  // off the bottom-right corner
        {-300, 0, -201, 99},   // wholly off the screen
        {3, 4, 3, 4},          // one pixel
    };
    for (const Rect& r : regions) {
        SCOPED_TRACE(::testing::Message()
                     << r.left << "," << r.top << " " << r.right << "," << r.bottom);
        ASSERT_TRUE(desktop.CaptureScreenInto(r, &frame));
        EXPECT_EQ(frame.Row(0), storage);
        ASSERT_EQ(frame.Width(), r.InclusiveWidth());
        ASSERT_EQ(frame.Height(), r.InclusiveHeight());
        for (int32_t y = 0; y < frame.Height(); ++y) {
            for (int32_t x = 0; x < frame.Width(); ++x) {
                // Frame pixel (x, y) shows screen pixel (left + x, top + y). Since one green
                // window fills the screen, each pixel must be green on the screen and 0 off it,
                // and nothing may remain from the previous region.
                const int32_t sx = r.left + x, sy = r.top + y;
                const bool onScreen = sx >= 0 && sy >= 0 && sx < 640 && sy < 480;
                ASSERT_EQ(frame.At(x, y), onScreen ? kGreen : 0u) << sx << "," << sy;
            }
        }
    }
    // An empty region is refused and also empties the frame, so the old picture cannot be mistaken
    // for a new one.
    EXPECT_FALSE(desktop.CaptureScreenInto(Rect{5, 5, 4, 4}, &frame));
    EXPECT_TRUE(frame.Empty());
}

TEST_F(SimDesktopTest, AFailedCaptureGivesNoPictureRatherThanABlackOne) {
    Add("all", Rect{0, 0, 640, 480}, nullptr, kGreen);
    Bitmap frame;
    ASSERT_TRUE(desktop.CaptureScreenInto(Rect{0, 0, 99, 99}, &frame));

    // The regions below lie inside, partly outside and wholly outside the screen. The last would
    // normally succeed as all black, so it shows that failure is reported even where no screen
    // pixel is needed.
    desktop.SetCaptureFails(true);
    // Whatever the frame held before, and wherever the region lies.
    for (const Rect& r : {Rect{0, 0, 99, 99}, Rect{-50, -50, 49, 49}, Rect{-300, 0, -201, 99}}) {
        EXPECT_FALSE(desktop.CaptureScreenInto(r, &frame)) << r.left << "," << r.top;
        EXPECT_TRUE(frame.Empty()) << r.left << "," << r.top;
    }
    // This form has no return flag, so an empty bitmap is how it reports the failure.
    EXPECT_TRUE(desktop.CaptureScreen(Rect{0, 0, 9, 9}).Empty());

    desktop.SetCaptureFails(false);
    // The frame emptied by the failed calls can be captured into again.
    ASSERT_TRUE(desktop.CaptureScreenInto(Rect{0, 0, 9, 9}, &frame));
    EXPECT_EQ(frame, Bitmap(10, 10, kGreen));
}

// A second monitor left of the primary one: the screen runs from x = -640 to -1 as well.
TEST_F(SimDesktopTest, AScreenWithANegativeOriginIsCapturedHitAndClickedThroughout) {
    desktop.SetScreenOrigin(Point{-640, -100});
    // The size stays 640 by 480, so the right edge is -640 + 640 = 0 and the bottom is -100 + 480
    // = 380, both just outside the screen.
    EXPECT_EQ(desktop.VirtualScreen(), (Rect{-640, -100, 0, 380}));
    Rect root;
    ASSERT_TRUE(desktop.WindowRect(desktop.RootWindow(), &root));
    EXPECT_EQ(root, desktop.VirtualScreen());

    std::shared_ptr<RecordingSource> content;
    const WindowId w = Add("left", Rect{-600, -90, -400, 110}, &content, kRed);
    EXPECT_EQ(PixelAt(-600, -90), kRed);
    EXPECT_EQ(PixelAt(-401, 109), kRed);
    EXPECT_EQ(PixelAt(-399, 109), kBackground);
    EXPECT_EQ(PixelAt(-641, 0), 0u);  // off the screen
    // The usual origin is off this screen, since the last column is -1.
    EXPECT_EQ(PixelAt(0, 0), 0u);
    EXPECT_EQ(desktop.WindowAtPoint(Point{-500, 0}), w);
    EXPECT_EQ(desktop.WindowAtPoint(Point{-641, 0}), kNoWindow);
    EXPECT_EQ(desktop.WindowAtPoint(Point{0, 0}), kNoWindow);

    // Absolute units span the whole screen: the first and last units are its corners.
    desktop.SendMouse(MouseInput{Kind::Move, 0, 0});
    EXPECT_EQ(desktop.CursorPos(), (Point{-640, -100}));
    desktop.SendMouse(MouseInput{Kind::Move, 65535, 65535});
    // The last unit maps to the last pixel, (-1, 379), and not to the excluded edge at (0, 380).
    EXPECT_EQ(desktop.CursorPos(), (Point{-1, 379}));
    Click(Point{-450, 60});
    EXPECT_EQ(desktop.CursorPos(), (Point{-450, 60}));
    // The source gets window coordinates: -450 - (-600) = 150 across and 60 - (-90) = 150 down.
    EXPECT_EQ(content->clicks, (std::vector<RecordingSource::Click>{{Kind::LeftDown, {150, 150}},
                                                                    {Kind::LeftUp, {150, 150}}}));
    // A cursor set outside the screen is held at the nearest pixel on each axis by itself.
    desktop.SetCursor(Point{-5000, 5000});
    EXPECT_EQ(desktop.CursorPos(), (Point{-640, 379}));
}

TEST_F(SimDesktopTest, ButtonRecordsReachTheWindowUnderTheCursorAtItsOwnPoint) {
    std::shared_ptr<RecordingSource> back, front;
    const WindowId b = Add("back", Rect{0, 0, 300, 300}, &back, kRed);
    const WindowId f = Add("front", Rect{100, 100, 200, 200}, &front, kGreen);

    Click(Point{150, 120});
    EXPECT_EQ(desktop.CursorPos(), (Point{150, 120}));
    // The window starts at (100, 100), so the screen point (150, 120) arrives as (50, 20).
    EXPECT_EQ(front->clicks, (std::vector<RecordingSource::Click>{{Kind::LeftDown, {50, 20}},
                                                                  {Kind::LeftUp, {50, 20}}}));
    EXPECT_TRUE(back->clicks.empty());

    // Clicking the back window activates and raises it, as on a real desktop.
    Click(Point{20, 30});
    EXPECT_EQ(back->clicks.size(), 2u);
    EXPECT_EQ(back->clicks[0].at, (Point{20, 30}));
    EXPECT_EQ(desktop.ForegroundWindow(), b);
    EXPECT_EQ(desktop.TopLevelWindows().front(), b);
    // Still the two records of the first click: the second one landed outside the front window.
    EXPECT_EQ(front->clicks.size(), 2u);
    EXPECT_NE(desktop.ForegroundWindow(), f);

    // Clicking the bare desktop reaches nobody.
    desktop.MoveWindow(b, Point{400, 400});
    Click(Point{20, 30});
    // The hit test would name the root window here, but the log gives kNoWindow, because no window
    // received the click.
    EXPECT_EQ(desktop.Log().back().target, kNoWindow);
    EXPECT_EQ(back->clicks.size(), 2u);
}

TEST_F(SimDesktopTest, ChildWithoutContentPassesClicksToItsParent) {
    std::shared_ptr<RecordingSource> parentSource;
    const WindowId parent = Add("P", Rect{10, 10, 110, 110}, &parentSource, kRed);
    // The null content makes this pane a window that can be hit but has nothing to take the input.
    desktop.AddWindow(WindowSpec{"", "Pane", Rect{20, 20, 60, 60}, true, false, parent, nullptr});
    Click(Point{30, 40});
    ASSERT_EQ(parentSource->clicks.size(), 2u);
    // Measured from the parent's corner at (10, 10), not the pane's at (20, 20). The log names the
    // parent too, as the window that received the click.
    EXPECT_EQ(parentSource->clicks[0].at, (Point{20, 30}));
    EXPECT_EQ(desktop.Log().back().target, parent);
}

TEST_F(SimDesktopTest, MoveRecordsLandOnTheVeryPixelTheyWereComputedFrom) {
    for (const Size size : {Size{640, 480}, Size{1280, 1024}, Size{1920, 1080}, Size{3841, 7}}) {
        SimDesktop d(size);
        int misses = 0;
        // Walks each column and wraps the row with it. Each width here is at least the height, so
        // all rows are visited as well. Misses are counted so that a bad conversion gives one
        // failure per size instead of thousands.
        for (int32_t x = 0; x < size.width; ++x) {
            const int32_t y = x % size.height;
            d.SendMouse(MouseInput{Kind::Move, PixelToAbsolute(x, size.width),
                                   PixelToAbsolute(y, size.height)});
            if (d.CursorPos() != Point{x, y})
                ++misses;
        }
        EXPECT_EQ(misses, 0) << size.width << "x" << size.height;
    }
}

TEST_F(SimDesktopTest, SwappedButtonsDeliverThePhysicalRightButtonAsPrimary) {
    std::shared_ptr<RecordingSource> source;
    Add("w", Rect{0, 0, 100, 100}, &source, kRed);
    desktop.SetButtonsSwapped(true);
    ASSERT_TRUE(desktop.ButtonsSwapped());

    MoveTo(Point{5, 6});
    // Two views differ while the buttons are swapped: key state follows the physical button, so
    // the right one shows as down, while the window is told of a left press.
    desktop.SendMouse(MouseInput{Kind::RightDown, 0, 0});
    EXPECT_TRUE(desktop.IsKeyDown(kVkRightButton));
    EXPECT_FALSE(desktop.IsKeyDown(kVkLeftButton));
    desktop.SendMouse(MouseInput{Kind::RightUp, 0, 0});
    EXPECT_FALSE(desktop.IsKeyDown(kVkRightButton));
    EXPECT_EQ(source->clicks, (std::vector<RecordingSource::Click>{{Kind::LeftDown, {5, 6}},
                                                                   {Kind::LeftUp, {5, 6}}}));
}

TEST_F(SimDesktopTest, KeysGoToTheForegroundWindowAndHeldKeysShowAsDown) {
    std::shared_ptr<RecordingSource> a, b;
    const WindowId wa = Add("a", Rect{0, 0, 100, 100}, &a, kRed);
    Add("b", Rect{200, 0, 300, 100}, &b, kGreen);
    // Window b was added last and holds the foreground, so it has to be given to a before any key
    // is sent.
    ASSERT_TRUE(desktop.SetForeground(wa));

    desktop.SendKey(KeyInput{kVkControl, false});
    EXPECT_TRUE(desktop.IsKeyDown(kVkControl));
    desktop.SendKey(KeyInput{kVk0, false});
    desktop.SendKey(KeyInput{kVk0, true});
    desktop.SendKey(KeyInput{kVkControl, true});
    EXPECT_FALSE(desktop.IsKeyDown(kVkControl));
    ASSERT_EQ(a->keys.size(), 4u);
    // The records arrive in sending order: Control down, 0 down, 0 up, Control up.
    EXPECT_EQ(a->keys[1].virtualKey, kVk0);
    EXPECT_TRUE(a->keys[2].up);
    EXPECT_TRUE(b->keys.empty());

    // A test holds keys and buttons without any record being sent or logged.
    desktop.ClearLog();
    desktop.SetKeyState(kVkLeftButton, true);
    desktop.SetKeyState(kVkControl, true);
    EXPECT_TRUE(desktop.IsKeyDown(kVkLeftButton));
    EXPECT_TRUE(desktop.IsKeyDown(kVkControl));
    EXPECT_FALSE(desktop.IsKeyDown(kVkRightButton));
    EXPECT_TRUE(desktop.Log().empty());
    EXPECT_TRUE(a->clicks.empty());
}

TEST_F(SimDesktopTest, LogKeepsEveryRecordWithTimeCursorAndTarget) {
    std::shared_ptr<RecordingSource> source;
    const WindowId w = Add("w", Rect{0, 0, 100, 100}, &source, kRed);
    MoveTo(Point{10, 10});
    clock.Sleep(50);
    desktop.SendMouse(MouseInput{Kind::LeftDown, 0, 0});
    clock.Sleep(12);
    desktop.SendMouse(MouseInput{Kind::LeftUp, 0, 0});
    desktop.SendKey(KeyInput{kVk0, false});
    desktop.MessageBox("invalid random input", "bad random");

    const auto& log = desktop.Log();
    // An ASSERT, since the lines below index up to entry 4.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].kind, LogEntry::Kind::Mouse);
    EXPECT_EQ(log[0].mouse.kind, Kind::Move);
    EXPECT_EQ(log[0].tick, 1000u);
    // A move is logged but has no receiving window, although the cursor is over w.
    EXPECT_EQ(log[0].target, kNoWindow);
    EXPECT_EQ(log[1].mouse.kind, Kind::LeftDown);
    // The clock began at 1000 and the test slept 50; time in the log moves on just by such sleeps.
    EXPECT_EQ(log[1].tick, 1050u);
    EXPECT_EQ(log[1].cursor, (Point{10, 10}));
    EXPECT_EQ(log[1].target, w);
    EXPECT_EQ(log[2].tick - log[1].tick, 12u);
    EXPECT_EQ(log[3].kind, LogEntry::Kind::Key);
    // Keys are logged against the foreground window, which w became when it was added.
    EXPECT_EQ(log[3].target, w);
    EXPECT_EQ(log[4].kind, LogEntry::Kind::MessageBox);
    EXPECT_EQ(log[4].text, "invalid random input");
    EXPECT_EQ(log[4].caption, "bad random");
}

// A long run keeps the newest records, in order, and never more than the limit.
TEST_F(SimDesktopTest, LogHoldsAtMostItsLimitKeepingTheNewestRecords) {
    EXPECT_EQ(desktop.LogLimit(), SimDesktop::kDefaultLogLimit);
    desktop.SetLogLimit(8);
    for (int32_t i = 0; i < 50; ++i) {
        MoveTo(Point{i, 0});
        ASSERT_LE(desktop.Log().size(), 8u) << "after record " << i;
        ASSERT_FALSE(desktop.Log().empty());
        EXPECT_EQ(desktop.Log().back().cursor, (Point{i, 0}));
        for (size_t k = 1; k < desktop.Log().size(); ++k) {
            // Each move goes one pixel further right, so neighbours that differ by exactly 1 show
            // that no record was lost or reordered inside the kept range.
            EXPECT_EQ(desktop.Log()[k].cursor.x, desktop.Log()[k - 1].cursor.x + 1);
        }
    }

    // A lower limit drops the oldest records at once; 0 keeps none, and input still arrives.
    desktop.SetLogLimit(3);
    ASSERT_EQ(desktop.Log().size(), 3u);
    // The last move went to x = 49, so the three newest records are 47, 48 and 49.
    EXPECT_EQ(desktop.Log().front().cursor, (Point{47, 0}));
    std::shared_ptr<RecordingSource> source;
    Add("w", Rect{0, 0, 100, 100}, &source, kRed);
    desktop.SetLogLimit(0);
    EXPECT_TRUE(desktop.Log().empty());
    Click(Point{20, 30});
    desktop.MessageBox("text", "caption");
    EXPECT_TRUE(desktop.Log().empty());
    EXPECT_EQ(source->clicks.size(), 2u);
    EXPECT_EQ(desktop.CursorPos(), (Point{20, 30}));
}

TEST_F(SimDesktopTest, ForegroundFollowsActivationMinimisingAndRemoval) {
    const WindowId a = Add("a", Rect{0, 0, 100, 100}, nullptr, kRed);
    const WindowId b = Add("b", Rect{50, 0, 150, 100}, nullptr, kGreen);
    // Added last, yet it does not take the foreground, because it is not visible.
    desktop.AddWindow(WindowSpec{"hidden", "H", Rect{0, 0, 9, 9}, false, false, kNoWindow, {}});
    EXPECT_EQ(desktop.ForegroundWindow(), b);

    desktop.SetMinimised(a, true);
    ASSERT_TRUE(desktop.BringToFront(a));  // restores the minimised window and raises it
    EXPECT_FALSE(desktop.IsMinimised(a));
    EXPECT_EQ(desktop.ForegroundWindow(), a);
    // Both windows cover (60, 10), so red shows that a was raised as well as activated.
    EXPECT_EQ(PixelAt(60, 10), kRed);

    desktop.SetActivationRefused(true);
    // A refused activation is reported to the caller and leaves the foreground where it was.
    EXPECT_FALSE(desktop.BringToFront(b));
    EXPECT_EQ(desktop.ForegroundWindow(), a);
    desktop.SetActivationRefused(false);

    // The foreground passes to the front-most shown window when it goes.
    desktop.SetMinimised(a, true);
    EXPECT_EQ(desktop.ForegroundWindow(), b);
    desktop.RemoveWindow(b);
    // What remains is a, minimised, and the window that was never shown; neither can take the
    // foreground.
    EXPECT_EQ(desktop.ForegroundWindow(), kNoWindow);
    EXPECT_FALSE(desktop.BringToFront(b));
}

TEST_F(SimDesktopTest, FindTopLevelMatchesClassAndTitleFrontToBack) {
    const WindowId back = desktop.AddWindow(WindowSpec{"Game", "Browser", {}, true, false, 0, {}});
    const WindowId front = desktop.AddWindow(WindowSpec{"Mail", "Browser", {}, true, false, 0, {}});
    // Both windows have this class, so the one in front is found; a title reaches the one behind
    // it.
    EXPECT_EQ(desktop.FindTopLevel("Browser", ""), front);
    EXPECT_EQ(desktop.FindTopLevel("Browser", "Game"), back);
    EXPECT_EQ(desktop.FindTopLevel("", "Game"), back);
    // The class must match by case.
    EXPECT_EQ(desktop.FindTopLevel("browser", ""), kNoWindow);
}

TEST(VirtualClockTest, SleepAdvancesTicksCalendarAndTellsContentSources) {
    // Starts 16 ticks before the 32-bit counter wraps, with the calendar at 1000 seconds.
    VirtualClock clock(0xFFFFFFF0u, 1'000);
    SimDesktop desktop(Size{100, 100}, &clock);
    auto source = std::make_shared<RecordingSource>(kRed);
    desktop.AddWindow(WindowSpec{"t", "T", Rect{0, 0, 10, 10}, true, false, 0, source});
    // Two windows showing one source: it hears each step once.
    desktop.AddWindow(WindowSpec{"u", "T", Rect{0, 0, 10, 10}, true, false, 0, source});

    const TickCount before = clock.Ticks();
    clock.Sleep(999);
    clock.Advance(32);
    EXPECT_EQ(clock.Ticks(), 1015u);  // wrapped past 2^32
    // Unsigned subtraction stays right across the wrap: 999 + 32 = 1031 ticks, though the later
    // reading is the smaller number. Those 1031 ms also carry the calendar one whole second on.
    EXPECT_EQ(static_cast<TickCount>(clock.Ticks() - before), 1031u);
    EXPECT_EQ(clock.CalendarSeconds(), 1'001);
    // The first step ends at 999 - 16 = 983 and the second at 983 + 32 = 1015. Two entries, not
    // four, show that the shared source is told once per step.
    EXPECT_EQ(source->times, (std::vector<TickCount>{0xFFFFFFF0u + 999u, 1015u}));
}

TEST(VirtualClockTest, ADesktopGoneStopsListening) {
    VirtualClock clock;
    auto source = std::make_shared<RecordingSource>(kRed);
    {
        // The inner block destroys the desktop while the clock lives on. A desktop that stayed
        // registered would be called by the second Sleep after its end; the source, kept alive by
        // the test, must still hold one time.
        SimDesktop desktop(Size{100, 100}, &clock);
        desktop.AddWindow(WindowSpec{"t", "T", Rect{0, 0, 10, 10}, true, false, 0, source});
        clock.Sleep(1);
    }
    clock.Sleep(1);
    EXPECT_EQ(source->times.size(), 1u);
}

}  // namespace
}  // namespace vw::platform::sim
