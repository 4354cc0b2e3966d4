/*
 * Gives each element a small, repeatable offset by hashing the seed, screen, piece and index
 * together. Nothing is stored for each element, so the order of calls does not matter.
 */
#include "table/layout_jitter.h"

#include <algorithm>

namespace vw::table {
namespace {

// SplitMix64's finaliser: every input bit reaches every output bit, so neighbouring keys
// give unrelated moves.
uint64_t Mix(uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

LayoutJitter::LayoutJitter(int32_t amount, uint32_t seed)
    : amount_(std::clamp(amount, 0, kMaxLayoutJitter)), seed_(seed) {}

Point LayoutJitter::Of(Screen screen, Piece piece, int32_t index) const {
    if (amount_ == 0)
        return {0, 0};
    // Each part has its own bits, so different pieces get different keys; only the low 8 bits of
    // the index count.
    const uint64_t key = (static_cast<uint64_t>(seed_) << 32) ^
                         (static_cast<uint64_t>(ScreenNumber(screen)) << 16) ^
                         (static_cast<uint64_t>(piece) << 8) ^ static_cast<uint64_t>(index & 0xFF);
    const uint64_t h = Mix(key);
    const uint64_t span = static_cast<uint64_t>(2 * amount_ + 1);
    // An amount of 6 gives a span of 13, so 0..12 becomes -6..6. The vertical move uses the upper
    // half of the hash.
    return {static_cast<int32_t>(h % span) - amount_,
            static_cast<int32_t>((h >> 32) % span) - amount_};
}

}  // namespace vw::table
