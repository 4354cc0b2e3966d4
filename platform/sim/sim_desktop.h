// The simulated desktop: an in-memory screen of windows that every test of the logic uses.
//
// Windows have a title, a class name, a rectangle in screen pixels (right and bottom one past
// the last pixel, children in screen coordinates too), visible and minimised state, a parent
// and children, a place in the stacking order, and pixels from a content source. The screen
// is composed from them back to front, so covering windows cover; parts of a capture outside
// the screen are black. Input records move the simulated cursor and reach the content source
// of the window under it (buttons) or of the foreground window (keys), and every record and
// message box is logged for the tests to read. The log is bounded (`SetLogLimit`), so a
// long run keeps only the newest records.
//
// Like the real desktop connection it is used from one thread.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop.h"
#include "platform/sim/content_source.h"
#include "platform/sim/virtual_clock.h"

namespace vw::platform::sim {

struct WindowSpec {
    std::string title;
    std::string className;
    // Screen pixels; right and bottom are one past the last pixel.
    Rect rect;
    bool visible = true;
    bool minimised = false;
    // kNoWindow for a top-level window.
    WindowId parent = kNoWindow;
    // What the window shows; without one the window shows nothing of its own (its parent,
    // or the desktop, shows through) and passes clicks to its nearest ancestor with one.
    std::shared_ptr<ContentSource> content;
};

// One record of the input log.
struct LogEntry {
    enum class Kind : uint8_t { Mouse, Key, MessageBox };
    Kind kind = Kind::Mouse;
    // The clock's tick count when the record arrived (0 without a clock).
    TickCount tick = 0;
    // The cursor after the record.
    Point cursor;
    // The window whose content source received the record; kNoWindow when none did.
    WindowId target = kNoWindow;
    MouseInput mouse;  // Kind::Mouse
    KeyInput key;      // Kind::Key
    std::string text;  // Kind::MessageBox
    std::string caption;
};

class SimDesktop : public Desktop, private TimeListener {
  public:
    static constexpr WindowId kRootWindow = 1;

    // A screen of the given size. With a clock, log entries carry its tick count and the
    // content sources hear every change of its time.
    explicit SimDesktop(Size screen = {1280, 1024}, VirtualClock* clock = nullptr);
    ~SimDesktop() override;
    SimDesktop(const SimDesktop&) = delete;
    SimDesktop& operator=(const SimDesktop&) = delete;

    // --- arranging the desktop (what the user and other programs do) ---------------------
    // Adds a window in front of its siblings. A new visible top-level window becomes the
    // foreground window, as a newly opened window does. kNoWindow when the parent is unknown.
    WindowId AddWindow(WindowSpec spec);
    // Removes a window and all its descendants; their ids are never used again.
    bool RemoveWindow(WindowId w);
    // Moves a window (and its descendants with it) so that its top-left corner is `topLeft`.
    bool MoveWindow(WindowId w, Point topLeft);
    // Changes the size, keeping the top-left corner.
    bool ResizeWindow(WindowId w, Size size);
    bool Raise(WindowId w);  // in front of its siblings
    bool Lower(WindowId w);  // behind its siblings
    // Makes a shown top-level window the foreground window without raising it.
    bool SetForeground(WindowId w);
    bool SetVisible(WindowId w, bool visible);
    bool SetMinimised(WindowId w, bool minimised);
    bool SetTitle(WindowId w, std::string title);
    bool SetContent(WindowId w, std::shared_ptr<ContentSource> content);
    // When set, BringToFront fails the way a window manager that refuses activation does.
    void SetActivationRefused(bool refused) { activationRefused_ = refused; }
    // The colour of the desktop where no window is.
    void SetBackground(Colour colour) { background_ = colour; }
    // Where the screen's top-left pixel lies: negative, as on a Windows desktop with a monitor
    // left of or above the primary one. The screen then spans origin to origin + size, and
    // absolute moves span it too. (0, 0) by default.
    void SetScreenOrigin(Point origin) {
        origin_ = origin;
        SetCursor(cursor_);
    }
    // When set, every capture fails, as it does on a locked screen.
    void SetCaptureFails(bool fails) { captureFails_ = fails; }

