// The play controller in a small world: the simulated desktop and its virtual clock, the
// virtual timer host, the real engine (decision threads held back until the test runs them),
// a scripted game and recording views.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "controller/desktop_window_system.h"
#include "controller/play_controller.h"
#include "controller/virtual_timer_host.h"
#include "engine/engine.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/virtual_clock.h"

namespace vw::controller::test {

// A 26-character signature with 'X' at the given positions.
inline std::string Sig(std::initializer_list<int> xs) {
    std::string s(26, '.');
    for (int i : xs) {
        s[static_cast<size_t>(i)] = 'X';
    }
    return s;
}
inline const std::string kBlank = Sig({});
// The hand screen with a dealt hand: the engine answers it from a decision thread.
inline const std::string kHandScreen = Sig({18, 19});

// A game whose answers the test sets; records what the controller asked of it.
class ScriptedGame : public GamePort {
  public:
    explicit ScriptedGame(platform::Clock& clock) : clock_(clock) {}

    bool window = true;
    bool area = true;
    bool inFront = true;
    bool findSucceeds = true;
    bool activatePending = false;
    // The located game lies wholly inside its window and on the screen.
    bool whollyVisible = true;
    // FindGame locates the game area when the window is there.
    bool areaOnFind = false;
    int32_t coins = 1000;
    // What ReadScreen returns; `script`, when set, decides instead.
    std::string screen = kBlank;
    std::function<std::string()> script;
    // How long a reading takes.
    uint32_t readMs = 0;
    // How long a non-empty PlayMoves keeps the thread busy, and what it does to the game.
    uint32_t clickMs = 0;
    std::function<void(const engine::MoveList&)> onPlay;
    // What PlayMoves answers for a non-empty list; an empty one is nothing to do.
    engine::PlayResult playResult = engine::kPlayClicked;

    std::vector<TickCount> reads;
    std::vector<engine::MoveList> played;
    std::vector<TickCount> playTicks;
    int finds = 0;
    int brings = 0;
    int coinReads = 0;

    bool HasWindow() override { return window; }
    bool HasGameArea() override { return window && area; }
    bool IsGameWhollyVisible() override { return HasGameArea() && whollyVisible; }
    bool FindGame() override {
        ++finds;
        if (findSucceeds && window && areaOnFind) {
            area = true;
        }
        return findSucceeds && window && area;
    }
    bool IsGameInFront() override { return HasGameArea() && inFront; }
    void BringGameToFront() override {
        ++brings;
        inFront = true;
    }
    std::string ReadScreen() override {
        reads.push_back(clock_.Ticks());
        clock_.Sleep(readMs);
        return script ? script() : screen;
    }
    int32_t ReadCoins() override {
        ++coinReads;
        return coins;
    }
    engine::PlayResult PlayMoves(const engine::MoveList& moves) override {
        played.push_back(moves);
        playTicks.push_back(clock_.Ticks());
        if (!moves.empty() && clickMs != 0) {
            clock_.Sleep(clickMs);
        }
        if (onPlay) {
            onPlay(moves);
        }
        return moves.empty() ? engine::kPlayNothingToDo : playResult;
    }
    bool IsActivatePending() override { return activatePending; }

    // The moves actually clicked (PlayMoves calls with a non-empty list).
    std::vector<engine::MoveList> Clicked() const {
        std::vector<engine::MoveList> out;
        for (const engine::MoveList& m : played) {
            if (!m.empty()) {
                out.push_back(m);
            }
        }
        return out;
    }

  private:
    platform::Clock& clock_;
};

// A game of two screens: the raise-bet button (mid-game), then the play-again screen.
class TwoScreenGame {
  public:
    explicit TwoScreenGame(ScriptedGame& game) {
        game.script = [this] { return atEnd_ ? Sig({16}) : Sig({7}); };
        game.onPlay = [this](const engine::MoveList& m) {
            if (m == engine::MoveList{7}) {
                atEnd_ = true;
            } else if (m == engine::MoveList{16}) {
                atEnd_ = false;
                ++games_;
            }
        };
    }
    int games() const { return games_; }

