// The screen reader's pictures as the main window's widgets read them.
#pragma once

#include "screen/game_screen.h"
#include "ui/screen_pictures.h"

namespace vw::app {

class GameScreenPictures : public ui::ScreenPictures {
  public:
    // The screen reader is not owned and must outlive this object.
    explicit GameScreenPictures(const screen::GameScreen& screen) : screen_(screen) {}

    const Bitmap* ProbeImage(int position) const override {
        const auto& probes = screen_.pictures().probeImages;
        return position >= 0 && position < static_cast<int>(probes.size())
                   ? &probes[static_cast<size_t>(position)]
                   : nullptr;
    }
    const Bitmap* HintImage() const override { return &screen_.pictures().hintImage; }
    Rect HintRect() const override { return screen_.pictures().hintRect; }
    const Bitmap* RankImage() const override { return &screen_.pictures().rankImage; }

  private:
    const screen::GameScreen& screen_;
};

}  // namespace vw::app
