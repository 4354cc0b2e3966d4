// The program's pseudo-random numbers: a generator with the C library's rand/srand contract
// (values 0 to 32767, the same sequence for the same seed), held in one object that the
// application makes and hands to whoever draws, so tests can fix it.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/desktop.h"

namespace vw::desktop {

class RandomSource {
  public:
    static constexpr int32_t kMax = 32767;

    explicit RandomSource(uint32_t seed = 1) : state_(seed) {}

    void Seed(uint32_t seed) { state_ = seed; }  // srand
    int32_t Next();                              // rand: 0 .. kMax

    // Flipped by each RandomBelow call: every second answer is mirrored.
    bool mirrorNext = false;

  private:
    uint32_t state_;
};

// A number from 0 to n - 1. Reseeds the generator from the calendar time in seconds on
// every call and mirrors every second answer, so two calls within one second give answers
// that add up to n - 1. For n of 0 (or below) or above 30000 a message box says
// "invalid random input" first; n of 0 or below then answers 0.
int32_t RandomBelow(RandomSource& random, platform::Clock& clock, platform::Desktop& desktop,
                    int32_t n);

}  // namespace vw::desktop
