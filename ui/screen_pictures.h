// The pictures the screen reader captures for the main window to show: the captured picture
// of each signature position, the main region of the game with the rectangle it came from,
// and the player's rank. The main window hands an implementation to the skinned window and
// the hint display, which read it whenever they paint.
#pragma once

#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::ui {

class ScreenPictures {
  public:
    virtual ~ScreenPictures() = default;

    // The captured picture of signature position 0..25; null or empty when none was taken.
    virtual const Bitmap* ProbeImage(int position) const = 0;
    // The main region of the game as last captured; null or empty when discarded.
    virtual const Bitmap* HintImage() const = 0;
    // Where HintImage came from, in game-window coordinates with inclusive corners.
    virtual Rect HintRect() const = 0;
    // The player's rank picture; null or empty when there is none.
    virtual const Bitmap* RankImage() const = 0;
};

}  // namespace vw::ui
