// Play stays right when the screen shows the game late, when decisions finish at awkward
// moments and when the page scrolls in the middle of a hand: the practice table in a browser
// window that draws the game's answer to a click only some time later, as a busy browser
// does, with decision threads that finish during a capture, during a click or several ticks
// late. Checked against the table's event log: every hand held as the strategy says, no card
// released again, no click that missed.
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

// The page scrolled: the game drawn `offset` pixels from where the table puts it, and clicks
// taken back to the game's own pixels. Each click, once made, calls `onClick`, which may
// scroll.
class ScrolledPage : public platform::sim::ContentSource {
  public:
    ScrolledPage(std::shared_ptr<platform::sim::ContentSource> game, std::function<void()> onClick)
        : game_(std::move(game)), onClick_(std::move(onClick)) {}

    void ScrollTo(Point offset) { offset_ = offset; }

    Bitmap Render(platform::Size size) override {
        const Bitmap page = game_->Render(size);
        Bitmap out(size.width, size.height, page.Get(0, 0));
        out.Blit(page, offset_.x, offset_.y);
        return out;
    }
    void OnMouseButton(platform::MouseInput::Kind kind, Point at) override {
        game_->OnMouseButton(kind, Point{at.x - offset_.x, at.y - offset_.y});
        if (kind == platform::MouseInput::Kind::LeftUp)
            onClick_();
    }
    void OnKey(const platform::KeyInput& key) override { game_->OnKey(key); }
    void OnTime(TickCount now) override { game_->OnTime(now); }

  private:
    std::shared_ptr<platform::sim::ContentSource> game_;
    std::function<void()> onClick_;
    Point offset_{0, 0};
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
        int32_t hands;
    };
    // No lag; less than a tick; more than a tick; more than three ticks at speed 1; longer
    // than the shortest wait before a click is made again, and twice that.
    const Case cases[] = {{0, 3, 30},     {200, 5, 30},   {450, 7, 30},
                          {1100, 11, 30}, {3000, 13, 10}, {5000, 17, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE("lag " + std::to_string(c.lagMs) + " ms, seed " + std::to_string(c.seed));
        SimOptions options;
        options.seed = c.seed;
        options.hands = c.hands;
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
        EXPECT_GE(check.hands, c.hands);
        for (const std::string& fault : check.faults)
            ADD_FAILURE() << fault;
    }
}

// The page scrolls every few clicks, so often between the deal and the draw: every card and
// the draw button move under a decision already made. The moved game is decided afresh with
// its new points: every hold lands on its card and no click misses or stalls the hand.
TEST(LateScreen, APageScrolledInTheMiddleOfAHandIsPlayedAtItsNewPlace) {
    SimOptions options;
    options.seed = 19;
    options.hands = 12;
    options.speed = 1;
    options.bet = 4;
    std::ostringstream log, out, err;
    SimWorld world(options, &log);
    // Offsets that keep the whole game inside the window.
    const Point offsets[] = {{0, -40}, {15, 25}, {0, 0}, {-20, 10}};
    int clicks = 0;
    std::shared_ptr<ScrolledPage> page;
    page = std::make_shared<ScrolledPage>(world.tableSource, [&] {
        if (++clicks % 5 == 0)
            page->ScrollTo(offsets[(clicks / 5) % 4]);
    });
    world.desktop.SetContent(world.browserWindow, page);

    EXPECT_EQ(RunSimulation(world, options, out, err), 0) << err.str();
    const PlayCheck check = CheckPlay(log.str());
    EXPECT_GE(check.hands, 12);
    EXPECT_GE(clicks, 40);  // the page moved at least eight times
    for (const std::string& fault : check.faults)
        ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace vw::sim
