/*
 * Plays the game on the desktop until a hand limit, an interrupt, a stall or auto-play's own stop,
 * and answers with an exit status. Player builds the controller and everything it works with
 * around one shared model, settings and state. Timer expiries drive the controller, and the loops
 * here fire them one at a time, reading the shared data after each. The controller must be started
 * first, then the game found, then auto-play switched on. Every way out of RunPlay goes through
 * `finish`, which switches auto-play off and puts the pointer back.
 */
#include "tools/play/play_run.h"

#include <memory>
#include <optional>
#include <string>

#include "controller/desktop_window_system.h"
#include "controller/game_screen_port.h"
#include "controller/play_controller.h"
#include "desktop/diagnosis.h"
#include "desktop/program_templates.h"
#include "desktop/random_source.h"
#include "engine/best_hold_source.h"
#include "engine/engine.h"
#include "platform/paths.h"
#include "platform/session.h"
#include "recognition/field_colours_file.h"
#include "recognition/glyph_table_loader.h"
#include "screen/game_screen.h"
#include "settings/config.h"
#include "settings/hold_setting.h"
#include "settings/settings_store.h"
#include "tools/play/clock_timer_host.h"
#include "tools/play/hand_watcher.h"

namespace vw::play {

namespace {

// How long auto-play may go without finishing a hand before the run gives up.
constexpr TickCount kStallLimitMs = 120'000;

// The user template folder, where the application reads it from.
std::filesystem::path UserTemplateFolder() {
    return platform::UserConfigDirectory() / "templates";
}

// Returns the settings by value so that Player can fill its member in the initialiser list, before
// the members that take a reference to it are made.
settings::Settings LoadedSettings(const settings::CConfig& config) {
    settings::Settings settings;
    settings::LoadSettings(config, settings);
    return settings;
}

// The state text, printed each time it changes; the other slots are summed up at the end.
class PrintedStatus : public controller::StatusView {
  public:
    explicit PrintedStatus(std::ostream& out) : out_(out) {}
    void SetStatusText(unsigned slot, const std::string& text) override {
        if (slot >= kSlots) {
            return;
        }
        // Compared before the slot is overwritten, so a text set repeatedly prints once. An empty
        // text is stored but not printed; the same text after it prints again.
        if (slot == controller::kSlotState && text != slots_[slot] && !text.empty()) {
            out_ << "status: " << text << std::endl;
        }
        slots_[slot] = text;
    }
    void UpdatePlayButtons(bool) override {}
    void HideToTray() override {}
    // The caller must pass a slot below kSlots; only SetStatusText checks the range.
    const std::string& Slot(unsigned slot) const { return slots_[slot]; }

  private:
    static constexpr unsigned kSlots = 5;
    std::ostream& out_;
    std::string slots_[kSlots];
};

// No hint display: auto-play shows nothing but the status.
class NoHint : public controller::HintView {
  public:
    void SetSignature(const std::string&) override {}
    void ShowMoves(const engine::MoveList&) override {}
};

// Everything the run plays with, made in the application's order and gone in reverse; the
// engine waits for a decision thread still running as it goes.
struct Player {
    // Members are made in the order of their declarations below, whatever the order of this list.
    // Each must be declared after those it is built from: settings after config, engine after
    // model, and the controller last, as it takes references to most of the others.
    Player(platform::Desktop& desktop, platform::Clock& clock, settings::CConfig settingsFile,
           std::ostream& out)
        : config(std::move(settingsFile)),
          settings(LoadedSettings(config)),
          random(static_cast<uint32_t>(clock.CalendarSeconds())),
          templates(UserTemplateFolder()),
          glyphs(recognition::LoadGlyphTable(UserTemplateFolder())),
          colours(recognition::LoadFieldColours(UserTemplateFolder())),
          layout(screen::LoadLayout(UserTemplateFolder())),
          engine(model),
          screen(desktop, clock, model, settings, templates, random,
                 screen::ReaderFiles{.glyphs = &glyphs.table,
                                     .colours = &colours.table,
                                     .rankFile = {},
                                     .layout = &layout.layout}),
          port(screen),
          timers(clock),
          status(out),
          windows(desktop),
          controller(model, settings, state,
                     controller::ControllerPorts{.game = port,
                                                 .engine = engine,
                                                 .timers = timers,
                                                 .status = status,
                                                 .hint = hint,
                                                 .windows = windows,
                                                 .clock = clock}) {
        bestHold.StartBuilding();
        // Both callbacks hold `this`, so a Player must stay where it was made. The hold choice
        // reads the settings at the time of the call, so later changes to them count.
        engine.SetHoldChoiceSource([this] { return settings::HoldChoiceFor(settings, bestHold); });
        timers.SetHandler([this](int id) { controller.OnTimer(id); });
    }

