// The game model: the records and shared values through which the screen reader, the
// decision engine, the play loop, the move player and the hint display meet.
//
// The application makes exactly one GameModel and hands it to whoever needs it; tests make
// fresh ones. Everything in it is used on the user-interface thread only, except
// `decisionTarget` and `engineBusy` (shared with the decision thread, see below).
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "core/geometry.h"

namespace vw::engine {

// One card of the five-card hand.
struct card {
    int32_t x = -1;  // window point clicked to toggle this card's hold; -1 = not set
    int32_t y = -1;
    bool held = false;  // the hold mark is visible
    int32_t suit = 0;   // 1 clubs, 2 spades, 3 hearts, 4 diamonds; 0 = not recognised
    int32_t rank = 0;   // 2..10, 11 J, 12 Q, 13 K, 14 A; 0 = not recognised

    constexpr Point ClickPoint() const { return Point{x, y}; }
};

// Two cards are the same for change detection when rank, suit, held and click point agree: a
// card that moved (the page scrolled) needs a decision with its new point.
constexpr bool SameCard(const card& a, const card& b) {
    return a.rank == b.rank && a.suit == b.suit && a.held == b.held && a.x == b.x && a.y == b.y;
}
bool SameHand(const std::vector<card>& a, const std::vector<card>& b);

// One further screen item: a kind code and a point.
struct mainType {
    int32_t kind = 0;
    int32_t x = -1;
    int32_t y = -1;

    friend constexpr bool operator==(const mainType&, const mainType&) = default;
};

// The answer of the decision service: empty (nothing to do now), one screen-button code
// 0..16 (click the button of that signature position) or kTargetMove (click decisionTarget).
using MoveList = std::vector<int32_t>;
inline constexpr int32_t kTargetMove = 25;

// A point shared between threads as one 64-bit atomic, so both coordinates are always read
// and written together.
class AtomicPoint {
  public:
    AtomicPoint() : bits_(Pack(kNoPoint)) {}
    explicit AtomicPoint(Point p) : bits_(Pack(p)) {}
    AtomicPoint(const AtomicPoint&) = delete;
    AtomicPoint& operator=(const AtomicPoint&) = delete;

    Point Load() const { return Unpack(bits_.load(std::memory_order_acquire)); }
    void Store(Point p) { bits_.store(Pack(p), std::memory_order_release); }

  private:
    static constexpr uint64_t Pack(Point p) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(p.x)) << 32) |
               static_cast<uint32_t>(p.y);
    }
    static constexpr Point Unpack(uint64_t v) {
        return Point{static_cast<int32_t>(static_cast<uint32_t>(v >> 32)),
                     static_cast<int32_t>(static_cast<uint32_t>(v))};
    }

    std::atomic<uint64_t> bits_;
};

// A flag shared between threads: stores release, loads acquire, so whatever a thread wrote
// before storing the flag is visible to a thread that loads it.
class AtomicFlag {
  public:
    AtomicFlag() = default;
    AtomicFlag(const AtomicFlag&) = delete;
    AtomicFlag& operator=(const AtomicFlag&) = delete;

    bool Load() const { return value_.load(std::memory_order_acquire); }
    void Store(bool v) { value_.store(v, std::memory_order_release); }

  private:
    std::atomic<bool> value_{false};
};

// Every shared value of the game model. Writers: the screen reader fills the hand, the
// items, the point lists, screen4Choice and drawButtonPos; the options dialog sets
// settingsChanged; the engine writes decisionTarget and engineBusy and clears
// settingsChanged; the play controller owns autoPlayActive and playHintActive.
struct GameModel {
    // The hand as last read, in screen order (five cards while the hand screen shows).
    std::vector<card> handCards;
    // Further screen items; take part in change detection like the hand.
    std::vector<mainType> screenItems;
    // Where the draw button was last found; the engine's answer when nothing (more) is held.
    AtomicPoint drawButtonPos;
    // The four choice points of the four-way choice screen and the preset index (-1 = none).
    std::vector<Point> screen4Points;
    int32_t screen4Choice = -1;
    // Candidate click points found on screen types 6, 5 and 2.
    std::vector<Point> screen6Points;
    std::vector<Point> screen5Points;
    std::vector<Point> screen2Points;
    // Set when the user applied changed settings; forces a fresh decision.
    bool settingsChanged = false;
    // The point the current decision wants clicked; none = (-1, -1). Written by the decision
    // thread before it clears engineBusy; read it only after loading engineBusy as false.
    AtomicPoint decisionTarget;
    // True from the start of a decision thread until it has stored decisionTarget.
    AtomicFlag engineBusy;
    // Auto-play runs (also while a single Play Hint is carried out).
    bool autoPlayActive = false;
    // The running auto-play is a single Play Hint.
    bool playHintActive = false;
};

}  // namespace vw::engine
