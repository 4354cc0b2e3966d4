// Everything velloway-sim runs: the simulated desktop with the practice table in a browser
// window, the real screen reader, engine and play controller, all on one virtual clock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "controller/desktop_window_system.h"
#include "controller/game_screen_port.h"
#include "controller/play_controller.h"
#include "controller/virtual_timer_host.h"
#include "desktop/program_templates.h"
#include "desktop/random_source.h"
#include "engine/best_hold_source.h"
#include "engine/engine.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/virtual_clock.h"
#include "screen/game_screen.h"
#include "settings/settings.h"
#include "table/practice_table.h"
#include "table/sim_source.h"
#include "tools/sim/cached_table_source.h"
#include "tools/sim/scratch_folder.h"
#include "tools/sim/sim_options.h"

namespace vw::sim {

// The status slots as the main window would show them.
class SlotView : public controller::StatusView {
  public:
    std::string slots[6];
    void SetStatusText(unsigned slot, const std::string& text) override {
        if (slot < 6) {
            slots[slot] = text;
        }
    }
    void UpdatePlayButtons(bool) override {}
    void HideToTray() override {}
};

// The hint display is not drawn here; the runner keeps only what it was last given.
class LastHint : public controller::HintView {
  public:
    std::string signature;
    engine::MoveList moves;
    void SetSignature(const std::string& s) override { signature = s; }
    void ShowMoves(const engine::MoveList& m) override { moves = m; }
};

// Decision threads that finish before the next timer expiry: the engine's work runs at the
// moment the first 20 ms poll would find it done, so a run is the same for the same seed.
// A test may hold them back at those moments (`holdBack` answering true) and run them when it
// likes with RunNow: during a capture, during a click, or several ticks late.
class PromptThreads {
  public:
    engine::ThreadStarter Starter() {
        return [this](std::function<void()> job) {
            jobs_.push_back(std::move(job));
            return true;
        };
    }
    void RunAll() {
        if (!holdBack || !holdBack()) {
            RunNow();
        }
    }
    void RunNow() {
        while (!jobs_.empty()) {
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            job();
        }
    }
    std::function<bool()> holdBack;

  private:
    std::deque<std::function<void()>> jobs_;
};

// The practice table a run plays: the seed of the options, the table's own rates otherwise.
table::TableOptions TableOptionsFor(const SimOptions& options);

class SimWorld {
  public:
    // The table's event log goes to `tableLog` when it is not null. Throws
    // std::runtime_error when no temporary folder can be made for the reader's files.
    SimWorld(const SimOptions& options, std::ostream* tableLog)
        : SimWorld(options, TableOptionsFor(options), tableLog) {}
    SimWorld(const SimOptions& options, const table::TableOptions& tableOptions,
             std::ostream* tableLog);
    ~SimWorld();
    SimWorld(const SimWorld&) = delete;
    SimWorld& operator=(const SimWorld&) = delete;

    // The browser window showing the table, on a 1280 x 1024 screen.
    static constexpr Rect kBrowserRect{40, 30, 1140, 930};

    platform::sim::VirtualClock clock{0};
    platform::sim::SimDesktop desktop{{1280, 1024}, &clock};
    table::PracticeTable table;
    std::shared_ptr<CachedTableSource> tableSource;
    WindowId browserWindow = kNoWindow;
    controller::VirtualTimerHost timers{clock};
    engine::GameModel model;
    settings::Settings settings;
    controller::ControllerState state;
    desktop::ProgramTemplateSource templates;
    desktop::RandomSource random;
    // The rank picture the reader loads and saves lives in here, not beside the program.
    ScratchFolder scratch;
    screen::GameScreen screen;
    controller::GameScreenPort game{screen};
    PromptThreads threads;
    // The best hold's tables, built before play when the options ask for the best hold.
    engine::BestHoldSource bestHold;
    std::mt19937 engineRandom;
    engine::Engine engine{model, [this] { return static_cast<uint32_t>(engineRandom()); },
                          threads.Starter()};
    SlotView status;
    LastHint hint;
    controller::DesktopWindowSystem windows{desktop};
    controller::PlayController controller{
        model, settings, state, {game, engine, timers, status, hint, windows, clock}};
    // Auto-play ticks and heartbeats handled so far.
    uint64_t autoPlayTicks = 0;
    uint64_t heartbeats = 0;
};

}  // namespace vw::sim