    // --- the user's hands -----------------------------------------------------------------
    // Moves the cursor as the user would (not logged); clamped to the screen.
    void SetCursor(Point screen);
    // Holds a key or mouse button (virtual key) down, or lets it go, without delivering it.
    void SetKeyState(uint16_t virtualKey, bool down);
    void SetButtonsSwapped(bool swapped) { buttonsSwapped_ = swapped; }
    void SetDotsPerInch(Dpi dpi) { dpi_ = dpi; }

    // --- what happened ----------------------------------------------------------------------
    // The records, oldest first. When the log is full the older half is dropped, so it never
    // holds more than `LogLimit()` records and always the newest ones.
    const std::vector<LogEntry>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }
    // At most `limit` records are kept; 0 turns the log off. Records held beyond a lower limit
    // are dropped, oldest first.
    void SetLogLimit(size_t limit);
    size_t LogLimit() const { return logLimit_; }
    // Far more than a test reads, small enough that a program running for days stays flat.
    static constexpr size_t kDefaultLogLimit = 65'536;

    // --- Desktop ------------------------------------------------------------------------------
    std::vector<WindowId> TopLevelWindows() override;
    bool IsWindow(WindowId w) override;
    bool IsVisible(WindowId w) override;
    bool IsMinimised(WindowId w) override;
    std::string Title(WindowId w) override;
    std::string ClassName(WindowId w) override;
    bool WindowRect(WindowId w, Rect* out) override;
    WindowId Parent(WindowId w) override;
    std::vector<WindowId> Children(WindowId w) override;
    WindowId RootWindow() override { return kRootWindow; }
    WindowId WindowAtPoint(Point screen) override;
    WindowId ForegroundWindow() override { return foreground_; }
    bool BringToFront(WindowId w) override;
    WindowId FindTopLevel(const std::string& className, const std::string& title) override;
    bool CaptureScreenInto(const Rect& region, Bitmap* frame) override;
    void SendMouse(const MouseInput& input) override;
    void SendKey(const KeyInput& input) override;
    Point CursorPos() override { return cursor_; }
    bool IsKeyDown(uint16_t virtualKey) override;
    bool ButtonsSwapped() override { return buttonsSwapped_; }
    Size PrimaryScreenSize() override { return screen_; }
    Rect VirtualScreen() override {
        return Rect{origin_.x, origin_.y, origin_.x + screen_.width, origin_.y + screen_.height};
    }
    Dpi DotsPerInch() override { return dpi_; }
    void MessageBox(const std::string& text, const std::string& caption) override;

  private:
    struct Node {
        WindowSpec spec;
        std::vector<WindowId> children;  // front to back
    };

    void OnTime(TickCount now) override;

    Node* Find(WindowId w);
    // A window known to exist.
    Node& At(WindowId w);
    // The sibling list a window belongs to (the top-level list for top-level windows).
    std::vector<WindowId>& SiblingsOf(const Node& node);
    WindowId TopLevelOf(WindowId w);
    // Visible and not minimised, itself and every ancestor.
    bool IsShown(WindowId w);
    // The deepest shown window at a point, or kNoWindow.
    WindowId HitTest(Point screen);
    WindowId HitTestIn(WindowId w, Point screen);
    // Picks a new foreground window when the current one can no longer be it.
    void RefreshForeground();
    void Draw(WindowId w, const Rect& clip, const Rect& region, Bitmap& out);
    void Append(LogEntry entry);

    Size screen_;
    Point origin_{0, 0};
    bool captureFails_ = false;
    VirtualClock* clock_;
    std::unordered_map<WindowId, Node> windows_;
    std::vector<WindowId> topLevels_;  // front to back
    WindowId nextId_ = 0x100;
    WindowId foreground_ = kNoWindow;
    Point cursor_;
    std::array<bool, 256> keys_{};
    bool buttonsSwapped_ = false;
    bool activationRefused_ = false;
    Dpi dpi_;
    Colour background_ = MakeColour(0x3A, 0x6E, 0xA5);
    std::vector<LogEntry> log_;
    size_t logLimit_ = kDefaultLogLimit;
};

}  // namespace vw::platform::sim
