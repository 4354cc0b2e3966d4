/*
 * Builds a simulated desktop around one picture and lets a GameScreen search it for the game. The
 * constructor adds the templates and the window first and creates the reader last. Locate then
 * repeats the search step until it succeeds.
 */
#include "calibration/shot_desktop.h"

#include <algorithm>
#include <utility>

#include "platform/sim/picture_source.h"

namespace vw::calibration {
namespace {

// The simulated screen holds the whole shot, and is at least as large as a usual desktop.
platform::Size ScreenFor(const Bitmap& picture) {
    // An 800 x 600 shot gets a 1280 x 1024 screen, and a 1920 x 1080 shot keeps its own size.
    return {std::max(picture.Width(), 1280), std::max(picture.Height(), 1024)};
}

}  // namespace

ShotDesktop::ShotDesktop(const Bitmap& picture, const CalibratedSet& set,
                         const std::filesystem::path& rankFile)
    : desktop_(ScreenFor(picture), &clock_) {
    for (const auto& [id, bitmap] : set.templates)
        templates_.Add(id, bitmap);
    platform::sim::WindowSpec window;
    window.title = "Calibration shot - Browser";
    window.className = "VellowayShot";
    window.rect = {0, 0, picture.Width(), picture.Height()};
    window.content = std::make_shared<platform::sim::PictureSource>(picture);
    desktop_.AddWindow(std::move(window));
    screen::ReaderFiles files;
    // Null stands for a set without glyphs.
    files.glyphs = set.glyphs ? &*set.glyphs : nullptr;
    files.colours = &set.colours;
    files.learnt = set.learnt ? &*set.learnt : nullptr;
    files.rankFile = rankFile;
    screen_ = std::make_unique<screen::GameScreen>(desktop_, clock_, model_, settings_, templates_,
                                                   random_, files);
    // The shots are already in game pixels.
    screen_->locator().FixScale(desktop::GameScale{});
}

bool ShotDesktop::Locate() {
    // Stops at the first success, and gives up after kMaxLocationSteps failed steps.
    for (int32_t step = 0; step < kMaxLocationSteps; ++step)
        if (screen_->FindGame())
            return true;
    return false;
}

}  // namespace vw::calibration
