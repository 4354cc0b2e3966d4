// The main window over fresh shared objects on the real X display: a settings file of its own
// in a temporary folder, a scripted game, recorded sounds and web addresses.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "controller/desktop_window_system.h"
#include "controller/game_port.h"
#include "controller/play_controller.h"
#include "engine/engine.h"
#include "platform/system_clock.h"
#include "platform/x11/x11_desktop.h"
#include "settings/settings_store.h"
#include "sound/sound_player.h"
#include "tests/ui/ui_test_support.h"
#include "ui/resource_bitmaps.h"

namespace vw::app::testing {

using ui::testing::Pump;
using ui::testing::PumpUntil;

// A game that is never found; counts what the play loop asks of it.
struct ScriptedGame : controller::GamePort {
    int findCalls = 0;
    int readCalls = 0;
    bool HasWindow() override { return false; }
    bool HasGameArea() override { return false; }
    bool IsGameWhollyVisible() override { return false; }
    bool FindGame() override {
        ++findCalls;
        return false;
    }
    bool IsGameInFront() override { return false; }
    void BringGameToFront() override {}
    std::string ReadScreen() override {
        ++readCalls;
        return std::string(26, '.');
    }
    int32_t ReadCoins() override { return 0; }
    engine::PlayResult PlayMoves(const engine::MoveList&) override {
        return engine::kPlayNothingToDo;
    }
    bool IsActivatePending() override { return false; }
};

struct RecordingSound : sound::SoundPlayer {
    std::vector<std::filesystem::path> played;
    void Play(const std::filesystem::path& file) override { played.push_back(file); }
    void Stop() override {}
};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        desktop = platform::x11::X11Desktop::Open("", &error);
        ASSERT_TRUE(desktop) << error;
        folder = std::filesystem::temp_directory_path() /
                 ("vw-app-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The ticker is pointed at a closed local port: it fails at once and shows nothing.
        WriteSettings("[TICKER]\nUrl=https://127.0.0.1:9/tickertext/ticker.txt\n");
        config = std::make_unique<settings::CConfig>(folder / "Brennick.ini");
    }

    void TearDown() override {
        if (window != nullptr) {
            window->Destroy();
            window = nullptr;
            Pump(std::chrono::milliseconds(50));
        }
        std::filesystem::remove_all(folder);
    }

    void WriteSettings(const std::string& text) {
        std::ofstream(folder / "Brennick.ini", std::ios::trunc) << text;
    }

    // Makes the window as the program does (the settings loaded from the file, the window over
    // the shared objects, the play controller over the window's views and timers) and runs its
    // start-up sequence; shows it when asked.
    CBaseTemplateDlg& Open(bool show = true) {
        settings::LoadSettings(*config, settings);
        window = new CBaseTemplateDlg(MainWindowParts{
            .model = model,
            .settings = settings,
            .config = *config,
            .controllerState = state,
            .desktop = *desktop,
            .clock = clock,
            .pictures = pictures,
            .sound = sound,
            .bitmaps = ui::ResourceBitmaps(),
            .programDirectory = folder,
            .setMainWindowHandle = [this](WindowId w) { handedHandle = w; },
            .lastSnapshot = [] { return Bitmap(4, 3, MakeColour(10, 200, 30)); },
            .openUrl =
                [this](const std::string& url) {
                    openedUrls.push_back(url);
                    return true;
                },
            .bugReportFolder = folder / "reports",
            .gameWindow =
                [this] {
                    ++gameWindowAsks;
                    return kNoWindow;
                },
        });
        window->SetMessageReporter([this](const wxString& text) { messages.push_back(text); });
        CBaseTemplateDlg* w = window;
        windowSystems.push_back(std::make_unique<controller::DesktopWindowSystem>(
            *desktop, [w](Point screen) { return w->IsCursorOnAutoPlayButton(screen); }));
        controllers.push_back(std::make_unique<controller::PlayController>(
            model, settings, state,
            controller::ControllerPorts{.game = game,
                                        .engine = engine,
                                        .timers = window->Timers(),
                                        .status = window->StatusViews(),
                                        .hint = window->HintViews(),
                                        .windows = *windowSystems.back(),
                                        .clock = clock}));
        window->OnInitDialog(*controllers.back());
        if (show) {
            window->ShowMainWindow();
            WaitUntilMapped();
        }
        return *window;
    }

    // Waits until the window manager shows the window with its frame.
    void WaitUntilMapped() {
        PumpUntil([&] {
            Rect r;
            return window->MainWindowHandle() != kNoWindow &&
                   desktop->IsVisible(window->MainWindowHandle()) &&
                   desktop->WindowRect(window->MainWindowHandle(), &r);
        });
        Pump(std::chrono::milliseconds(150));
    }

    // The window's rectangle with the window manager's frame, as the desktop reports it.
    Rect FrameRect() {
        Rect r;
        desktop->WindowRect(window->MainWindowHandle(), &r);
        return r;
    }

    std::unique_ptr<platform::x11::X11Desktop> desktop;
    platform::SystemClock clock;
    std::filesystem::path folder;
    std::unique_ptr<settings::CConfig> config;
    settings::Settings settings;
    engine::GameModel model;
    controller::ControllerState state;
    engine::Engine engine{model};
    ScriptedGame game;
    ui::testing::FakePictures pictures;
    RecordingSound sound;
    // The play controller of each window opened, kept until the test ends.
    std::vector<std::unique_ptr<controller::DesktopWindowSystem>> windowSystems;
    std::vector<std::unique_ptr<controller::PlayController>> controllers;
    std::vector<std::string> openedUrls;
    std::vector<wxString> messages;
    WindowId handedHandle = kNoWindow;
    // How often the calibration window asked for the window the screen reader watches.
    int gameWindowAsks = 0;
    CBaseTemplateDlg* window = nullptr;
};

}  // namespace vw::app::testing
