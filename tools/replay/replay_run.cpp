/*
 * Runs the screen reader, the decision engine and the move player against a practice table in a
 * simulated browser window, on a virtual clock. Each tick reads the screen into a signature, asks
 * the engine for moves, plays them, and then hands the clicks and the table's new event lines to a
 * ReplayChecker. The run ends when enough hands are played, or early when a decision hangs or play
 * stops getting anywhere. ReplayWorld owns all the parts, and its member order matters because
 * they refer to one another.
 */
#include "tools/replay/replay_run.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

#include "desktop/program_templates.h"
#include "desktop/random_source.h"
#include "engine/engine.h"
#include "engine/game_model.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/virtual_clock.h"
#include "platform/temp_folder.h"
#include "screen/game_screen.h"
#include "screen/rank_picture.h"
#include "settings/settings.h"
#include "table/event_log_reader.h"
#include "table/practice_table.h"
#include "table/sim_source.h"

namespace vw::replay {
using engine::Engine;
using engine::GameModel;
using engine::kTargetMove;
using engine::MoveList;
using engine::ScreenNumber;

using table::EventName;

namespace {

// The browser window at scale 1, 1100 by 900 pixels. The pointer's resting place in ReplayWorld
// must stay outside it at every scale.
constexpr Rect kBrowserRect{40, 30, 1140, 930};
// The clock starts late enough for the first free coins to be due at once.
constexpr TickCount kStartTicks = 14'500'000;
// One tick lasts the play speed times this, so speed 3 gives 903 ms of virtual time between ticks.
constexpr uint32_t kTickPerSpeedMs = 301;
// Ticks in a row in which nothing happens at the table but missed clicks before the run
// counts as stuck.
constexpr int64_t kStuckTicks = 120;
// Ticks in a row without a hand finished before the run counts as going round in circles (a
// card held and released again and again is activity, not progress). A hand with every
// special screen after it takes a few dozen.
constexpr int64_t kHandlessTicks = 1000;
// How long a decision thread may take, in real time, before the run gives up on it.
constexpr auto kDecisionLimit = std::chrono::seconds(10);

// Everything the loop runs, on one virtual clock.
class ReplayWorld {
  public:
    // The screen reader keeps its rank picture in `rankFile`.
    ReplayWorld(const ReplayOptions& o, std::ostream& log, const std::filesystem::path& rankFile)
        : desktop(Scaled({1280, 1024}, o.displayScale), &clock),
          table(TableOptionsOf(o), PageOptionsOf(o), &log),
          templates(o.templates.folder),
          random(o.seed),
          screen(desktop, clock, model, settings, templates, random,
                 tools::ReaderFilesFor(o.templates, rankFile)),
          engineRandom(o.seed),
          engine(model, [this] { return static_cast<uint32_t>(engineRandom()); }) {
        settings.betper = o.betper;
        settings.lowerstakes = o.lowerStakes;
        settings.lines = o.lines;
        // Free coins and playing again are switched on whatever the options say, because the
        // checker fails a run that leaves an offer or the play-again screen alone.
        settings.refillbucket = true;
        settings.AlwaysPlayAgain = true;
        settings.PlaySpeed = o.playSpeed;
        platform::sim::WindowSpec spec;
        spec.title = "Payday Poker - Mozilla Firefox";
        spec.className = "firefox";
        // Only the size is scaled, the top left corner stays. At scale 1.5 the window runs from
        // 40,30 to 1690,1380, while the pointer rests at 1800,1470 on a desktop of 1920 by 1536.
        const platform::Size size =
            Scaled({kBrowserRect.right - kBrowserRect.left, kBrowserRect.bottom - kBrowserRect.top},
                   o.displayScale);
        spec.rect = Rect{kBrowserRect.left, kBrowserRect.top, kBrowserRect.left + size.width,
                         kBrowserRect.top + size.height};
        spec.content = std::make_shared<table::TableContentSource>(table);
        browser = desktop.AddWindow(spec);
        // The user's pointer rests outside the game.
        desktop.SetCursor(Point{static_cast<int32_t>(1200 * o.displayScale),
                                static_cast<int32_t>(980 * o.displayScale)});
        model.autoPlayActive = true;
    }
    // A copy would be wrong: the desktop is given the address of this object's clock, and the
    // engine's lambda holds this object's `this`.
    ReplayWorld(const ReplayWorld&) = delete;
    ReplayWorld& operator=(const ReplayWorld&) = delete;

