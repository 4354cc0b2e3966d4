/*
 * Seeds a Mersenne Twister from the system clock and hands it out inside a callable; copies of
 * that callable advance independently.
 */
#include "engine/decision_random.h"

#include <chrono>
#include <random>

namespace vw::engine {

DecisionRandom ClockSeededRandom() {
    auto seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::mt19937 generator(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
    return [generator]() mutable { return static_cast<uint32_t>(generator()); };
}

}  // namespace vw::engine
