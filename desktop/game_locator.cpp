#include "desktop/game_locator.h"

#include <algorithm>
#include <cmath>

#include "desktop/anchors.h"
#include "desktop/mouse_input.h"

namespace vw::desktop {
using engine::ScreenType;

GameLocator::GameLocator(platform::Desktop& desktop, WindowChooser& windows, ImageMatcher& matcher)
    : desktop_(desktop), windows_(windows), matcher_(matcher) {}

bool GameLocator::FindGameWindow() {
    // The chooser looks at the window under the origin, in window pixels.
    Point origin{area_.originX, area_.originY};
    if ((origin.x != 0 || origin.y != 0) && !scale_.IsOne())
        origin = scale_.WindowPixelOf(origin);
    area_.gameWindow = windows_.FindGameWindow(origin);
    return area_.gameWindow != kNoWindow;
}

bool GameLocator::AdoptWindow(const Rect& windowRect) {
    return windows_.AdoptWindow(area_.gameWindow, windowRect);
}

void GameLocator::SetTrackedReach(const Rect& reach) {
    hasReach_ = true;
    reach_ = reach;
}

void GameLocator::FixScale(const GameScale& scale) {
    scale_ = scale;
    scaleFixed_ = true;
    scaleConfirmed_ = true;
    missesAtScale_ = 0;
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
    if (AdoptWindow(windowRect)) {
        anchorKnown_ = false;
        // A new window or a new size: the scale is looked for again, the kept one first,
        // unless it is fixed.
        scaleConfirmed_ = scaleFixed_;
        missesAtScale_ = 0;
        fittedScales_ = {};
        fittedAhead_ = {};
        aheadIndex_ = kCommonScales.size();
        // The desktop's own scale, from its dots per inch, is the likeliest: it goes first.
        nextScale_ = ScaleNearDisplay();
    }

    searchPhase_ += 1;
    if (searchPhase_ >= kTrackingPhase)
        searchPhase_ = 1;
    if (anchorKnown_)
        searchPhase_ = kTrackingPhase;

    matcher_.SetScale(scale_);
    if (anchorKnown_ && hasReach_)
        matcher_.TakeWindowSnapshot(area_.gameWindow, TrackedCaptureArea(anchorPoint_, reach_));
    else
        matcher_.TakeWindowSnapshot(area_.gameWindow);
    const Rect area =
        SearchArea(searchPhase_, scale_.GameWidth(windowRect.right - windowRect.left),
                   scale_.GameHeight(windowRect.bottom - windowRect.top), anchorPoint_);
    if (SearchAnchors(area)) {
        if (!scaleConfirmed_)
            return {ChooseScale(windowRect), true};
        missesAtScale_ = 0;
        return {true, true};
    }
    Lose();
    missesAtScale_ += 1;
    if (!scaleFixed_ && (!scaleConfirmed_ || missesAtScale_ >= kTrackingPhase - 1) &&
        TryOtherScale(windowRect))
        return {ChooseScale(windowRect), true};
    return {};
}

bool GameLocator::SearchWholeWindow(const GameScale& scale, const Rect& windowRect,
                                    int32_t* distance) {
    matcher_.SetScale(scale);
    const Rect whole{0, 0, scale.GameWidth(windowRect.right - windowRect.left),
                     scale.GameHeight(windowRect.bottom - windowRect.top)};
    // Resampled from this step's one capture of the window where there is one, so that
    // trying every scale does not capture the window once for each.
    if (!matcher_.RescaleSnapshot(area_.gameWindow, whole))
        matcher_.TakeWindowSnapshot(area_.gameWindow);
    if (!SearchAnchors(whole))
        return false;
    *distance = matcher_.MatchDistance(lastAnchorId_, anchorPoint_);
    return true;
}

bool GameLocator::ChooseScale(const Rect& windowRect) {
    // The scale the anchor was just found at goes first: when it matches exactly no other
    // scale can match more closely, and the other whole-window searches are saved.
    const double foundFactor = matcher_.Scale().factor;
    std::array<size_t, kCommonScales.size()> order{};
    size_t count = 0;
    for (size_t i = 0; i < kCommonScales.size(); ++i)
        if (kCommonScales[i] == foundFactor)
            order[count++] = i;
    for (size_t i = 0; i < kCommonScales.size(); ++i)
        if (kCommonScales[i] != foundFactor)
            order[count++] = i;

    GameScale best;
    int32_t bestDistance = 257;
    bool bestSearchedLast = false;
    for (const size_t i : order) {
        const GameScale candidate = FittedScale(i);
        int32_t distance = 0;
        const bool found = SearchWholeWindow(candidate, windowRect, &distance);
        bestSearchedLast = found && distance < bestDistance;
        if (bestSearchedLast) {
            bestDistance = distance;
            best = candidate;
            if (distance == 0)
                break;
        }
    }
    int32_t distance = 0;
    if (bestDistance > 256 ||
        (!bestSearchedLast && !SearchWholeWindow(best, windowRect, &distance))) {
        matcher_.SetScale(scale_);
        Lose();
        return false;
    }
    scale_ = best;
    scaleConfirmed_ = true;
    missesAtScale_ = 0;
    return true;
}

bool GameLocator::SearchAnchors(const Rect& area) {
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
            lastAnchorId_ = anchor.templates[i];
            area_.originX = centre.x;
            area_.originY = centre.y;
            area_.screenType = anchor.screenType;
            anchorKnown_ = true;
            return true;
        }
    }
    return false;
}

