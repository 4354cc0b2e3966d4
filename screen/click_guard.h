// What keeps the move player from clicking where it should not: a target point is clicked
// only where targets are read on the screen showing, and a click is not repeated on a screen
// that still reads exactly as it did when the last click was made, until the game has had
// time to answer it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "engine/game_model.h"
#include "engine/signature.h"

namespace vw::screen {

// Everything one reading of the screen found that a click can change: the screen and where
// it stands, the signature, the hand with its hold marks, the items and candidate points and
// the bet. The four-way choice is not part of it: it is drawn afresh at every reading, so it
// changes while the screen does not.
struct Reading {
    engine::ScreenType screenType = engine::ScreenType::None;
    Point origin{0, 0};
    std::string signature;
    std::vector<engine::card> hand;
    std::vector<engine::mainType> items;
    std::vector<Point> screen2Points;
    std::vector<Point> screen4Points;
    std::vector<Point> screen5Points;
    std::vector<Point> screen6Points;
    int32_t bet = 0;
};

// Two readings that would look the same to the decision engine and the move player. Cards
// compare by rank, suit, hold mark and click point.
bool SameReading(const Reading& a, const Reading& b);

// How long a click may take to show on the screen before it is tried again. A browser under
// load takes half a second and more to draw the game's answer to a click; while it has not,
// the screen still shows what the click was made on, and clicking on that again acts on a
// screen that is already gone (a second deal click draws, a second hold click releases).
inline constexpr TickCount kClickSettleMs = 2500;

// The last click made, and on which reading.
struct LastClick {
    bool made = false;
    Reading reading;
    TickCount tick = 0;
};

// True when a click on `now` must wait: the last click was made on a reading the same as
// `now` less than kClickSettleMs ago.
bool ClickMustWait(const LastClick& last, const Reading& now, TickCount ticks);

// True when the click rectangle around a target point (window coordinates) lies inside one of
// the places where targets are read on screen `screenType` with its origin at `origin`: the
// cards and the draw button of the hand screen, the regions of the candidate points, the four
// doors. No other screen has target points.
bool TargetWithinScreen(engine::ScreenType screenType, Point origin, const Rect& click);

}  // namespace vw::screen
