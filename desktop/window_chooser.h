// Chooses the top-level window to watch for the game, keeps it once the game was seen in it,
// and, once per adopted browser window, resets the browser's zoom with Control+0 so that the
// game is drawn at the scale the templates were made for.
#pragma once

#include <utility>
#include <vector>

#include "core/geometry.h"
#include "platform/clock.h"
#include "platform/desktop.h"

namespace vw::desktop {

// How long an adopted window must have been watched before its zoom is reset.
inline constexpr TickCount kZoomResetDelayMs = 3000;

class WindowChooser {
  public:
    WindowChooser(platform::Desktop& desktop, platform::Clock& clock);

    // The window to watch, or kNoWindow. `origin` is the game origin of the last step in
    // window coordinates ((0, 0) = not known). A locked window that is still usable is
    // kept without a search. Otherwise the front-most candidate is taken (never the
    // program's own main window); when the game is known and that candidate is really on
    // top at the origin it becomes the locked window. When the game is known but the
    // candidate is not the locked window, the lock is released and the answer is kNoWindow,
    // so that the caller forgets the origin and the next call starts over.
    WindowId FindGameWindow(Point origin);

    // The bookkeeping after a window was chosen: answers true when the remembered anchor
    // must be dropped (another window, or the window's size changed), arms the zoom reset
    // for a newly adopted window and sends it once the window has been watched for 3 s and
    // is in front (unless keys are off).
    bool AdoptWindow(WindowId gameWindow, const Rect& windowRect);

    // Off, the chooser never sends a key, however long a window has been watched: for a
    // chooser that only looks, such as the diagnosis's. The reset stays armed all the same.
    void SetSendsKeys(bool on) { sendsKeys_ = on; }

    // The program's own main window, never chosen; kNoWindow until the application sets it.
    void SetMainWindowHandle(WindowId w) { mainWindowHandle_ = w; }
    WindowId MainWindowHandle() const { return mainWindowHandle_; }
    // Further windows of the program's own (a window that asks where the game is), never
    // chosen either.
    void SetOtherOwnWindows(std::vector<WindowId> windows) {
        otherOwnWindows_ = std::move(windows);
    }

    WindowId PreferredWindow() const { return preferredWindow_; }
    WindowId LastGameWindow() const { return lastGameWindow_; }
    // A zoom reset is armed and not sent yet.
    bool ActivatePending() const { return activatePending_; }
    TickCount AdoptTick() const { return adoptTick_; }

  private:
    void SendZoomReset();

    platform::Desktop& desktop_;
    platform::Clock& clock_;
    WindowId mainWindowHandle_ = kNoWindow;
    std::vector<WindowId> otherOwnWindows_;
    WindowId preferredWindow_ = kNoWindow;
    WindowId lastGameWindow_ = kNoWindow;
    bool activatePending_ = false;
    TickCount adoptTick_ = 0;
    bool adoptedOnce_ = false;
    bool sendsKeys_ = true;
    Rect previousRect_;
};

}  // namespace vw::desktop
