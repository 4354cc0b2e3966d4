// The bet amounts the raise and lower buttons step through.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vw::table {

inline constexpr std::array<int32_t, 11> kBetLevels = {10, 15, 20,  25,  40, 55,
                                                       70, 85, 100, 125, 150};
inline constexpr int32_t kMinBet = kBetLevels.front();

// The index of the highest level not above `coins`; -1 when even the lowest is too much.
int32_t HighestAffordableLevel(int32_t coins);

}  // namespace vw::table
