// Finds the game inside the chosen browser window on every tick: one snapshot of the window,
// then the anchor templates in order, searched in one part of the window per tick. The first
// anchor found gives the game origin (its centre) and the screen type. While the game is
// tracked only the square around last tick's anchor is searched; otherwise the six sub-areas
// of the window take turns, one per tick.
#pragma once

#include <cstdint>

#include "core/geometry.h"
#include "desktop/image_matcher.h"
#include "desktop/window_chooser.h"
#include "engine/signature.h"
#include "platform/desktop.h"

namespace vw::desktop {

// Where the game is: the watched window, the game origin in window coordinates ((0, 0) = not
// found) and the recognised screen.
struct GameArea {
    WindowId gameWindow = kNoWindow;
    int32_t originX = 0;
    int32_t originY = 0;
    engine::ScreenType screenType = engine::ScreenType::None;
};

class GameLocator {
  public:
    GameLocator(platform::Desktop& desktop, WindowChooser& windows, ImageMatcher& matcher);

    struct Outcome {
        bool answer = false;   // what FindGame answers
        bool located = false;  // an anchor was found this step (the origin is new)
    };

    // One location step. While the user holds the primary button nothing changes and the
    // answer is whether the game is being tracked; the screen type reads 0 then.
    Outcome Step();

    // Chooses the window to watch (gameWindow); true when there is one.
    bool FindGameWindow();
    // The bookkeeping after FindGameWindow; true when the anchor must be dropped.
    bool AdoptWindow(const Rect& windowRect);

    // What the reader reads around the game origin (inclusive, relative to the origin). Once
    // it is set, a step while the game is tracked captures only that, widened by the tracking
    // square's reach, instead of the whole window: everything read there this tick lies inside
    // it, since the origin moves at most that far between steps. Unset, every step captures
    // the whole window.
    void SetTrackedReach(const Rect& reach);

    const GameArea& Area() const { return area_; }
    Point AnchorPoint() const { return anchorPoint_; }
    bool AnchorKnown() const { return anchorKnown_; }
    int32_t SearchPhase() const { return searchPhase_; }

  private:
    void Lose();
    // The part of the window a tracked step captures.
    Rect TrackedPart() const;

    platform::Desktop& desktop_;
    WindowChooser& windows_;
    ImageMatcher& matcher_;
    GameArea area_;
    Point anchorPoint_{0, 0};
    bool anchorKnown_ = false;
    int32_t searchPhase_ = 0;
    bool hasReach_ = false;
    Rect reach_{};
};

}  // namespace vw::desktop
