#include "tools/sim/sim_run.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "controller/status_texts.h"
#include "tools/sim/hand_recorder.h"
#include "tools/sim/sim_world.h"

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

}  // namespace

int RunSimulation(const SimOptions& options, std::ostream* tableLog, std::ostream& out,
                  std::ostream& err) {
    SimWorld world(options, tableLog);
    HandRecorder recorder(world.table.GetGame(), out);
    const auto realStart = std::chrono::steady_clock::now();

    // Start-up: the heartbeat searches until it monitors the game.
    world.controller.Start();
    while (!world.game.HasGameArea()) {
        if (world.clock.Ticks() >= kFindLimitMs || !world.timers.RunNext()) {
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
    const TickCount playStart = world.clock.Ticks();
    const uint64_t playMs = options.minutes ? static_cast<uint64_t>(*options.minutes) * 60'000 : 0;
    uint64_t elapsed = 0;
    uint64_t lastHandAt = 0;
    int32_t hands = 0;
    int status = 0;
    while (options.minutes ? elapsed < playMs : hands < options.hands) {
        world.timers.RunNext();
        recorder.Observe();
        elapsed = static_cast<TickCount>(world.clock.Ticks() - playStart);
        if (recorder.Hands() != hands) {
            hands = recorder.Hands();
            lastHandAt = elapsed;
        }
        if (!world.model.autoPlayActive) {
            err << "velloway-sim: auto-play stopped after " << hands << " hands\n";
            status = 1;
            break;
        }
        if (elapsed - lastHandAt > kStallLimitMs) {
            err << "velloway-sim: no hand finished in " << kStallLimitMs / 60'000
                << " minutes of virtual time (screen: " << world.hint.signature << ")\n";
            status = 1;
            break;
        }
    }

    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - realStart;
    const uint64_t ticks = world.autoPlayTicks;
    out << "hands: " << hands << " | " << world.status.slots[controller::kSlotSpins] << " | "
        << world.status.slots[controller::kSlotWins] << " | "
        << world.status.slots[controller::kSlotCoins] << '\n';
    char line[200];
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
