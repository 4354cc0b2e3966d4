#include "tools/sim/sim_run.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "controller/status_texts.h"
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

// Plays until the hands or the minutes are done; answers the exit status.
int Play(SimWorld& world, const SimOptions& options, HandRecorder& recorder, uint64_t& elapsed,
         std::ostream& err) {
    TickCount last = world.clock.Ticks();
    const uint64_t playMs = options.minutes ? static_cast<uint64_t>(*options.minutes) * 60'000 : 0;
    uint64_t lastHandAt = 0;
    int32_t hands = 0;
    while (options.minutes ? elapsed < playMs : hands < options.hands) {
        world.timers.RunNext();
        recorder.Observe();
        // Summed step by step: a long run passes the wrap of the 32-bit tick count.
        const TickCount now = world.clock.Ticks();
        elapsed += static_cast<TickCount>(now - last);
        last = now;
        if (recorder.Hands() != hands) {
            hands = recorder.Hands();
            lastHandAt = elapsed;
        }
        if (!world.model.autoPlayActive) {
            err << "velloway-sim: auto-play stopped after " << hands << " hands\n";
            return 1;
        }
        if (elapsed - lastHandAt > kStallLimitMs) {
            err << "velloway-sim: no hand finished in " << kStallLimitMs / 60'000
                << " minutes of virtual time (screen: " << world.hint.signature << ")\n";
            return 1;
        }
    }
    return 0;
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
    uint64_t elapsed = 0;
    const int status = Play(world, options, recorder, elapsed, err);
    const uint64_t ticks = world.autoPlayTicks;

    // The user presses AutoPlay again; the next heartbeat reads the screen while monitoring,
    // so the status slots count the last hand too.
    if (world.model.autoPlayActive) {
        world.controller.ToggleAutoPlay();
    }
    const uint64_t heartbeats = world.heartbeats;
    while (world.heartbeats == heartbeats && world.timers.RunNext()) {
    }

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
