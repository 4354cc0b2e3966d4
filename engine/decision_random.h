// The random numbers the decision service draws its candidate points with.
#pragma once

#include <cstdint>
#include <functional>

namespace vw::engine {

// A source of uniformly distributed 32-bit values.
using DecisionRandom = std::function<uint32_t()>;
// A standard pseudo-random generator seeded from the clock.
DecisionRandom ClockSeededRandom();

}  // namespace vw::engine
