#include "tools/sim/sim_world.h"

#include <stdexcept>

#include "screen/rank_picture.h"
#include "settings/hold_setting.h"

namespace vw::sim {

namespace {

// The reader's files: the options' template set, the rank picture in the scratch folder.
screen::ReaderFiles FilesIn(const SimOptions& options, const ScratchFolder& scratch) {
    if (scratch.path().empty()) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return tools::ReaderFilesFor(options.templates, scratch.path() / screen::kRankPictureFileName);
}

}  // namespace

table::TableOptions TableOptionsFor(const SimOptions& options) {
    table::TableOptions t;
    t.seed = options.seed;
    t.style = options.style;
    t.variant = options.variant;
    t.hover = options.hover;
    t.dealMs = options.dealMs;
    return t;
}

SimWorld::SimWorld(const SimOptions& options, const table::TableOptions& tableOptions,
                   std::ostream* tableLog)
    : table(tableOptions, table::PageOptions{}, tableLog),
      tableSource(std::make_shared<CachedTableSource>(table)),
      templates(options.templates.folder),
      random(options.seed),
      screen(desktop, clock, model, settings, templates, random, FilesIn(options, scratch)),
      engineRandom(options.seed) {
    settings.PlaySpeed = options.speed;
    settings.betper = options.bet;
    settings.strategy = options.strategy;
    // A run plays with the strategy from its first hand: the tables are built before play.
    if (settings.strategy == settings::kStrategyBestHold) {
        bestHold.SetTables(engine::BuildBestHoldTables());
    }
    engine.SetHoldChoiceSource([this] { return settings::HoldChoiceFor(settings, bestHold); });
    // Nothing of the run reads the desktop's input log; kept, it would grow with every click.
    desktop.SetLogLimit(0);

    platform::sim::WindowSpec browser;
    browser.title = "Payday Poker - Pogo Games";
    browser.className = "Navigator";
    browser.rect = kBrowserRect;
    browser.content = tableSource;
    browserWindow = desktop.AddWindow(std::move(browser));
    // The user's hand rests away from the game, where the AutoPlay button would be.
    desktop.SetCursor({1200, 980});

    timers.SetHandler([this](int id) {
        threads.RunAll();
        if (id == controller::kTimerAutoPlay) {
            ++autoPlayTicks;
        } else if (id == controller::kTimerMonitor) {
            ++heartbeats;
        }
        controller.OnTimer(id);
    });
}

SimWorld::~SimWorld() {
    threads.RunNow();
}

}  // namespace vw::sim
