// What the main window works with: the program's shared objects, made once by the application
// (fresh ones by each test) and handed to the window, which owns none of them. The play
// controller is not among them: it is made over the window's views and timers and handed to
// OnInitDialog.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "controller/controller_state.h"
#include "core/bitmap.h"
#include "engine/game_model.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "sound/sound_player.h"
#include "ui/bitmap_lookup.h"
#include "ui/screen_pictures.h"

namespace vw::app {

struct MainWindowParts {
    engine::GameModel& model;
    // Loaded from the settings file before the window is made.
    settings::Settings& settings;
    // The settings file: the options dialog writes it, the ticker reads its address from it.
    settings::CConfig& config;
    // The signatures each routine read last, for bug reports.
    controller::ControllerState& controllerState;
    platform::Desktop& desktop;
    platform::Clock& clock;
    const ui::ScreenPictures& pictures;
    sound::SoundPlayer& sound;
    // The skin, the buttons, the marker (the compiled-in artwork in the program).
    ui::BitmapLookup bitmaps;
    // A sound file without a full path that is not beside the settings file is found here.
    std::filesystem::path programDirectory;
    // Tells the screen reader which window is the program's own, so it never watches it.
    std::function<void(WindowId)> setMainWindowHandle;
    // The screen reader's last picture of the game window, for bug reports.
    std::function<Bitmap()> lastSnapshot;
    // Opens a web address in the user's browser; the toolkit's default browser when empty.
    std::function<bool(const std::string& url)> openUrl;
    // Where bug reports are saved.
    std::filesystem::path bugReportFolder;
    // The window the screen reader chooses to watch (GameScreen::FindGameWindow), kNoWindow
    // when there is none; the calibration window captures the game from it. When empty, the
    // calibration window takes the front-most window that may show the game.
    std::function<WindowId()> gameWindow = {};
};

}  // namespace vw::app
