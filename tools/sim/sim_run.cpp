#include "tools/sim/sim_run.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "controller/status_texts.h"
#include "table/screen.h"
#include "tools/sim/hand_recorder.h"

namespace vw::sim {

namespace {

// How long the heartbeat may search for the game before the run gives up.
constexpr TickCount kFindLimitMs = 30'000;
// How long auto-play may go without finishing a hand before the run gives up.
constexpr TickCount kStallLimitMs = 300'000;

std::string VirtualTime(uint64_t ms) {
    char text[48];
    std::snprintf(text, sizeof text, "%s.%03u",
                  controller::ElapsedText(static_cast<int64_t>(ms / 1000)).c_str(),
                  static_cast<unsigned>(ms % 1000));
    if (ms >= 86'400'000) {
        return std::to_string(ms / 86'400'000) + "d " + text;
    }
    return text;
}

// Follows a run from one timer expiry to the next: the virtual time played and when the last
// hand was finished.
class Progress {
  public:
    Progress(SimWorld& world, HandRecorder& recorder)
        : world_(world),
          recorder_(recorder),
          last_(world.clock.Ticks()),
          hands_(recorder.Hands()) {}

    // Runs the next expiry; false when no timer was armed.
    bool Next() {
        const bool ran = world_.timers.RunNext();
        recorder_.Observe();
        // Summed step by step: a long run passes the wrap of the 32-bit tick count.
        const TickCount now = world_.clock.Ticks();
        elapsed_ += static_cast<TickCount>(now - last_);
        last_ = now;
        if (recorder_.Hands() != hands_) {
            hands_ = recorder_.Hands();
            lastHandAt_ = elapsed_;
        }
        return ran;
    }
    uint64_t Elapsed() const { return elapsed_; }
    int32_t Hands() const { return hands_; }
    bool Stalled() const { return elapsed_ - lastHandAt_ > kStallLimitMs; }

  private:
    SimWorld& world_;
    HandRecorder& recorder_;
    TickCount last_;
    uint64_t elapsed_ = 0;
    uint64_t lastHandAt_ = 0;
    int32_t hands_;
};

void ReportStall(const SimWorld& world, const char* what, std::ostream& err) {
    err << "velloway-sim: " << what << " in " << kStallLimitMs / 60'000
        << " minutes of virtual time (screen: " << world.hint.signature << ")\n";
}

// Plays until the hands or the minutes are done; answers the exit status.
int Play(SimWorld& world, const SimOptions& options, Progress& progress, std::ostream& err) {
    const uint64_t playMs = options.minutes ? static_cast<uint64_t>(*options.minutes) * 60'000 : 0;
    while (options.minutes ? progress.Elapsed() < playMs : progress.Hands() < options.hands) {
        progress.Next();
        if (!world.model.autoPlayActive) {
            err << "velloway-sim: auto-play stopped after " << progress.Hands() << " hands\n";
            return 1;
        }
        if (progress.Stalled()) {
            ReportStall(world, "no hand finished", err);
            return 1;
        }
    }
    return 0;
}

// Ends the run where the counters are complete. A hand is counted when its game end is read,
// which comes only after the screens that may follow the draw (bonus picks, a pop-up, the
// rank). So, as when the play-time limit runs out, the game in progress is played to its end,
// that end is counted, and auto-play stops there by itself without dealing again. The end of
// a session is the exception: it hides the coins, so its play again is still clicked and the
// game end is read on the fresh table after it, where no hand is dealt.
int Finish(SimWorld& world, Progress& progress, std::ostream& err) {
    const bool playAgain = world.settings.AlwaysPlayAgain;
    int status = 0;
    while (world.model.autoPlayActive && status == 0) {
        world.settings.AlwaysPlayAgain =
            world.table.GetGame().View().screen == table::Screen::PlayAgain;
        progress.Next();
        if (progress.Stalled()) {
            ReportStall(world, "the last game did not end", err);
            status = 1;
        }
    }
    world.settings.AlwaysPlayAgain = playAgain;
    return status;
}

// A game end whose coins could not be read is tried again at the next readings; with
// auto-play off the heartbeat does them. A display that shows the game seconds late shows the
// end only that much later, so the heartbeats try for eight seconds. Answers whether the last
// game end was counted.
constexpr int kCountRetries = 16;

bool CompleteCounters(SimWorld& world, Progress& progress) {
    for (int i = 0; i < kCountRetries && world.state.counters.handInProgress; ++i) {
        const uint64_t heartbeats = world.heartbeats;
        while (world.heartbeats == heartbeats && progress.Next()) {
        }
    }
    return !world.state.counters.handInProgress;
}

}  // namespace

int RunSimulation(const SimOptions& options, std::ostream* tableLog, std::ostream& out,
                  std::ostream& err) {
    std::unique_ptr<SimWorld> world;
    try {
        world = std::make_unique<SimWorld>(options, tableLog);
    } catch (const std::exception& e) {
        err << "velloway-sim: " << e.what() << '\n';
        return 1;
    }
    return RunSimulation(*world, options, out, err);
}

int RunSimulation(SimWorld& world, const SimOptions& options, std::ostream& out,
                  std::ostream& err) {
    HandRecorder recorder(world.table.GetGame(), out);
    const auto realStart = std::chrono::steady_clock::now();

    // Start-up: the heartbeat searches until it monitors the game.
    world.controller.Start();
    const TickCount searchStart = world.clock.Ticks();
    while (!world.game.HasGameArea()) {
        if (static_cast<TickCount>(world.clock.Ticks() - searchStart) >= kFindLimitMs ||
            !world.timers.RunNext()) {
            err << "velloway-sim: the game was not found on the simulated desktop ("
                << world.status.slots[controller::kSlotState] << ")\n";
            return 1;
        }
    }

    // The user presses AutoPlay.
    world.controller.ToggleAutoPlay();
    if (!world.model.autoPlayActive) {
        err << "velloway-sim: auto-play did not start\n";
        return 1;
    }
    Progress progress(world, recorder);
    int status = Play(world, options, progress, err);
    if (status == 0) {
        status = Finish(world, progress, err);
    }
    // A run that came to a stop: the user presses AutoPlay again.
    if (world.model.autoPlayActive) {
        world.controller.ToggleAutoPlay();
    }
    if (!CompleteCounters(world, progress) && status == 0) {
        err << "velloway-sim: the end of the last game could not be counted (screen: "
            << world.hint.signature << ")\n";
        status = 1;
    }
    const uint64_t elapsed = progress.Elapsed();
    const uint64_t ticks = world.autoPlayTicks;

    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - realStart;
    const int32_t hands = recorder.Hands();
    out << "hands: " << hands << " | " << world.status.slots[controller::kSlotSpins] << " | "
        << world.status.slots[controller::kSlotWins] << " | "
        << world.status.slots[controller::kSlotCoins] << '\n';
    char line[256];
    std::snprintf(line, sizeof line,
                  "virtual time: %s | real time: %.3f s | auto-play ticks: %llu | real time per "
                  "tick: %.3f ms | hands per real second: %.1f\n",
                  VirtualTime(elapsed).c_str(), real.count(),
                  static_cast<unsigned long long>(ticks),
                  ticks ? real.count() * 1000.0 / static_cast<double>(ticks) : 0.0,
                  real.count() > 0 ? hands / real.count() : 0.0);
    out << line;
    return status;
}

}  // namespace vw::sim
