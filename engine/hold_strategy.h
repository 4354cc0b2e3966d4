// The hold strategy: for a dealt five-card hand, which card to click next.
//
// A click on a card toggles its hold mark and a click on the draw button draws, so the
// strategy answers one click at a time: the next card the best hold pattern wants held that
// is not held yet, or the draw button once every card of the pattern is held (or nothing is
// worth holding). It keeps no state between calls.
#pragma once

#include <span>

#include "core/geometry.h"
#include "engine/game_model.h"

namespace vw::engine {

// NextHoldClick's answer when the draw button is to be clicked.
inline constexpr int kClickDraw = -1;
// NextHoldClick's answer for a hand that does not have exactly five cards.
inline constexpr int kNoHoldAnswer = -2;

// The index in `hand` of the card to click next, kClickDraw, or kNoHoldAnswer when the hand
// is not five cards. Never the index of a held card.
int NextHoldClick(std::span<const card> hand);

// The point to click next: the chosen card's click point, or `drawButton`; none for a hand
// that is not five cards.
Point DecideHold(std::span<const card> hand, Point drawButton);

}  // namespace vw::engine
