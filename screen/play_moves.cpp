// PlayMoves: clicking the decision service's answer into the game, one move after another,
// only while it may still be clicked and only on the screen it was made for.
#include "desktop/mouse_input.h"
#include "screen/game_screen.h"

namespace vw::screen {
using engine::kPlayAgainButton;
using engine::kSignatureLength;
using engine::kTargetMove;
using engine::MoveList;

namespace {

desktop::ClickOptions LeftClick(uint32_t waitMs) {
    desktop::ClickOptions o;
    o.button = desktop::MouseButton::Left;
    o.restoreCursor = true;
    o.doubleClick = false;
    o.afterMs = waitMs;
    o.beforeMs = waitMs;
    return o;
}

}  // namespace

bool GameScreen::PlayMoves(const MoveList& moves) {
    // Part of a game that is cut off shows something else where the reader looked, and a click
    // there would land outside the game.
    if (!IsGameWhollyVisible() || IsPrimaryButtonDown())
        return true;
    // The game has not yet shown its answer to the last click: wait for it, or for the time a
    // click may take to show, before clicking on this screen again.
    if (ClickMustWait(lastClick_, reading_, clock_.Ticks()))
        return true;
    bool clicked = false;
    for (const int32_t code : moves) {
        if (!model_.autoPlayActive)
            break;
        if (!settings_.AlwaysPlayAgain && code == kPlayAgainButton && !model_.playHintActive)
            break;
        if (!IsGameInFront())
            break;
        const WindowId w = gameWindow();
        if (code == kTargetMove) {
            const Point t = model_.decisionTarget.Load();
            if (t == Point{-1, -1} || t == Point{0, 0})
                continue;
            const Rect around{t.x - 3, t.y - 3, t.x + 3, t.y + 3};
            // A target is clicked only where targets are read on the screen showing, so a
            // point that belongs to another screen or another place of the game never is.
            if (!TargetWithinScreen(screenType(), Point{originX(), originY()}, around))
                continue;
            if (desktop::PointInWindow(desktop_, w, matcher_.Scale(), around.left, around.top) &&
                desktop::PointInWindow(desktop_, w, matcher_.Scale(), around.right,
                                       around.bottom)) {
                desktop::ClickInRect(desktop_, clock_, random_, w, matcher_.Scale(), around,
                                     LeftClick(250));
                clicked = true;
            }
            continue;
        }
        // Codes that name no probe rectangle have nothing to click.
        if (code < 0 || code >= kSignatureLength)
            continue;
        const Rect& r = probeRect_[static_cast<size_t>(code)];
        if (desktop::PointInWindow(desktop_, w, matcher_.Scale(), r.left, r.top) &&
            desktop::PointInWindow(desktop_, w, matcher_.Scale(), r.right, r.bottom)) {
            desktop::ClickInRect(desktop_, clock_, random_, w, matcher_.Scale(), r, LeftClick(50));
            clicked = true;
        }
    }
    if (clicked)
        lastClick_ = LastClick{true, reading_, clock_.Ticks()};
    return true;
}

}  // namespace vw::screen
