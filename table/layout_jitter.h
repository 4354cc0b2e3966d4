// Moves each element of the game a few pixels from where the layout puts it, as another build
// of a game or another browser's layout does. The move of an element depends only on the
// amount, the seed and the element, so every program that draws the table with the same
// --layout-jitter and --layout-seed draws the same layout, and the click targets follow.
#pragma once

#include <cstdint>

#include "core/geometry.h"
#include "table/screen.h"

namespace vw::table {

inline constexpr int32_t kMaxLayoutJitter = 6;

// The elements that move, each as one piece with what belongs to it (a button with its label
// and icon, a card with its corner index, a field with its digits).
enum class Piece : int32_t {
    Anchor,  // the screen's anchor (the rank screen's anchor is its button's end)
    StartButton,
    CoinField,
    BetField,
    Card,      // index 0..4
    HoldMark,  // index 0..4: the mark and its label
    RaiseButton,
    LowerButton,
    DealButton,
    HoldPlate,
    LowStakesSign,
    RefillButton,
    BuyButton,
    FreeButton,
    PickMarker,
    Spot,  // index: the spot or door
    ContinueButton,
    CloseButton,
    PlayAgainButton,
    RankPicture,
};

class LayoutJitter {
  public:
    LayoutJitter() = default;
    // `amount` is clamped to 0..kMaxLayoutJitter.
    LayoutJitter(int32_t amount, uint32_t seed);

    int32_t Amount() const { return amount_; }
    uint32_t Seed() const { return seed_; }
    bool None() const { return amount_ == 0; }
    // How far the piece is moved on the screen, each coordinate within +-Amount().
    Point Of(Screen screen, Piece piece, int32_t index = 0) const;

  private:
    int32_t amount_ = 0;
    uint32_t seed_ = 0;
};

}  // namespace vw::table
