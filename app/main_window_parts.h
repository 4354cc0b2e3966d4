// What the main window works with: the program's shared objects, made once by the application
// (fresh ones by each test) and handed to the window, which owns none of them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "controller/controller_state.h"
#include "controller/game_port.h"
#include "core/bitmap.h"
#include "engine/engine.h"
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
    GameModel& model;
    settings::Settings& settings;
    settings::CConfig& config;
    controller::ControllerState& controllerState;
    platform::Desktop& desktop;
    platform::Clock& clock;
    Engine& engine;
    controller::GamePort& game;
    const ui::ScreenPictures& pictures;
    sound::SoundPlayer& sound;
    // The skin, the buttons, the marker (the compiled-in artwork in the program).
    ui::BitmapLookup bitmaps;
    // The start-up sound and a sound file without a path are found here.
    std::filesystem::path programDirectory;
    // Tells the screen reader which window is the program's own, so it never watches it.
    std::function<void(WindowId)> setMainWindowHandle;
    // The screen reader's last picture of the game window, for bug reports.
    std::function<Bitmap()> lastSnapshot;
    // Opens a web address in the user's browser; the toolkit's default browser when empty.
    std::function<bool(const std::string& url)> openUrl;
    // Where bug reports are saved.
    std::filesystem::path bugReportFolder;
};

}  // namespace vw::app
