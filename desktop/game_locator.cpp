#include "desktop/game_locator.h"

#include <algorithm>

#include "desktop/anchors.h"
#include "desktop/mouse_input.h"

namespace vw::desktop {
using engine::ScreenType;

GameLocator::GameLocator(platform::Desktop& desktop, WindowChooser& windows, ImageMatcher& matcher)
    : desktop_(desktop), windows_(windows), matcher_(matcher) {}

bool GameLocator::FindGameWindow() {
    area_.gameWindow = windows_.FindGameWindow(Point{area_.originX, area_.originY});
    return area_.gameWindow != kNoWindow;
}

bool GameLocator::AdoptWindow(const Rect& windowRect) {
    return windows_.AdoptWindow(area_.gameWindow, windowRect);
}

void GameLocator::SetTrackedReach(const Rect& reach) {
    hasReach_ = true;
    reach_ = reach;
}

Rect GameLocator::TrackedPart() const {
    // The anchor's own square and play-again checks, and the reader's reach, all around an
    // origin that may lie up to the square's margin away from the last one.
    const Rect& c = kPlayAgainCheckReach;
    const Rect around{std::min({reach_.left, c.left, 0}), std::min({reach_.top, c.top, 0}),
                      std::max({reach_.right, c.right, 0}), std::max({reach_.bottom, c.bottom, 0})};
    return Rect{anchorPoint_.x + around.left - kTrackingMargin,
                anchorPoint_.y + around.top - kTrackingMargin,
                anchorPoint_.x + around.right + kTrackingMargin,
                anchorPoint_.y + around.bottom + kTrackingMargin};
}

void GameLocator::Lose() {
    anchorKnown_ = false;
    area_.originX = 0;
    area_.originY = 0;
}

GameLocator::Outcome GameLocator::Step() {
    area_.screenType = ScreenType::None;
    if (IsPrimaryButtonDown(desktop_))
        return {anchorKnown_, false};

    Rect windowRect;
    if (!FindGameWindow() || !desktop_.WindowRect(area_.gameWindow, &windowRect)) {
        // No window, or it went away between choosing and reading it.
        Lose();
        return {};
    }
    if (AdoptWindow(windowRect))
        anchorKnown_ = false;

    searchPhase_ += 1;
    if (searchPhase_ >= kTrackingPhase)
        searchPhase_ = 1;
    if (anchorKnown_)
        searchPhase_ = kTrackingPhase;

    if (anchorKnown_ && hasReach_)
        matcher_.TakeWindowSnapshot(area_.gameWindow, TrackedPart());
    else
        matcher_.TakeWindowSnapshot(area_.gameWindow);
    const Rect area = SearchArea(searchPhase_, windowRect.right - windowRect.left,
                                 windowRect.bottom - windowRect.top, anchorPoint_);

    for (const AnchorSpec& anchor : kAnchors) {
        ToleranceScope tolerance(matcher_, anchor.tolerance);
        for (int32_t i = 0; i < anchor.templateCount; ++i) {
            Point centre;
            if (!matcher_.FindTemplate(area_.gameWindow, anchor.templates[i], area, &centre))
                continue;
            // The first template found stands for the entry: if it fails the checks the
            // cascade goes on with the next entry, not the next template.
            if (anchor.playAgainChecks &&
                !PassesPlayAgainChecks(matcher_, area_.gameWindow, centre))
                break;
            anchorPoint_ = centre;
            area_.originX = centre.x;
            area_.originY = centre.y;
            area_.screenType = anchor.screenType;
            anchorKnown_ = true;
            return {true, true};
        }
    }
    Lose();
    return {};
}

}  // namespace vw::desktop
