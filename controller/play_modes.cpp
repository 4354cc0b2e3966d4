// The command side of the play controller: the AutoPlay switch, Show Hint, Play Hint and the
// two step routines the timers call.
#include "controller/play_controller.h"
#include "controller/status_texts.h"
#include "engine/signature.h"

namespace vw::controller {
using engine::MoveList;
using engine::ShowsEndOfGame;

namespace {

// Switching auto-play on moves the cursor this far up, off the AutoPlay button.
constexpr int32_t kCursorLift = 25;
// A Play Hint that finds no move within this time gives up.
constexpr TickCount kPlayHintGiveUpMs = 3000;

}  // namespace

void PlayController::ToggleAutoPlay() {
    GamePort& game = ports_.game;
    TimerHost& timers = ports_.timers;
    if (!model_.autoPlayActive && !game.FindGame()) {
        return;  // auto-play cannot start without the game
    }
    model_.autoPlayActive = !model_.autoPlayActive;
    const bool on = model_.autoPlayActive;
    if (on && !model_.playHintActive) {
        const Point cursor = ports_.windows.CursorPos();
        ports_.windows.MoveCursor(Point{cursor.x, cursor.y - kCursorLift});
    }
    if (!on) {
        model_.playHintActive = false;
    }
    state_.playReadingTaken = false;
    state_.waitingForGame = false;
    if (on) {
        timers.SetTimer(kTimerAutoPlay, kFirstAutoPlayTickMs, TimerKind::OneShot);
        ArmPlayTimeLimit();
        state_.autoPlayStart = ports_.clock.CalendarSeconds();
        timers.SetTimer(kTimerElapsed, kElapsedMs, TimerKind::Periodic);
    } else {
        timers.KillTimer(kTimerAutoPlay);
        timers.KillTimer(kTimerPlayLimit);
        timers.KillTimer(kTimerElapsed);
    }
    // Restores the setting after an expired play-time limit, switching on or off.
    if (settings_.PlayTime < 6 && !settings_.AlwaysPlayAgain) {
        settings_.AlwaysPlayAgain = true;
    }
    if (on) {
        if (!game.IsGameInFront()) {
            game.BringGameToFront();
        }
        timers.SetTimer(kTimerKeepInFront, kKeepInFrontMs, TimerKind::OneShot);
    } else {
        timers.KillTimer(kTimerKeepInFront);
    }
    ports_.status.UpdatePlayButtons(on);
}

void PlayController::ArmPlayTimeLimit() {
    const PlayLimit limit = PlayLimitFor(settings_.PlayTime);
    switch (limit.action) {
        case PlayLimit::Action::Arm:
            ports_.timers.SetTimer(kTimerPlayLimit, limit.ms, TimerKind::OneShot);
            break;
        case PlayLimit::Action::Kill:
            ports_.timers.KillTimer(kTimerPlayLimit);
            break;
        case PlayLimit::Action::Leave:
            break;
    }
}

void PlayController::ShowHint() {
    if (!ports_.game.HasGameArea() || model_.autoPlayActive || !state_.stepReady) {
        return;
    }
    state_.hintSignature = ports_.game.ReadScreen();
    if (SaysGameCutOff()) {
        return;
    }
    ports_.hint.SetSignature(state_.hintSignature);
    UpdateCounters(state_.hintSignature);
    const MoveList moves = ports_.engine.RequestMove(state_.hintSignature);
    if (model_.engineBusy.Load()) {
        ports_.timers.SetTimer(kTimerHintResult, kEnginePollMs, TimerKind::Periodic);
    } else {
        ports_.hint.ShowMoves(moves);
    }
}

void PlayController::PlayHint() {
    if (!ports_.game.HasGameArea() || model_.autoPlayActive || !state_.stepReady) {
        return;
    }
    state_.playHintStartTick = ports_.clock.Ticks();
    model_.playHintActive = true;
    ToggleAutoPlay();
    // Without the game auto-play did not start; no Play Hint is pending then.
    if (!model_.autoPlayActive) {
        model_.playHintActive = false;
    }
}

void PlayController::MonitorStep() {
    if (!model_.autoPlayActive) {
        state_.monitorSignature = ports_.game.ReadScreen();
        if (SaysGameCutOff()) {
            return;
        }
        UpdateCounters(state_.monitorSignature);
        ports_.hint.SetSignature(state_.monitorSignature);
        if (settings_.AlwaysHint) {
            // While a decision thread runs this is the empty list; a later heartbeat shows the
            // finished answer.
            ports_.hint.ShowMoves(ports_.engine.RequestMove(state_.monitorSignature));
        }
    }
    if (SaysGameCutOff()) {
        return;
    }
    if (model_.engineBusy.Load()) {
        SetState(kTextThinking);
    } else if (!model_.autoPlayActive) {
        SetState(kTextMonitoring);
    } else {
        SetState(state_.waitingForGame ? kTextWaitingForGame : kTextPlaying);
    }
}

bool PlayController::PlayHintGaveUp() const {
    return static_cast<TickCount>(ports_.clock.Ticks() - state_.playHintStartTick) >=
           kPlayHintGiveUpMs;
}

void PlayController::PlayStep() {
    GamePort& game = ports_.game;
    state_.playSignature = game.ReadScreen();
    // Nothing read on a game that is cut off is the game's: wait, without clicking, until the
    // user makes it wholly visible. A Play Hint gives up as it does when it finds no move.
    if (SaysGameCutOff()) {
        if (model_.playHintActive && PlayHintGaveUp()) {
            ToggleAutoPlay();
        }
        return;
    }
    UpdateCounters(state_.playSignature);
    ports_.hint.SetSignature(state_.playSignature);
    if (!settings_.AlwaysPlayAgain && ShowsEndOfGame(state_.playSignature)) {
        ToggleAutoPlay();
        return;
    }
    // A screen half-way through a change (a card being turned, a button lit up) is not acted
    // on: the next tick reads it again, and acts once two readings in a row agree.
    if (!ReadingAgrees()) {
        if (model_.playHintActive && PlayHintGaveUp()) {
            ToggleAutoPlay();
        }
        return;
    }
    state_.stepReady = false;
    const MoveList moves = ports_.engine.RequestMove(state_.playSignature);
    if (model_.engineBusy.Load()) {
        ports_.timers.SetTimer(kTimerPlayResult, kEnginePollMs, TimerKind::Periodic);
        return;
    }
    const bool played = PlayAndFollowUp(moves);
    state_.stepReady = true;
    // A Play Hint ends once its move was clicked; a move held back or refused is tried again
    // at the next tick, until the hint gives up.
    if (model_.playHintActive && (played || PlayHintGaveUp())) {
        ToggleAutoPlay();
    }
}

bool PlayController::ReadingAgrees() {
    ScreenReading now = TakeScreenReading(state_.playSignature, model_);
    const bool agrees = state_.playReadingTaken && SameScreenReading(now, state_.lastPlayReading);
    state_.lastPlayReading = std::move(now);
    state_.playReadingTaken = true;
    return agrees;
}

bool PlayController::PlayAndFollowUp(const MoveList& moves) {
    const engine::PlayResult result = ports_.game.PlayMoves(moves);
    state_.waitingForGame = false;
    if (result.Clicked()) {
        return true;
    }
    switch (result.refusal) {
        case engine::Refusal::WaitingForGame:
        case engine::Refusal::AlreadyAnswered:
            // The game has not shown its answer to the last click yet.
            state_.waitingForGame = true;
            SetState(kTextWaitingForGame);
            break;
        case engine::Refusal::TargetNotOnScreen:
        case engine::Refusal::OutsideWindow:
            // The answer points where the game no longer is (the page moved, or the reading
            // that made it was wrong): the next step decides again on a fresh reading.
            ports_.engine.ForgetDecision();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace vw::controller
