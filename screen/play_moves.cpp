// PlayMoves: clicking the decision service's answer into the game, one move after another,
// only while it may still be clicked and only on the screen it was made for.
#include "desktop/mouse_input.h"
#include "screen/game_screen.h"

namespace vw::screen {
using engine::kDealButton;
using engine::kDrawButton;
using engine::kPlayAgainButton;
using engine::kSignatureLength;
using engine::kTargetMove;
using engine::MoveList;
using engine::PlayRefused;
using engine::PlayResult;
using engine::Refusal;
using engine::ScreenType;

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

bool Inside(Point p, const Rect& r) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

}  // namespace

void GameScreen::NoteReadingForClicks() {
    NoteAnswer(lastClick_, pace_, reading_, clock_.Ticks());
    NotePhase(dealDraw_, reading_);
}

TickCount GameScreen::repeatWaitMs() const {
    return RepeatWaitMs(pace_);
}

PlayResult GameScreen::PlayMoves(const MoveList& moves) {
    // Part of a game that is cut off shows something else where the reader looked, and a click
    // there would land outside the game.
    if (!IsGameWhollyVisible())
        return PlayRefused(Refusal::GameCutOff);
    if (IsPrimaryButtonDown())
        return PlayRefused(Refusal::UserHoldsButton);
    if (moves.empty())
        return engine::kPlayNothingToDo;
    // The game has not yet shown its answer to the last click: wait for it, or for the time a
    // click may take to show, before clicking on this screen again.
    const TickCount waitMs = RepeatWaitMs(pace_);
    if (ClickMustWait(lastClick_, pace_, reading_, clock_.Ticks()))
        return PlayRefused(Refusal::WaitingForGame);
    bool clicked = false;
    Refusal refused = Refusal::None;
    const auto refuse = [&refused](Refusal why) {
        if (refused == Refusal::None)
            refused = why;
    };
    // A deal or draw click the game has already answered is never made again; one it may not
    // have had time to answer waits.
    const auto mayClick = [&](ClickKind kind, int32_t coins) {
        if (kind == ClickKind::Other)
            return true;
        switch (DealDrawRepeat(dealDraw_, kind, coins, reading_.hand, clock_.Ticks(), waitMs)) {
            case RepeatVerdict::Allowed:
                return true;
            case RepeatVerdict::Wait:
                refuse(Refusal::WaitingForGame);
                return false;
            case RepeatVerdict::Answered:
                refuse(Refusal::AlreadyAnswered);
                return false;
        }
        return false;
    };
    const auto noteClick = [&](ClickKind kind, int32_t coins) {
        clicked = true;
        if (kind != ClickKind::Other)
            dealDraw_ = PendingDealDraw{kind, clock_.Ticks(), coins, reading_.hand};
    };
    for (const int32_t code : moves) {
        if (!model_.autoPlayActive) {
            refuse(Refusal::AutoPlayOff);
            break;
        }
        if (!settings_.AlwaysPlayAgain && code == kPlayAgainButton && !model_.playHintActive) {
            refuse(Refusal::PlayAgainNotAllowed);
            break;
        }
        if (!IsGameInFront()) {
            refuse(Refusal::GameNotInFront);
            break;
        }
        const WindowId w = gameWindow();
        if (code == kTargetMove) {
            const Point t = model_.decisionTarget.Load();
            if (t == Point{-1, -1} || t == Point{0, 0})
                continue;
            const Rect around{t.x - 3, t.y - 3, t.x + 3, t.y + 3};
            // A target is clicked only where targets are read on the screen showing, so a
            // point that belongs to another screen or another place of the game never is.
            if (!TargetWithinScreen(screenType(), Point{originX(), originY()}, around)) {
                refuse(Refusal::TargetNotOnScreen);
                continue;
            }
            if (!desktop::PointInWindow(desktop_, w, matcher_.Scale(), around.left, around.top) ||
                !desktop::PointInWindow(desktop_, w, matcher_.Scale(), around.right,
                                        around.bottom)) {
                refuse(Refusal::OutsideWindow);
                continue;
            }
            const ClickKind kind =
                screenType() == ScreenType::Hand && Inside(t, probeRect_[kDrawButton])
                    ? ClickKind::Draw
                    : ClickKind::Other;
            const int32_t coins = kind == ClickKind::Other ? 0 : ReadCoins();
            if (!mayClick(kind, coins))
                continue;
            desktop::ClickInRect(desktop_, clock_, random_, w, matcher_.Scale(), around,
                                 LeftClick(250));
            noteClick(kind, coins);
            continue;
        }
        // Codes that name no probe rectangle have nothing to click.
        if (code < 0 || code >= kSignatureLength)
            continue;
        const Rect& r = probeRect_[static_cast<size_t>(code)];
        if (!desktop::PointInWindow(desktop_, w, matcher_.Scale(), r.left, r.top) ||
            !desktop::PointInWindow(desktop_, w, matcher_.Scale(), r.right, r.bottom)) {
            refuse(Refusal::OutsideWindow);
            continue;
        }
        const ClickKind kind = code == kDealButton ? ClickKind::Deal : ClickKind::Other;
        const int32_t coins = kind == ClickKind::Other ? 0 : ReadCoins();
        if (!mayClick(kind, coins))
            continue;
        desktop::ClickInRect(desktop_, clock_, random_, w, matcher_.Scale(), r, LeftClick(50));
        noteClick(kind, coins);
    }
    if (clicked) {
        lastClick_ = ClickMade(lastClick_, reading_, clock_.Ticks());
        return engine::kPlayClicked;
    }
    if (refused != Refusal::None)
        return PlayRefused(refused);
    return engine::kPlayNothingToDo;
}

}  // namespace vw::screen