  private:
    bool atEnd_ = false;
    int games_ = 0;
};

class RecordingStatus : public StatusView {
  public:
    std::array<std::string, 6> slots;
    std::vector<std::pair<unsigned, std::string>> history;
    std::vector<bool> buttons;  // every UpdatePlayButtons argument
    int trayHides = 0;

    void SetStatusText(unsigned slot, const std::string& text) override {
        if (slot < slots.size()) {
            slots[slot] = text;
        }
        history.emplace_back(slot, text);
    }
    void UpdatePlayButtons(bool autoPlayOn) override { buttons.push_back(autoPlayOn); }
    void HideToTray() override { ++trayHides; }
};

class RecordingHint : public HintView {
  public:
    std::vector<std::string> signatures;
    std::vector<engine::MoveList> moves;

    void SetSignature(const std::string& signature) override { signatures.push_back(signature); }
    void ShowMoves(const engine::MoveList& m) override { moves.push_back(m); }
};

// The support library's bug-report window.
inline platform::sim::WindowSpec BugReportWindow() {
    platform::sim::WindowSpec spec;
    spec.title = "Send Bug Report";
    spec.className = "libBRDlg";
    spec.rect = {100, 100, 500, 400};
    return spec;
}

class ControllerFixture : public ::testing::Test {
  protected:
    static constexpr int64_t kStartCalendar = 1'700'000'000;
    // The AutoPlay button of the main window, in screen pixels (inclusive).
    static constexpr Rect kAutoPlayButton{1100, 500, 1204, 532};

    ControllerFixture() {
        timers_.SetHandler([this](int id) { controller_.OnTimer(id); });
        desktop_.SetCursor({640, 400});
        // A dealt hand for the decision thread to work on.
        model_.handCards = {{100, 300, false, 1, 14},
                            {200, 300, false, 2, 14},
                            {300, 300, false, 3, 5},
                            {400, 300, false, 4, 9},
                            {500, 300, false, 1, 2}};
        model_.drawButtonPos.Store({600, 450});
    }
    ~ControllerFixture() override { RunJobs(); }

    // Runs the decision threads started so far, on the test's thread.
    void RunJobs() {
        while (!jobs_.empty()) {
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            job();
        }
    }

    TickCount Now() { return clock_.Ticks(); }
    // Lets the timers run until the clock shows `tick`.
    void RunUntil(TickCount tick) { timers_.RunFor(tick - Now()); }
    void HoldButton(bool down) { desktop_.SetKeyState(platform::kVkLeftButton, down); }

    // Switches auto-play on with the AutoPlay button.
    void SwitchOn() {
        controller_.ToggleAutoPlay();
        ASSERT_TRUE(model_.autoPlayActive);
    }

    platform::sim::VirtualClock clock_{0, kStartCalendar};
    platform::sim::SimDesktop desktop_{{1280, 1024}, &clock_};
    VirtualTimerHost timers_{clock_};
    ScriptedGame game_{clock_};
    RecordingStatus status_;
    RecordingHint hint_;
    DesktopWindowSystem windows_{desktop_, [](Point p) {
                                     return p.x >= kAutoPlayButton.left &&
                                            p.x <= kAutoPlayButton.right &&
                                            p.y >= kAutoPlayButton.top &&
                                            p.y <= kAutoPlayButton.bottom;
                                 }};
    engine::GameModel model_;
    settings::Settings settings_;
    ControllerState state_;
    // Decision threads finish at once unless held back; held ones run at RunJobs.
    bool holdThreads_ = false;
    std::deque<std::function<void()>> jobs_;
    int threadsStarted_ = 0;
    engine::Engine engine_{model_, [] { return 0u; },
                           [this](std::function<void()> job) {
                               ++threadsStarted_;
                               if (holdThreads_) {
                                   jobs_.push_back(std::move(job));
                               } else {
                                   job();
                               }
                               return true;
                           }};
    PlayController controller_{
        model_, settings_, state_, {game_, engine_, timers_, status_, hint_, windows_, clock_}};
};

}  // namespace vw::controller::test
