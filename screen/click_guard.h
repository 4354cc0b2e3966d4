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
// load takes half a second and more to draw the game's answer to a click, and a busy one
// several seconds; while it has not, the screen still shows what the click was made on, and
// clicking on that again acts on a screen that is already gone (a second deal click draws, a
// second hold click releases). So the wait follows the game: at least kClickSettleMs, and at
// least kAnswerWaitFactor times the slowest answer seen in this session. Until the game has
// answered a click once its pace is unknown, and the wait is kFirstClickWaitMs.
inline constexpr TickCount kClickSettleMs = 2500;
inline constexpr TickCount kAnswerWaitFactor = 4;
inline constexpr TickCount kFirstClickWaitMs = kAnswerWaitFactor * kClickSettleMs;

// How fast the game has answered clicks in this session.
struct GamePace {
    bool answerSeen = false;
    TickCount slowestAnswerMs = 0;
};

// How long a click that shows no answer waits before it is made again.
TickCount RepeatWaitMs(const GamePace& pace);

// The last click made, and on which reading.
struct LastClick {
    bool made = false;
    Reading reading;
    TickCount tick = 0;
    // A reading unlike the click's has been seen since: the game answered.
    bool answered = false;
    // When the first of the clicks made on this same unanswered reading was made: a game
    // slower than the wait answers the first click after its repeat was made.
    TickCount firstTick = 0;
};

// The click just made on `now`: a repeat of the last one when that was made on the same
// reading and is still unanswered.
LastClick ClickMade(const LastClick& last, const Reading& now, TickCount ticks);

// Takes note of a new reading: the first one unlike the last click's is the game's answer. Its
// delay, counted from the first click on that reading (from the last one while no answer has
// been seen yet, as the first wait is already long), sets the pace when it came within the
// wait of the last click and within twice the wait of the first: a screen that changes long
// after clicks that had no effect says nothing about the game's pace.
void NoteAnswer(LastClick& last, GamePace& pace, const Reading& now, TickCount ticks);

// True when a click on `now` must wait: the last click was made on a reading the same as
// `now` less than RepeatWaitMs ago.
bool ClickMustWait(const LastClick& last, const GamePace& pace, const Reading& now,
                   TickCount ticks);

// The two clicks that move a hand on, and that do harm when the game gets them twice: a second
// deal click draws with nothing held, a second draw click deals the next hand.
enum class ClickKind { Other, Deal, Draw };

// The last deal or draw click whose hand has not yet moved on.
struct PendingDealDraw {
    ClickKind kind = ClickKind::Other;  // Other: none pending
    TickCount tick = 0;
    int32_t coins = 0;  // the coin balance read before the click (0: unread)
    std::vector<engine::card> cards;
};

// The hand has moved on from a pending click's phase: after a deal, the draw button shows
// without the deal button; after a draw, the deal button shows without the draw button; or
// another screen shows. The click is no longer pending.
void NotePhase(PendingDealDraw& pending, const Reading& now);

enum class RepeatVerdict {
    Allowed,   // not a repeat, or a repeat of a click that had no effect
    Wait,      // a repeat before the game may have answered
    Answered,  // the coins or the cards changed since the click: the game has answered it
};

// Whether a click of `kind` on a screen with these coins and cards may be made now.
RepeatVerdict DealDrawRepeat(const PendingDealDraw& pending, ClickKind kind, int32_t coins,
                             const std::vector<engine::card>& cards, TickCount ticks,
                             TickCount waitMs);

// True when the click rectangle around a target point (window coordinates) lies inside one of
// the places where targets are read on screen `screenType` with its origin at `origin`: the
// cards and the draw button of the hand screen, the regions of the candidate points, the four
// doors. No other screen has target points.
bool TargetWithinScreen(engine::ScreenType screenType, Point origin, const Rect& click);

}  // namespace vw::screen
