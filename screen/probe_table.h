// Where each probe looks, for which templates, with which tolerance, and where it puts its
// rectangle once it has found its element (so that a click lands on the element itself).
#pragma once

#include <array>
#include <cstdint>

#include "core/geometry.h"

namespace vw::screen {

struct ProbeSpec {
    int32_t pos = 0;
    // The probe rectangle relative to the game origin (inclusive).
    Rect place;
    // Templates tried in order; the first found wins.
    std::array<int32_t, 3> templates{};
    int32_t templateCount = 0;
    int32_t tolerance = 25;
    // After a match centred on (x, y) the rectangle becomes `moveTo` relative to (x, y).
    bool moves = false;
    Rect moveTo;
};

inline constexpr std::array<ProbeSpec, 15> kProbes = {{
    {0, {-9, 71, 106, 110}, {172, 175, 206}, 3, 25, false, {}},
    {1, {90, 117, 310, 209}, {995}, 1, 25, true, {-20, -13, 101, 12}},
    {2, {-50, 485, 0, 536}, {227}, 1, 25, false, {}},
    {3, {-37, 517, 32, 564}, {222, 223}, 2, 25, false, {}},
    {4, {133, 282, 284, 325}, {218, 219}, 2, 25, true, {-12, -12, 101, 12}},
    {5, {272, 312, 400, 369}, {215, 216}, 2, 25, false, {}},
    {6, {-52, 479, -35, 495}, {213, 214}, 2, 25, false, {}},
    {7, {-50, 449, -34, 464}, {211, 212}, 2, 25, false, {}},
    {8, {220, 332, 452, 393}, {207, 208}, 2, 25, true, {-27, -15, 141, 14}},
    {13, {0, 444, 92, 498}, {176, 177, 195}, 3, 35, false, {}},
    {15, {-24, -21, 96, 24}, {173, 174}, 2, 25, true, {-5, -9, 78, 11}},
    // The play-again probe searches the anchor templates and checks colours (ProbePos16).
    {16, {-82, -66, 216, 86}, {998, 997, 996}, 3, 35, true, {30, -12, 152, 15}},
    {18, {-1, 455, 84, 492}, {233}, 1, 25, false, {}},
    {19, {311, 453, 386, 509}, {234}, 1, 25, false, {}},
    {24, {-139, 79, -103, 117}, {226}, 1, 25, false, {}},
}};

// The entry of a position; null for a position no probe owns.
const ProbeSpec* FindProbe(int32_t pos);

constexpr Rect Offset(const Rect& r, Point by) {
    return Rect{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

}  // namespace vw::screen
