// Where each probe looks, for which templates, with which tolerance, and where it puts its
// rectangle once it has found its element (so that a click lands on the element itself).
#pragma once

#include <array>
#include <cstdint>

#include "core/geometry.h"
#include "engine/signature.h"

namespace vw::screen {

struct ProbeSpec {
    int32_t pos = 0;
    // The probe rectangle relative to the game origin (inclusive).
    Rect place{};
    // Templates tried in order; the first found wins.
    std::array<int32_t, 3> templates{};
    int32_t templateCount = 0;
    int32_t tolerance = 25;
    // After a match centred on (x, y) the rectangle becomes `moveTo` relative to (x, y).
    bool moves = false;
    Rect moveTo{};
};

inline constexpr std::array<ProbeSpec, 15> kProbes = {{
    {.pos = engine::kPopupButton,
     .place = {-9, 71, 106, 110},
     .templates = {172, 175, 206},
     .templateCount = 3,
     .tolerance = 25},
    {.pos = engine::kWelcomeButton,
     .place = {90, 117, 310, 209},
     .templates = {995},
     .templateCount = 1,
     .tolerance = 25,
     .moves = true,
     .moveTo = {-20, -13, 101, 12}},
    {.pos = engine::kRefillButton,
     .place = {-50, 485, 0, 536},
     .templates = {227},
     .templateCount = 1,
     .tolerance = 25},
    {.pos = engine::kContinueButton,
     .place = {-37, 517, 32, 564},
     .templates = {222, 223},
     .templateCount = 2,
     .tolerance = 25},
    {.pos = engine::kBuyButton,
     .place = {133, 282, 284, 325},
     .templates = {218, 219},
     .templateCount = 2,
     .tolerance = 25,
     .moves = true,
     .moveTo = {-12, -12, 101, 12}},
    {.pos = engine::kLowStakesSign,
     .place = {272, 312, 400, 369},
     .templates = {215, 216},
     .templateCount = 2,
     .tolerance = 25},
    {.pos = engine::kLowerBetButton,
     .place = {-52, 479, -35, 495},
     .templates = {213, 214},
     .templateCount = 2,
     .tolerance = 25},
    {.pos = engine::kRaiseBetButton,
     .place = {-50, 449, -34, 464},
     .templates = {211, 212},
     .templateCount = 2,
     .tolerance = 25},
    {.pos = engine::kFreeCoinsButton,
     .place = {220, 332, 452, 393},
     .templates = {207, 208},
     .templateCount = 2,
     .tolerance = 25,
     .moves = true,
     .moveTo = {-27, -15, 141, 14}},
    {.pos = engine::kDealButton,
     .place = {0, 444, 92, 498},
     .templates = {176, 177, 195},
     .templateCount = 3,
     .tolerance = 35},
    {.pos = engine::kRankButton,
     .place = {-24, -21, 96, 24},
     .templates = {173, 174},
     .templateCount = 2,
     .tolerance = 25,
     .moves = true,
     .moveTo = {-5, -9, 78, 11}},
    // The play-again probe searches the anchor templates and checks colours (ProbePos16).
    {.pos = engine::kPlayAgainButton,
     .place = {-82, -66, 216, 86},
     .templates = {998, 997, 996},
     .templateCount = 3,
     .tolerance = 35,
     .moves = true,
     .moveTo = {30, -12, 152, 15}},
    {.pos = engine::kDrawButton,
     .place = {-1, 455, 84, 492},
     .templates = {233},
     .templateCount = 1,
     .tolerance = 25},
    {.pos = engine::kHoldMarker,
     .place = {311, 453, 386, 509},
     .templates = {234},
     .templateCount = 1,
     .tolerance = 25},
    {.pos = engine::kPickMarker,
     .place = {-139, 79, -103, 117},
     .templates = {226},
     .templateCount = 1,
     .tolerance = 25},
}};

// The entry of a position; null for a position no probe owns.
const ProbeSpec* FindProbe(int32_t pos);

constexpr Rect Offset(const Rect& r, Point by) {
    return Rect{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

}  // namespace vw::screen
