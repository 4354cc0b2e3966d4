// The timer side of the play controller: start-up, the dispatcher and one handler per timer.
#include "controller/play_controller.h"
#include "controller/status_texts.h"
#include "core/geometry.h"

namespace vw::controller {
using engine::GameModel;
using engine::kTargetMove;
using engine::MoveList;

namespace {

// How far the cursor may wander while the button is held and still count as held still.
constexpr float kHoldStillPixels = 15.0f;
// How long the button must be held still to stop auto-play.
constexpr TickCount kHoldToStopMs = 3000;

}  // namespace

PlayController::PlayController(GameModel& model, settings::Settings& settings,
                               ControllerState& state, const ControllerPorts& ports)
    : model_(model), settings_(settings), state_(state), ports_(ports) {}

void PlayController::Start() {
    state_.elapsedTimeShown = false;
    state_.stepReady = true;
    const PlayCounters& c = state_.counters;
    ports_.status.SetStatusText(kSlotSpins, SpinsText(c.spinCount));
    ports_.status.SetStatusText(kSlotWins, WinsText(c.winCount));
    ports_.status.SetStatusText(kSlotCoins, CoinsText(c.coinTotal));
    ports_.timers.SetTimer(kTimerMonitor, kMonitorMs, TimerKind::OneShot);
    ports_.timers.SetTimer(kTimerElapsedEnable, kElapsedEnableMs, TimerKind::OneShot);
}

void PlayController::ArmTrayHide() {
    ports_.timers.SetTimer(kTimerTrayHide, kTrayHideMs, TimerKind::OneShot);
}

void PlayController::OnTimer(int id) {
    switch (id) {
        case kTimerTrayHide:
            OnTrayHideTimer();
            break;
        case kTimerMonitor:
            OnMonitorTimer();
            break;
        case kTimerAutoPlay:
            OnAutoPlayTimer();
            break;
        case kTimerPlayLimit:
            OnPlayLimitTimer();
            break;
        case kTimerElapsed:
            OnElapsedTimer();
            break;
        case kTimerElapsedEnable:
            OnElapsedEnableTimer();
            break;
        case kTimerKeepInFront:
            OnKeepInFrontTimer();
            break;
        case kTimerHintResult:
            OnHintResultTimer();
            break;
        case kTimerPlayResult:
            OnPlayResultTimer();
            break;
        default:
            break;
    }
}

void PlayController::SetState(std::string_view text) {
    ports_.status.SetStatusText(kSlotState, std::string(text));
}

bool PlayController::SaysGameCutOff() {
    GamePort& game = ports_.game;
    if (!game.HasGameArea() || game.IsGameWhollyVisible()) {
        return false;
    }
    SetState(NotWhollyVisibleText(ports_.clock.Ticks()));
    return true;
}

void PlayController::ArmNextTick() {
    ports_.timers.SetTimer(kTimerAutoPlay, AutoPlayTickMs(settings_.PlaySpeed), TimerKind::OneShot);
}

void PlayController::OnTrayHideTimer() {
    ports_.timers.KillTimer(kTimerTrayHide);
    ports_.status.HideToTray();
}

// The heartbeat runs all the time. It leaves everything alone while the bug-report window is
// open, so that window is not disturbed by focus changes or clicks.
void PlayController::OnMonitorTimer() {
    GamePort& game = ports_.game;
    ports_.timers.KillTimer(kTimerMonitor);
    if (!ports_.windows.IsBugReportWindowOpen()) {
        if (game.HasGameArea() || game.FindGame()) {
            MonitorStep();
        } else if (!game.HasWindow()) {
            SetState(kTextGameNotFound);
        } else if (!game.HasGameArea()) {
            SetState(game.IsActivatePending() ? kTextSearchingAreaPending : kTextSearchingArea);
        }
    }
    ports_.timers.SetTimer(kTimerMonitor, kMonitorMs, TimerKind::OneShot);
}

void PlayController::OnAutoPlayTimer() {
    ports_.timers.KillTimer(kTimerAutoPlay);
    if (state_.stepReady) {
        PlayStep();
    }
    if (!ports_.game.HasWindow() && model_.autoPlayActive) {
        ToggleAutoPlay();
    }
    if (!state_.activityTickTaken) {
        state_.activityTickTaken = true;
        state_.lastActivityTick = ports_.clock.Ticks();
    }
    WatchHoldToStop();
    if (model_.autoPlayActive) {
        ArmNextTick();
    }
}

// A user who holds the primary button still for three seconds, anywhere but on the AutoPlay
// button, stops auto-play. The button is sampled at the ticks only; a release seen at a tick
// starts the three seconds again. The program's own clicks end within one tick.
void PlayController::WatchHoldToStop() {
    WindowSystem& windows = ports_.windows;
    platform::Clock& clock = ports_.clock;
    if (!windows.IsPrimaryButtonDown() || !model_.autoPlayActive) {
        state_.lastActivityTick = clock.Ticks();
        return;
    }
    const Point cursor = windows.CursorPos();
    if (PointDistance(state_.lastCursorPos.x, state_.lastCursorPos.y, cursor.x, cursor.y) >
        kHoldStillPixels) {
        state_.lastCursorPos = cursor;
        state_.lastActivityTick = clock.Ticks();
    }
    if (static_cast<TickCount>(clock.Ticks() - state_.lastActivityTick) >= kHoldToStopMs &&
        !windows.IsCursorOnAutoPlayButton()) {
        ToggleAutoPlay();
    }
}

// The limit does not stop auto-play in the middle of a game: the play step stops it at the
// next end-of-game marker. The setting changes in memory only.
void PlayController::OnPlayLimitTimer() {
    ports_.timers.KillTimer(kTimerPlayLimit);
    settings_.AlwaysPlayAgain = false;
}

void PlayController::OnElapsedTimer() {
    if (!state_.elapsedTimeShown) {
        return;
    }
    const int64_t span = ports_.clock.CalendarSeconds() - state_.autoPlayStart;
    ports_.status.SetStatusText(kSlotElapsed, ElapsedText(span));
}

void PlayController::OnElapsedEnableTimer() {
    ports_.timers.KillTimer(kTimerElapsedEnable);
    state_.elapsedTimeShown = true;
}

// Keeps the game in front while auto-play runs, granting the user one grace period of three
// seconds to use another window; never while the user holds the primary button.
void PlayController::OnKeepInFrontTimer() {
    TimerHost& timers = ports_.timers;
    timers.KillTimer(kTimerKeepInFront);
    if (ports_.game.IsGameInFront() || ports_.windows.IsPrimaryButtonDown()) {
        timers.SetTimer(kTimerKeepInFront, kKeepInFrontMs, TimerKind::OneShot);
    } else if (!state_.frontGracePending) {
        state_.frontGracePending = true;
        timers.SetTimer(kTimerKeepInFront, kFrontGraceMs, TimerKind::OneShot);
    } else {
        ports_.game.BringGameToFront();
        state_.frontGracePending = false;
        timers.SetTimer(kTimerKeepInFront, kKeepInFrontMs, TimerKind::OneShot);
    }
}

// Shows the finished hint, asked for again on a fresh reading: the engine answers the
// decision only while the screen still reads as it did when the decision was started. When
// the screen has changed meanwhile, the engine decides anew and the poll goes on.
void PlayController::OnHintResultTimer() {
    if (model_.engineBusy.Load()) {
        return;  // the poll stays armed
    }
    state_.hintSignature = ports_.game.ReadScreen();
    const MoveList moves = ports_.engine.RequestMove(state_.hintSignature);
    if (model_.engineBusy.Load()) {
        return;  // a decision for the screen showing now
    }
    ports_.timers.KillTimer(kTimerHintResult);
    if (moves == MoveList{kTargetMove}) {
        ports_.hint.SetSignature(state_.hintSignature);
        ports_.hint.ShowMoves(moves);
    }
}

// Completes a play step that waited for the engine. The decision is asked for again on a
// fresh reading and clicked only when the engine answers it for the screen showing now; a
// screen that changed meanwhile gets a decision of its own first, and anything else is left
// to the next step. With auto-play switched off meanwhile it clicks nothing but still lets
// the next step run.
void PlayController::OnPlayResultTimer() {
    if (model_.engineBusy.Load()) {
        return;  // the poll stays armed
    }
    state_.playSignature = ports_.game.ReadScreen();
    const MoveList moves = ports_.engine.RequestMove(state_.playSignature);
    if (model_.engineBusy.Load()) {
        return;  // a decision for the screen showing now
    }
    ports_.timers.KillTimer(kTimerPlayResult);
    if (moves == MoveList{kTargetMove}) {
        // A game cut off since the decision began is not clicked; the next step shows why.
        const bool played = model_.autoPlayActive && !SaysGameCutOff() && PlayAndFollowUp(moves);
        // The single hint ends once played; one held back is tried again at the next tick,
        // until the hint gives up.
        if (model_.playHintActive && (played || PlayHintGaveUp())) {
            ToggleAutoPlay();
        }
    }
    state_.stepReady = true;
    if (model_.autoPlayActive) {
        ArmNextTick();
    }
}

}  // namespace vw::controller