    // Static, like the two functions below, because the constructor's initialiser list calls them
    // before the members they would otherwise see are made.
    static table::TableOptions TableOptionsOf(const ReplayOptions& o) {
        table::TableOptions t;
        t.seed = o.seed;
        t.style = o.style;
        t.bonusPercent = o.bonusPercent;
        t.popupPercent = o.popupPercent;
        t.startCoins = o.startCoins;
        // Minutes to milliseconds: 20 gives 1,200,000. The longest interval the command line
        // allows, 10,000 minutes, gives 600,000,000 and still fits in 32 bits.
        t.refillInterval = static_cast<TickCount>(o.refillMinutes) * 60'000u;
        t.variant = o.variant;
        return t;
    }
    static table::PageOptions PageOptionsOf(const ReplayOptions& o) {
        table::PageOptions p;
        p.noise = o.noise;
        p.noiseSeed = o.seed;
        p.displayScale = o.displayScale;
        return p;
    }
    // A size in unscaled pixels on the scaled display.
    static platform::Size Scaled(platform::Size size, double scale) {
        // Rounded, not cut off: at scale 1.33 a height of 1024 becomes 1361.92 and so 1362.
        return platform::Size{static_cast<int32_t>(std::lround(size.width * scale)),
                              static_cast<int32_t>(std::lround(size.height * scale))};
    }