    settings::CConfig config;
    settings::Settings settings;
    engine::GameModel model;
    controller::ControllerState state;
    desktop::RandomSource random;
    desktop::ProgramTemplateSource templates;
    recognition::LoadedGlyphTable glyphs;
    recognition::LoadedFieldColours colours;
    // Where the set found the game's elements; empty (the known geometry) without a layout file.
    screen::LoadedLayout layout;
    engine::BestHoldSource bestHold;
    engine::Engine engine;
    screen::GameScreen screen;
    controller::GameScreenPort port;
    ClockTimerHost timers;
    PrintedStatus status;
    NoHint hint;
    controller::DesktopWindowSystem windows;
    controller::PlayController controller;
};

// The diagnosis's guess in a sentence, for a game that was not found.
std::string Guess(platform::Desktop& desktop, platform::Clock& clock) {
    desktop::ProgramTemplateSource templates(UserTemplateFolder());
    desktop::DiagnosisOptions options;
    options.templateSet = desktop::DescribeTemplateSet(UserTemplateFolder());
    options.session = platform::ReadSessionFacts();
    const desktop::Diagnosis d = desktop::Diagnose(desktop, clock, templates, options);
    return d.advice.empty() ? d.finding : d.finding + " " + d.advice;
}

// Runs expiries until the game area is known; false when the time is up or the user stops.
bool FindGame(Player& p, platform::Clock& clock, TickCount limitMs,
              const std::function<bool()>& stop) {
    const TickCount start = clock.Ticks();
    // The difference from the start is cast back to TickCount, so it stays right when the tick
    // count wraps.
    const auto late = [&] { return static_cast<TickCount>(clock.Ticks() - start) >= limitMs; };
    while (!p.port.HasGameArea()) {
        // The time limit is also part of the stop question, so waiting for a distant timer ends
        // within about one nap of the limit. RunNext answers false as well when no timer is armed,
        // which ends the search early.
        if (late() || !p.timers.RunNext([&] { return stop() || late(); })) {
            return false;
        }
    }
    return true;
}

}  // namespace

int RunPlay(const PlayOptions& options, platform::Desktop& desktop, platform::Clock& clock,
            const std::function<bool()>& stop, PlayStreams io) {
    // Noted before the controller starts, while the pointer is still where the user left it.
    const Point pointer = desktop.CursorPos();
    settings::CConfig config = options.settingsFile.empty()
                                   ? settings::CConfig()
                                   : settings::CConfig(options.settingsFile);
    Player p(desktop, clock, std::move(config), io.out);
    p.controller.Start();

    const auto finish = [&](int status) {
        // The call is a toggle: without this check it would switch auto-play on when it is already
        // off.
        if (p.model.autoPlayActive) {
            p.controller.ToggleAutoPlay();
        }
        p.windows.MoveCursor(pointer);
        return status;
    };

    if (!FindGame(p, clock, static_cast<TickCount>(options.findSeconds) * 1000, stop)) {
        // FindGame answers false for an interrupt and for a timeout alike, so `stop` is asked
        // again to tell them apart. An interrupted user gets no diagnosis.
        if (stop()) {
            io.err << "velloway-play: interrupted before the game was found\n";
            return finish(kNotPlayed);
        }
        io.err << "velloway-play: the game was not found";
        const std::string& state = p.status.Slot(controller::kSlotState);
        if (!state.empty()) {
            io.err << " (" << state << ")";
        }
        io.err << '\n';
        const std::string guess = Guess(desktop, clock);
        if (!guess.empty()) {
            io.err << "velloway-play: " << guess << '\n';
        }
        return finish(kNotPlayed);
    }

    // Auto-play goes on from game to game until the last hand is dealt; then it stops by
    // itself at that hand's end, as when the play-time limit runs out, and deals no more.
    p.settings.AlwaysPlayAgain = true;
    p.controller.ToggleAutoPlay();
    // The toggle returns nothing here, so the model's flag tells whether auto-play took hold.
    if (!p.model.autoPlayActive) {
        io.err << "velloway-play: auto-play did not start ("
               << p.status.Slot(controller::kSlotState) << ")\n";
        return finish(kNotPlayed);
    }

    HandWatcher watcher;
    // Takes an empty answer without printing, so the results of Observe and Finish can be passed
    // straight in. Ending with std::endl flushes each line, so a hand shows as soon as it is
    // known.
    const auto print = [&](const std::optional<HandOutcome>& hand) {
        if (!hand) {
            return;
        }
        const std::string line = HandLine(*hand);
        io.out << line << std::endl;
        if (io.log) {
            *io.log << line << std::endl;
        }
    };
    // The stall time counts from the start of auto-play, which gives the first hand the same 120
    // seconds as later ones.
    TickCount lastHandAt = clock.Ticks();
    bool stalled = false;
    while (p.model.autoPlayActive) {
        // False means that the user stopped the run or that no timer is left to move play on.
        if (!p.timers.RunNext(stop)) {
            break;
        }
        // The last balance is hidden while a hand is in progress. The watcher relies on that gap
        // to tell a new balance from the one of the game before.
        const std::optional<int32_t> coins =
            p.state.counters.handInProgress ? std::nullopt : p.state.counters.lastCoins;
        const int32_t handsBefore = watcher.Hands();
        print(watcher.Observe(p.state.playSignature, p.model.handCards, coins));
        // The count rises when a hand ends, even if its line is still waiting for the balance, so
        // a slow balance is not mistaken for a stall.
        if (watcher.Hands() != handsBefore) {
            lastHandAt = clock.Ticks();
        }
        // With a limit of 3, this holds once two hands are finished and the third is dealt: 2 + 1
        // >= 3. It has to happen during the last hand, because at its end auto-play would already
        // go on to another game.
        if (options.hands && watcher.InHand() && watcher.Hands() + 1 >= *options.hands) {
            p.settings.AlwaysPlayAgain = false;
        }
        if (static_cast<TickCount>(clock.Ticks() - lastHandAt) >= kStallLimitMs) {
            stalled = true;
            break;
        }
    }

    // The last hand may still be waiting for its balance when the loop ends; it is printed here
    // with its coins not read.
    print(watcher.Finish());
    const int32_t hands = watcher.Hands();
    const bool interrupted = stop();
    int status = kPlayed;
    if (stalled) {
        io.err << "velloway-play: no hand was finished in " << kStallLimitMs / 1000 << " seconds ("
               << p.status.Slot(controller::kSlotState) << ")\n";
        // A stall counts as failure even if hands were played before it.
        status = kNotPlayed;
    } else if (options.hands && hands < *options.hands && !interrupted) {
        io.err << "velloway-play: auto-play stopped after " << hands << " of " << *options.hands
               << " hands (" << p.status.Slot(controller::kSlotState) << ")\n";
        // Falling short of the limit is reported but still counts as played if at least one hand
        // was finished: 2 of 5 gives kPlayed, 0 of 5 gives kNotPlayed. An interrupted run skips
        // this message and fails only if it finished no hand.
        status = hands > 0 ? kPlayed : kNotPlayed;
    } else if (hands == 0) {
        io.err << "velloway-play: stopped before a hand was played\n";
        status = kNotPlayed;
    }
    status = finish(status);
    io.out << "hands: " << hands;
    for (unsigned slot : {controller::kSlotSpins, controller::kSlotWins, controller::kSlotCoins}) {
        // Slots that were never filled are left out, so the summary can be as short as "hands: 0".
        if (!p.status.Slot(slot).empty()) {
            io.out << " | " << p.status.Slot(slot);
        }
    }
    io.out << std::endl;
    return status;
}

}  // namespace vw::play
