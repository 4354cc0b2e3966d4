// Starting the decision thread.
#pragma once

#include <cstdint>
#include <functional>

namespace vw {

// Runs `job` on a new thread that nobody joins. False when no thread could be made; the job
// has then not run and never will.
using ThreadStarter = std::function<bool(std::function<void()> job)>;
bool StartDetachedThread(std::function<void()> job);

// A source of uniformly distributed 32-bit values.
using RandomSource = std::function<uint32_t()>;
// A standard pseudo-random generator seeded from the clock.
RandomSource ClockSeededRandom();

}  // namespace vw
