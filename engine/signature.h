// The vocabulary the screen reader, the decision service, the play loop, the move player and
// the hint display share: the screen-state signature and the screens of the game.
//
// The signature holds one character per element the reader looked for: 'X' when it was seen,
// '.' when it was not or was not looked for. A position is at once the element's probe
// rectangle, its captured picture and the move code that clicks it. The decision service
// clicks the lowest screen button showing, so the numbers also set the order of the clicks.
#pragma once

#include <cstdint>
#include <string_view>

namespace vw::engine {

inline constexpr int32_t kSignatureLength = 26;

// Positions the reader writes; every other position always holds '.'.
inline constexpr int32_t kPopupButton = 0;       // pop-up screen's button
inline constexpr int32_t kWelcomeButton = 1;     // welcome screen's button
inline constexpr int32_t kRefillButton = 2;      // free-coins refill on the hand screen
inline constexpr int32_t kContinueButton = 3;    // pick-bonus screen once its picks are done
inline constexpr int32_t kBuyButton = 4;         // out-of-coins screen's first button
inline constexpr int32_t kLowStakesSign = 5;     // hand screen, latches the lowest bet
inline constexpr int32_t kLowerBetButton = 6;    // hand screen
inline constexpr int32_t kRaiseBetButton = 7;    // hand screen
inline constexpr int32_t kFreeCoinsButton = 8;   // out-of-coins screen's second button
inline constexpr int32_t kDealButton = 13;       // hand screen between hands: a hand has ended
inline constexpr int32_t kRankButton = 15;       // rank screen
inline constexpr int32_t kPlayAgainButton = 16;  // end of a session
inline constexpr int32_t kDrawButton = 18;       // hand screen while a hand is held
inline constexpr int32_t kHoldMarker = 19;       // hand screen: the cards can be held
inline constexpr int32_t kPickMarker = 24;       // pick-bonus screen: picks are left

// Positions 0 to kLastScreenButton are screen buttons: the decision service clicks the
// lowest of them that shows, and the hint display shows its picture.
inline constexpr int32_t kLastScreenButton = kPlayAgainButton;

// The screen the location step recognised, by the anchor it found.
enum class ScreenType : int32_t {
    None = 0,
    Welcome = 1,
    PickBonus = 2,
    OutOfCoins = 3,
    FourWayChoice = 4,
    SpotPick = 5,
    SpotPickWide = 6,
    Hand = 7,
    PlayAgain = 8,
    Popup = 9,
    Rank = 10,
};

// The screen's number, 0 for none and 1 to 10, as logs and reports write it.
constexpr int32_t ScreenNumber(ScreenType s) {
    return static_cast<int32_t>(s);
}

// A game has ended: the deal button (the hand is over) or the play-again button shows.
bool ShowsEndOfGame(std::string_view signature);

}  // namespace vw::engine
