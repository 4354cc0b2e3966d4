/*
 * Searches the game window for each probe's templates and answers 'X' for found or '.' for not
 * found, the characters ReadScreen puts into the signature. Most positions go straight through
 * Probe; the draw button also records where it was found, and play-again adds colour checks. A
 * match can move the shared probeRect_ entry, which PlayMoves later clicks and CaptureProbeImages
 * copies, so probing must come before both.
 */
#include "desktop/anchors.h"
#include "screen/game_screen.h"
#include "screen/probe_table.h"

namespace vw::screen {
using engine::kBuyButton;
using engine::kContinueButton;
using engine::kDealButton;
using engine::kDrawButton;
using engine::kFreeCoinsButton;
using engine::kHoldMarker;
using engine::kLowerBetButton;
using engine::kLowStakesSign;
using engine::kPickMarker;
using engine::kPlayAgainButton;
using engine::kPopupButton;
using engine::kRaiseBetButton;
using engine::kRankButton;
using engine::kRefillButton;
using engine::kWelcomeButton;

char GameScreen::Probe(int32_t pos, Point* found) {
    const ProbeSpec* spec = FindProbe(pos);
    if (spec == nullptr)
        return '.';
    // A reference, so a move below changes the stored rectangle, which is also where the next
    // search looks until it is set again.
    Rect& rect = probeRect_[static_cast<size_t>(pos)];
    desktop::ToleranceScope tolerance(matcher_, spec->tolerance);
    for (int32_t i = 0; i < spec->templateCount; ++i) {
        Point centre;
        if (!matcher_.FindTemplate(gameWindow(), spec->templates[i], rect, &centre))
            continue;
        // For the welcome button, a match centred on (200, 160) turns {-20, -13, 101, 12} into the
        // rectangle {180, 147, 301, 172}.
        if (spec->moves)
            rect = Offset(spec->moveTo, centre);
        if (found != nullptr)
            *found = centre;
        return 'X';
    }
    return '.';
}

char GameScreen::ProbePos0() {
    return Probe(kPopupButton);
}
char GameScreen::ProbePos1() {
    return Probe(kWelcomeButton);
}
char GameScreen::ProbePos2() {
    return Probe(kRefillButton);
}
char GameScreen::ProbePos3() {
    return Probe(kContinueButton);
}
char GameScreen::ProbePos4() {
    return Probe(kBuyButton);
}
char GameScreen::ProbePos5() {
    return Probe(kLowStakesSign);
}
char GameScreen::ProbePos6() {
    return Probe(kLowerBetButton);
}
char GameScreen::ProbePos7() {
    return Probe(kRaiseBetButton);
}
char GameScreen::ProbePos8() {
    return Probe(kFreeCoinsButton);
}
char GameScreen::ProbePos13() {
    return Probe(kDealButton);
}
char GameScreen::ProbePos15() {
    return Probe(kRankButton);
}
char GameScreen::ProbePos19() {
    return Probe(kHoldMarker);
}
char GameScreen::ProbePos24() {
    return Probe(kPickMarker);
}

char GameScreen::ProbePos18() {
    Point centre;
    const char answer = Probe(kDrawButton, &centre);
    // The centre is written only on a match, so a miss keeps the position stored earlier.
    if (answer == 'X')
        model_.drawButtonPos.Store(centre);
    return answer;
}

// The play-again button: its edge templates, then the colour checks around the edge found.
char GameScreen::ProbePos16() {
    const ProbeSpec* spec = FindProbe(kPlayAgainButton);
    if (spec == nullptr)
        return '.';
    const Point origin{originX(), originY()};
    Rect& rect = probeRect_[kPlayAgainButton];
    // Starts each search from the full search area, undoing the move to the button made by an
    // earlier match.
    rect = Offset(spec->place, origin);
    desktop::ToleranceScope tolerance(matcher_, spec->tolerance);
    for (int32_t i = 0; i < spec->templateCount; ++i) {
        Point a;
        if (!matcher_.FindTemplate(gameWindow(), spec->templates[i], rect, &a))
            continue;
        // A failed colour check ends the probe without trying the remaining templates, and the
        // rectangle stays at the search area.
        if (!desktop::PassesPlayAgainChecks(matcher_, gameWindow(), a))
            return '.';
        rect = Offset(spec->moveTo, a);
        return 'X';
    }
    return '.';
}

}  // namespace vw::screen
