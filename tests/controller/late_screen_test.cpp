// Play stays right when the screen shows the game late and decisions finish at awkward
// moments: the practice table in a browser window that draws the game's answer to a click
// only some time later, as a busy browser does, with decision threads that finish during a
// capture, during a click or several ticks late. Checked against the table's event log: every
// hand held as the strategy says, no card released again, no click that missed.
#include <deque>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/strategy_hold_set.h"
#include "table/event_log_reader.h"
#include "tools/sim/sim_run.h"
#include "tools/sim/sim_world.h"

namespace vw::sim {

using engine::StrategyHoldSet;

namespace {

// The browser window's picture as it was `lagMs` of virtual time ago; clicks reach the game at
// once. Each capture and each click first calls `hook`.
class LateBrowser : public platform::sim::ContentSource {
  public:
    LateBrowser(std::shared_ptr<platform::sim::ContentSource> game,
                platform::sim::VirtualClock& clock, TickCount lagMs, std::function<void()> hook)
        : game_(std::move(game)), clock_(clock), lagMs_(lagMs), hook_(std::move(hook)) {}

    Bitmap Render(platform::Size size) override {
        hook_();
        const TickCount now = clock_.Ticks();
        shown_.push_back({now, game_->Render(size)});
        // The newest picture at least lagMs old is on show; older ones are gone for good.
        while (shown_.size() > 1 && now - shown_[1].tick >= lagMs_) {
            shown_.pop_front();
        }
        return shown_.front().picture;
    }
    void OnMouseButton(platform::MouseInput::Kind kind, Point at) override {
        hook_();
        game_->OnMouseButton(kind, at);
    }
    void OnKey(const platform::KeyInput& key) override { game_->OnKey(key); }
    void OnTime(TickCount now) override { game_->OnTime(now); }

  private:
    struct Shown {
        TickCount tick;
        Bitmap picture;
    };
    std::shared_ptr<platform::sim::ContentSource> game_;
    platform::sim::VirtualClock& clock_;
    TickCount lagMs_;
    std::function<void()> hook_;
    std::deque<Shown> shown_;
};

struct PlayCheck {
    int hands = 0;
    std::vector<std::string> faults;
};

// Every drawn hand held exactly the strategy's cards, no hold was taken back, no click missed.
PlayCheck CheckPlay(const std::string& log) {
    PlayCheck check;
    // The strategy's hold set for the hand dealt last; empty before the first deal or for a
    // hand it cannot judge.
    std::vector<bool> expected;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        const std::string event = table::EventName(line);
        if (event == "deal") {
            const std::vector<std::string> cards =
                table::TextListField(line, "cards").value_or(std::vector<std::string>{});
            expected = StrategyHoldSet(cards).value_or(std::vector<bool>{});
        } else if (event == "draw") {
            ++check.hands;
            const std::vector<bool> held =
                table::BoolListField(line, "held").value_or(std::vector<bool>{});
            if (expected.empty() || held != expected)
                check.faults.push_back("hand " + std::to_string(check.hands) + ": " + line);
        } else if (event == "miss" ||
                   (event == "hold" && line.find("\"held\":false") != std::string::npos)) {
            check.faults.push_back(line);
        }
    }
    return check;
}

TEST(LateScreen, EveryClickBelongsToTheScreenShowingWhateverTheLagAndThreadTiming) {
    struct Case {
        TickCount lagMs;
        uint32_t seed;
    };
    // No lag; less than a tick; more than a tick; more than three ticks at speed 1.
    const Case cases[] = {{0, 3}, {200, 5}, {450, 7}, {1100, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE("lag " + std::to_string(c.lagMs) + " ms, seed " + std::to_string(c.seed));
        SimOptions options;
        options.seed = c.seed;
        options.hands = 30;
        options.speed = 1;
        options.bet = 4;
        std::ostringstream log, out, err;
        SimWorld world(options, &log);

        // Decision threads finish at random moments of the run's own choosing.
        std::mt19937 chance(c.seed);
        const auto coin = [&chance] { return chance() % 2 == 0; };
        world.threads.holdBack = [&] { return coin(); };
        auto late = std::make_shared<LateBrowser>(world.tableSource, world.clock, c.lagMs, [&] {
            if (coin())
                world.threads.RunNow();
        });
        world.desktop.SetContent(world.browserWindow, late);

        EXPECT_EQ(RunSimulation(world, options, out, err), 0) << err.str();
        world.threads.holdBack = nullptr;
        const PlayCheck check = CheckPlay(log.str());
        EXPECT_GE(check.hands, 30);
        for (const std::string& fault : check.faults)
            ADD_FAILURE() << fault;
    }
}

}  // namespace
}  // namespace vw::sim