bool GameLocator::TryOtherScale(const Rect& windowRect) {
    // One other scale for a whole round of the search areas, in the area this step searched,
    // so that a step costs about one more area search; the next round takes the next scale.
    if (kCommonScales[nextScale_ % kCommonScales.size()] == scale_.factor)
        ++nextScale_;
    const size_t index = nextScale_ % kCommonScales.size();
    // The grid is fitted afresh for each round: the page may have been zoomed when it was
    // last fitted (the zoom reset comes after adoption and keeps the size). The last two
    // steps of a round fit the next round's grid ahead, one axis each, so that no step
    // carries a whole fit; a round not fitted ahead fits at its start.
    if (searchPhase_ == 1) {
        if (!fittedAhead_[index])
            fittedScales_[index].reset();
        fittedAhead_ = {};
    }
    FitAhead(UpcomingScale());
    if (searchPhase_ >= kTrackingPhase - 1)
        ++nextScale_;
    const GameScale candidate = FittedScale(index);
    matcher_.SetScale(candidate);
    const Rect area =
        SearchArea(searchPhase_, candidate.GameWidth(windowRect.right - windowRect.left),
                   candidate.GameHeight(windowRect.bottom - windowRect.top), anchorPoint_);
    // The area and what the play-again checks look at around an anchor in it; resampled from
    // this step's capture of the whole window when there is one.
    const Rect& c = kPlayAgainCheckReach;
    const Rect part{area.left + std::min(c.left, 0), area.top + std::min(c.top, 0),
                    area.right + std::max(c.right, 0), area.bottom + std::max(c.bottom, 0)};
    if (!matcher_.RescaleSnapshot(area_.gameWindow, part))
        matcher_.TakeWindowSnapshot(area_.gameWindow, part);
    if (SearchAnchors(area))
        return true;
    matcher_.SetScale(scale_);
    Lose();
    return false;
}

size_t GameLocator::ScaleNearDisplay() {
    const double display = desktop_.DotsPerInch().horizontal / 96.0;
    size_t nearest = 0;
    for (size_t i = 1; i < kCommonScales.size(); ++i) {
        if (std::abs(kCommonScales[i] - display) < std::abs(kCommonScales[nearest] - display))
            nearest = i;
    }
    return nearest;
}

size_t GameLocator::UpcomingScale() const {
    const size_t next = nextScale_ + 1;
    return kCommonScales[next % kCommonScales.size()] == scale_.factor
               ? (next + 1) % kCommonScales.size()
               : next % kCommonScales.size();
}

void GameLocator::FitAhead(size_t index) {
    const double factor = kCommonScales[index];
    if (searchPhase_ == kTrackingPhase - 2) {
        aheadIndex_ = index;
        aheadStartX_ = matcher_.FitGridStart(area_.gameWindow, factor, true);
        return;
    }
    if (searchPhase_ != kTrackingPhase - 1 || aheadIndex_ != index)
        return;
    aheadIndex_ = kCommonScales.size();
    fittedScales_[index] =
        GameScale{factor, aheadStartX_, matcher_.FitGridStart(area_.gameWindow, factor, false)};
    fittedAhead_[index] = true;
}

GameScale GameLocator::FittedScale(size_t index) {
    std::optional<GameScale>& fitted = fittedScales_[index];
    if (!fitted)
        fitted = matcher_.FitScale(area_.gameWindow, kCommonScales[index]);
    return *fitted;
}

}  // namespace vw::desktop
