// The table's deterministic random source: the same seed gives the same game on every
// compiler and library, because the engine is std::mt19937 (fully specified) and the range
// reduction is our own rather than a distribution class.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace vw::table {

class Rng {
  public:
    explicit Rng(uint32_t seed) : engine_(seed) {}

    // A value from 0 to n - 1 without modulo bias; 0 when n is 0 or less.
    int32_t Below(int32_t n);
    // True with a probability of percent / 100.
    bool Percent(int32_t percent) { return Below(100) < percent; }

    template <class T>
    void Shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) {
            const size_t j = static_cast<size_t>(Below(static_cast<int32_t>(i)));
            std::swap(v[i - 1], v[j]);
        }
    }

  private:
    std::mt19937 engine_;
};

}  // namespace vw::table