    // Members are made in this order and destroyed in reverse. The clock comes before the desktop
    // that takes its address, the screen follows everything it is built from, and engineRandom
    // precedes the engine whose lambda draws from it.
    platform::sim::VirtualClock clock{kStartTicks};
    platform::sim::SimDesktop desktop;
    table::PracticeTable table;
    GameModel model;
    settings::Settings settings;
    desktop::ProgramTemplateSource templates;
    desktop::RandomSource random;
    screen::GameScreen screen;
    // A generator apart from `random`, though started from the same seed, so the engine's draws do
    // not shift those made through the screen reader's source.
    std::mt19937 engineRandom;
    Engine engine;
    WindowId browser = kNoWindow;
};

std::string Clock(uint64_t ms) {
    char text[32];
    // Hours are not wrapped, the other parts are: 3,725,004 ms prints as 01:02:05.004. Even the
    // largest uint64_t needs only 23 characters, so the buffer is long enough.
    std::snprintf(text, sizeof text, "%02llu:%02llu:%02llu.%03llu",
                  static_cast<unsigned long long>(ms / 3'600'000),
                  static_cast<unsigned long long>(ms / 60'000 % 60),
                  static_cast<unsigned long long>(ms / 1000 % 60),
                  static_cast<unsigned long long>(ms % 1000));
    return text;
}

std::string MovesText(const MoveList& moves) {
    if (moves.empty())
        return "none";
    std::string s;
    for (const int32_t m : moves)
        s +=
            (s.empty() ? "" : ",") + (m == kTargetMove ? std::string("target") : std::to_string(m));
    return s;
}

// Waits until the decision thread has finished; false when it takes unreasonably long.
bool WaitForDecision(const GameModel& model) {
    // Real time is measured here because the virtual clock does not move while this loop waits.
    const auto start = std::chrono::steady_clock::now();
    while (model.engineBusy.Load()) {
        if (std::chrono::steady_clock::now() - start > kDecisionLimit)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

// Checks every click of one tick in the input log: each press reaches the game's window and
// the pointer moves back to where it was after each release. The number of clicks.
int64_t CheckClicks(const platform::sim::SimDesktop& desktop, WindowId browser, Point before,
                    ReplayChecker& checker) {
    using Kind = platform::MouseInput::Kind;
    // The log must hold one tick only, so RunReplay clears it just before the moves are played.
    // Otherwise old clicks would be counted again and compared with the wrong starting point.
    const std::vector<platform::sim::LogEntry>& log = desktop.Log();
    int64_t clicks = 0;
    for (size_t i = 0; i < log.size(); ++i) {
        const platform::sim::LogEntry& e = log[i];
        if (e.kind != platform::sim::LogEntry::Kind::Mouse)
            continue;
        if (e.mouse.kind == Kind::LeftDown && e.target != browser)
            checker.Fail("a click went to a window other than the game's");
        if (e.mouse.kind != Kind::LeftUp)
            continue;
        // Clicks are counted by releases; a press by itself is only checked for the window it went
        // to.
        ++clicks;
        // Stays false when no move follows the release. Otherwise the first move after it decides,
        // so with several clicks in one tick the pointer must return to `before` after each of
        // them, not just after the last.
        bool back = false;
        for (size_t j = i + 1; j < log.size(); ++j) {
            const platform::sim::LogEntry& next = log[j];
            if (next.kind == platform::sim::LogEntry::Kind::Mouse &&
                next.mouse.kind == Kind::Move) {
                back = next.cursor == before;
                break;
            }
        }
        checker.OnClick(back);
    }
    return clicks;
}

}  // namespace

ReplayResult RunReplay(const ReplayOptions& options, std::ostream& out, std::ostream* tableLog) {
    // The rank picture goes to a folder of the run's own, never to a name another user could
    // have taken in the shared temporary folder; it is removed after the screen reader has
    // saved the picture on its way out.
    const platform::TempFolder scratch("velloway-replay");
    if (scratch.path().empty()) {
        ReplayResult refused;
        refused.tally.failures.push_back("no folder for the rank picture: " + scratch.error());
        refused.tally.failureCount = 1;
        return refused;
    }
    // Declared before the world because the table is given its address and must not outlive it.
    std::ostringstream events;
    ReplayWorld world(options, events, scratch.path() / screen::kRankPictureFileName);
    ReplayChecker checker(options.betper, options.lowerStakes);
    // A speed of zero or less is raised to 1, since the clock would otherwise stand still between
    // ticks.
    const uint32_t tickMs = static_cast<uint32_t>(std::max(1, options.playSpeed)) * kTickPerSpeedMs;

    size_t eventsRead = 0;
    int64_t tick = 0;
    int64_t quiet = 0;
    int64_t sinceHand = 0;
    int32_t handsBefore = 0;
    while (world.table.GetGame().HandsPlayed() < options.hands) {
        ++tick;
        const table::TableView& view = world.table.GetGame().View();
        // The offer is judged before ReadScreen, with the clock and the refill timer as they stand
        // at the start of the tick. It is due only on the hand screen, while shown, and once the
        // read interval has passed.
        const TickCount now = world.clock.Ticks();
        checker.OnRefillDue(
            view.screen == table::Screen::Hand && view.refillShown &&
                now - world.screen.refillTimers().lastRefillRead >= screen::kRefillReadIntervalMs,
            tick);

        const std::string signature = world.screen.ReadScreen();
        // A decision may be left to a thread. Then the first answer is thrown away, the loop
        // waits, and the same signature is asked again to get the moves. Waiting costs no virtual
        // time, so a slow machine does not change how many ticks a hand takes.
        MoveList moves = world.engine.RequestMove(signature);
        if (world.model.engineBusy.Load()) {
            if (!WaitForDecision(world.model)) {
                checker.Fail("the decision thread did not finish");
                break;
            }
            moves = world.engine.RequestMove(signature);
        }
        world.desktop.ClearLog();
        const Point before = world.desktop.CursorPos();
        world.screen.PlayMoves(moves);
        const int64_t clicks = CheckClicks(world.desktop, world.browser, before, checker);
        // CheckClicks looks only at moves that follow a release, so this also catches a pointer
        // moved without a click or moved away again later in the tick.
        if (world.desktop.CursorPos() != before)
            checker.Fail("the pointer stayed in the game after tick " + std::to_string(tick));

        if (options.verbose) {
            out << "tick " << tick << " " << Clock(world.clock.Ticks() - kStartTicks) << " screen "
                << ScreenNumber(world.screen.screenType()) << " " << signature << " moves "
                << MovesText(moves) << " clicks " << clicks << '\n';
        }
        // The stream keeps every line since the start; eventsRead marks how far earlier ticks got,
        // so each line reaches the checker once.
        const std::string log = events.str();
        bool progress = false;
        while (eventsRead < log.size()) {
            const size_t end = log.find('\n', eventsRead);
            const std::string line = log.substr(eventsRead, end - eventsRead);
            // A last line without a line break is taken whole: substr stops at the end of the
            // text, and eventsRead moves there too.
            eventsRead = end == std::string::npos ? log.size() : end + 1;
            checker.OnEvent(line);
            // One event other than a miss makes the whole tick count as progress. If misses
            // counted, a player clicking beside its targets would never look stuck.
            progress = progress || EventName(line) != "miss";
            if (options.verbose)
                out << "    table " << line << '\n';
            if (tableLog != nullptr)
                *tableLog << line << '\n';
        }
        quiet = progress ? 0 : quiet + 1;
        const int32_t hands = world.table.GetGame().HandsPlayed();
        // This limit is separate from `quiet`, because holding and releasing a card forever logs
        // events and keeps `quiet` at zero while no hand is finished.
        sinceHand = hands != handsBefore ? 0 : sinceHand + 1;
        handsBefore = hands;
        if (sinceHand >= kHandlessTicks) {
            checker.Fail("no hand finished in " + std::to_string(sinceHand) +
                         " ticks, now on screen " +
                         std::to_string(table::ScreenNumber(world.table.GetGame().View().screen)) +
                         " (signature " + signature + ")");
            break;
        }
        if (quiet >= kStuckTicks) {
            checker.Fail("nothing came of " + std::to_string(quiet) + " ticks on screen " +
                         std::to_string(table::ScreenNumber(world.table.GetGame().View().screen)) +
                         " (signature " + signature + ")");
            break;
        }
        // The breaks above skip this step, so a run that ends early does not count the wait after
        // its last tick.
        world.clock.Advance(tickMs);
    }
    // Must come before the tally is copied, since it may still change the visits. The breaks lead
    // here too.
    checker.OnEnd();

    ReplayResult result;
    result.tally = checker.Tally();
    result.ticks = tick;
    result.virtualMs = world.clock.Ticks() - kStartTicks;
    // The loop trusts the table's own hand count, while the tally counts draw events. Asking for
    // both keeps a run from passing when the event log showed fewer hands than were played.
    result.passed = checker.Passed() && result.tally.hands >= options.hands;
    return result;
}

void PrintSummary(const ReplayResult& r, std::ostream& out) {
    const ReplayTally& t = r.tally;
    out << "hands " << t.hands << " in " << r.ticks << " ticks, " << Clock(r.virtualMs)
        << " of virtual time\n";
    out << "holds as the strategy: " << t.holdsMatched << " of " << t.hands << '\n';
    out << "deals at the target bet: " << t.dealsOnTarget << " of " << t.deals << " (bet changes "
        << t.betChanges << ")\n";
    out << "clicks " << t.clicks << ", pointer put back " << t.pointerReturns << ", misses "
        << t.misses << '\n';
    out << "free coins taken " << t.refillsTaken << " (offers due " << t.refillsOffered << ")\n";
    // Indexed by screen number. The visits hold only screens NeedsAnswer accepts, 1 to 10 without
    // 7, so the empty first name and "hand" just keep the places right.
    static constexpr const char* kNames[] = {
        "",          "welcome",        "pick bonus", "out of coins", "four-way choice",
        "spot pick", "wide spot pick", "hand",       "play again",   "pop-up",
        "rank"};
    for (const auto& [s, n] : t.visits) {
        // A screen that was never answered has no entry in `answered`, which is printed as 0.
        const auto answered = t.answered.find(s);
        out << "screen " << s << " (" << kNames[s] << "): answered "
            << (answered == t.answered.end() ? 0 : answered->second) << " of " << n << '\n';
    }
    for (const std::string& f : t.failures)
        out << "FAILED: " << f << '\n';
    // With 25 failures, 20 are described above and this line reports 5 more.
    if (t.failureCount > static_cast<int64_t>(t.failures.size()))
        out << "... and " << (t.failureCount - static_cast<int64_t>(t.failures.size()))
            << " more failures\n";
    out << (r.passed ? "replay passed" : "replay FAILED") << '\n';
}

}  // namespace vw::replay
