// Finds the game inside the chosen browser window on every tick: one snapshot of the window,
// then the anchor templates in order, searched in one part of the window per tick. The first
// anchor found gives the game origin (its centre) and the screen type. While the game is
// tracked only the square around last tick's anchor is searched; otherwise the six sub-areas
// of the window take turns, one per tick. On a scaled display every coordinate here is in game
// pixels (see GameScale); while the game has not been found at the window's scale, each step
// also tries the cascade in its search area at one other common scale (a round of the areas
// for each).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/geometry.h"
#include "desktop/game_scale.h"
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

    // Reads every window at this scale from now on and never looks for another: for pictures
    // that are already in game pixels, such as calibration shots.
    void FixScale(const GameScale& scale);

    const GameArea& Area() const { return area_; }
    Point AnchorPoint() const { return anchorPoint_; }
    bool AnchorKnown() const { return anchorKnown_; }
    int32_t SearchPhase() const { return searchPhase_; }
    // The display scale the window is read at, and whether the game has been found at it
    // since the window was adopted or last changed size.
    const GameScale& Scale() const { return scale_; }
    bool ScaleConfirmed() const { return scaleConfirmed_; }

  private:
    void Lose();
    // The anchor cascade in one area of the snapshot; a find sets the origin and screen.
    bool SearchAnchors(const Rect& area);
    // The cascade at another common scale than the one kept, in this step's search area.
    bool TryOtherScale(const Rect& windowRect);
    // The common scale `index` with its grid fitted to the window (kept for a round).
    GameScale FittedScale(size_t index);
    // The scale the next round of the search areas tries.
    size_t UpcomingScale() const;
    // The common scale nearest the desktop's (its dots per inch over 96).
    size_t ScaleNearDisplay();
    // In the last two steps of a round, one axis each: the next round's grid fitted ahead.
    void FitAhead(size_t index);
    // Once the game is first found in a window, the cascade over the whole window at every
    // common scale: the scale whose anchor matches most closely is kept (a small anchor can
    // pass its tolerance at a neighbouring scale too). True when the game is found.
    bool ChooseScale(const Rect& windowRect);
    // The cascade over the whole window at one scale; the anchor's distance when found.
    bool SearchWholeWindow(const GameScale& scale, const Rect& windowRect, int32_t* distance);

    platform::Desktop& desktop_;
    WindowChooser& windows_;
    ImageMatcher& matcher_;
    GameArea area_;
    Point anchorPoint_{0, 0};
    bool anchorKnown_ = false;
    int32_t searchPhase_ = 0;
    bool hasReach_ = false;
    Rect reach_{};
    // The window's scale: kept once the game is found at it, looked for again (one other
    // scale a step, in turn from the one nearest the desktop's) while the game has not been
    // found at it since the window was adopted or resized, or has been missed for a whole
    // round of the search areas.
    GameScale scale_;
    bool scaleConfirmed_ = false;
    bool scaleFixed_ = false;
    int32_t missesAtScale_ = 0;
    size_t nextScale_ = 1;
    std::array<std::optional<GameScale>, kCommonScales.size()> fittedScales_{};
    // Grids fitted ahead for the next round, and the half-done fit (its scale and columns).
    std::array<bool, kCommonScales.size()> fittedAhead_{};
    size_t aheadIndex_ = kCommonScales.size();
    double aheadStartX_ = 0;
    int32_t lastAnchorId_ = 0;
};

}  // namespace vw::desktop
