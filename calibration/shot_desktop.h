// One shot shown as Velloway would meet it: a browser window of a simulated desktop whose page
// is the shot, read by a GameScreen that knows only a calibrated set (its templates, glyphs and
// field colours). The window's content starts at its top-left corner, so window coordinates
// are the shot's pixels.
#pragma once

#include <filesystem>
#include <memory>

#include "calibration/calibration_set.h"
#include "core/bitmap.h"
#include "desktop/random_source.h"
#include "desktop/template_source.h"
#include "engine/game_model.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/virtual_clock.h"
#include "screen/game_screen.h"
#include "settings/settings.h"

namespace vw::calibration {

// The most location steps a shot may take: the six sub-areas of the window each once, then
// the square around the anchor found.
inline constexpr int32_t kMaxLocationSteps = 7;

class ShotDesktop {
  public:
    // `rankFile` is where the reader keeps its rank picture; it is never written, since no
    // reading of the whole screen is made, but must not be the program's own.
    ShotDesktop(const Bitmap& picture, const CalibratedSet& set,
                const std::filesystem::path& rankFile);
    ShotDesktop(const ShotDesktop&) = delete;
    ShotDesktop& operator=(const ShotDesktop&) = delete;

    // Location steps until the game is found, at most kMaxLocationSteps; whether it was.
    bool Locate();

    screen::GameScreen& Screen() { return *screen_; }
    engine::GameModel& Model() { return model_; }
    // Where the window's content starts on the window: the shot's pixel (0, 0).
    static constexpr Point kContentStart{0, 0};

  private:
    platform::sim::VirtualClock clock_{1000};
    platform::sim::SimDesktop desktop_;
    desktop::MemoryTemplateSource templates_;
    engine::GameModel model_;
    settings::Settings settings_;
    desktop::RandomSource random_{1};
    std::unique_ptr<screen::GameScreen> screen_;
};

}  // namespace vw::calibration
