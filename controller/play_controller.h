// The play controller: the timer loop of the main window and the three play modes (monitor,
// AutoPlay, Play Hint) with their steps and the statistics.
//
// Everything runs on the user-interface thread, inside timer expiries (OnTimer) and the
// commands of the play buttons, and never re-enters: a handler may sleep while it clicks, and
// no other expiry is handled meanwhile. The engine's decision thread is never waited for; its
// answer is collected by 20 ms polls (timers 110 and 112).
#pragma once

#include <string>

#include "controller/controller_state.h"
#include "controller/game_port.h"
#include "controller/hint_view.h"
#include "controller/status_view.h"
#include "controller/timer_host.h"
#include "controller/window_system.h"
#include "engine/engine.h"
#include "engine/game_model.h"
#include "platform/clock.h"
#include "settings/settings.h"

namespace vw::controller {

// Everything outside the controller that it talks to. None of it is owned.
struct ControllerPorts {
    GamePort& game;
    engine::Engine& engine;
    TimerHost& timers;
    StatusView& status;
    HintView& hint;
    WindowSystem& windows;
    platform::Clock& clock;
};

class PlayController {
  public:
    PlayController(engine::GameModel& model, settings::Settings& settings, ControllerState& state,
                   const ControllerPorts& ports);
    PlayController(const PlayController&) = delete;
    PlayController& operator=(const PlayController&) = delete;

    // Start-up: the elapsed time hidden, no step waiting, the counters at zero in slots 2 to
    // 4, and the monitor heartbeat (500 ms) and elapsed-time enable (60 s) timers armed.
    void Start();

    // The single dispatcher of every timer expiry; unknown ids are ignored.
    void OnTimer(int id);

    // The minimise command with MinimizeToTray on: hide to the tray 100 ms later.
    void ArmTrayHide();

    // The AutoPlay button, and the one place where auto-play is switched on or off.
    void ToggleAutoPlay();
    // The Show Hint button: one hint on demand while monitoring.
    void ShowHint();
    // The Play Hint button: play the current hint's move once, as a one-move auto-play.
    void PlayHint();
    // Arms, kills or leaves the play-time limit timer by the PlayTime setting.
    void ArmPlayTimeLimit();
    // Monitor heartbeat step with the game area known: read and hint while monitoring, and
    // show the state text.
    void MonitorStep();
    // Auto-play tick step: read, count, stop at the end of a game when asked to, else ask the
    // engine and play its answer now or from the play-result poll.
    void PlayStep();
    // Counts a finished game from the coin balance, once per game end.
    void UpdateCounters(const std::string& signature);

  private:
    void OnMonitorTimer();
    void OnAutoPlayTimer();
    void OnPlayLimitTimer();
    void OnElapsedTimer();
    void OnElapsedEnableTimer();
    void OnKeepInFrontTimer();
    void OnHintResultTimer();
    void OnPlayResultTimer();
    void OnTrayHideTimer();

    // The hold-to-stop watch of the auto-play tick.
    void WatchHoldToStop();
    void ArmNextTick();
    void SetState(std::string_view text);
    // The game is located but part of it is cut off: says so and what to do, and answers true;
    // the caller then neither shows nor clicks anything read on it.
    bool SaysGameCutOff();
    // A Play Hint has looked for its move for as long as it may.
    bool PlayHintGaveUp() const;
    // Takes this step's reading and answers whether it agrees with the last one.
    bool ReadingAgrees();
    // Plays the moves and acts on what became of them; answers whether anything was clicked.
    bool PlayAndFollowUp(const engine::MoveList& moves);

    engine::GameModel& model_;
    settings::Settings& settings_;
    ControllerState& state_;
    ControllerPorts ports_;
};

}  // namespace vw::controller
