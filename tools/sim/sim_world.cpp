#include "tools/sim/sim_world.h"

namespace vw::sim {

namespace {

table::TableOptions TableFor(const SimOptions& options) {
    table::TableOptions t;
    t.seed = options.seed;
    return t;
}

}  // namespace

SimWorld::SimWorld(const SimOptions& options, std::ostream* tableLog)
    : table(TableFor(options), table::PageOptions{}, tableLog),
      random(options.seed),
      engineRandom(options.seed) {
    settings.PlaySpeed = options.speed;
    settings.betper = options.bet;

    platform::sim::WindowSpec browser;
    browser.title = "Payday Poker - Pogo Games";
    browser.className = "Navigator";
    browser.rect = kBrowserRect;
    browser.content = std::make_shared<table::TableContentSource>(table);
    desktop.AddWindow(std::move(browser));
    // The user's hand rests away from the game, where the AutoPlay button would be.
    desktop.SetCursor({1200, 980});

    timers.SetHandler([this](int id) {
        threads.RunAll();
        if (id == controller::kTimerAutoPlay) {
            ++autoPlayTicks;
        }
        controller.OnTimer(id);
    });
}

SimWorld::~SimWorld() {
    threads.RunAll();
}

}  // namespace vw::sim
