// The hold strategy over every five-card hand of a 52-card deck.
#include <array>

#include <benchmark/benchmark.h>

#include "engine/hold_strategy.h"

using vw::engine::card;
using vw::engine::DecideHold;

namespace {

// 52 choose 5. It must match what the loops visit, since the time per hand is derived from it.
constexpr double kAllHands = 2598960;

// Index 0 gives rank 2, suit 1; index 51 gives rank 14, suit 4. Each card gets its own x.
vw::engine::card DeckCard(int index) {
    vw::engine::card c;
    c.rank = 2 + index / 4;
    c.suit = 1 + index % 4;
    c.x = 10 + index;
    c.y = 20;
    return c;
}

// One iteration decides every hand once; the hands are built in place as the loops go.
void BM_DecideHoldAllHands(benchmark::State& state) {
    const vw::Point draw{700, 450};
    std::array<vw::engine::card, 52> deck;
    for (int i = 0; i < 52; ++i) {
        deck[static_cast<size_t>(i)] = DeckCard(i);
    }
    std::array<vw::engine::card, 5> hand;
    for (auto _ : state) {
        int64_t sum = 0;
        // Each index starts above the one before, so every set of five cards comes up once, in
        // ascending deck order.
        for (size_t a = 0; a < 52; ++a) {
            hand[0] = deck[a];
            for (size_t b = a + 1; b < 52; ++b) {
                hand[1] = deck[b];
                for (size_t c = b + 1; c < 52; ++c) {
                    hand[2] = deck[c];
                    for (size_t d = c + 1; d < 52; ++d) {
                        hand[3] = deck[d];
                        for (size_t e = d + 1; e < 52; ++e) {
                            hand[4] = deck[e];
                            // Summing the results keeps the calls from being optimised away. 64
                            // bits leave room: 2598960 results of 700 would already reach 1.8
                            // billion.
                            sum += vw::engine::DecideHold(hand, draw).x;
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["hands"] = kAllHands;
    // The rate flag multiplies by the iterations and divides by the time; the inversion turns that
    // into seconds per hand. Two iterations in one second give about 192 ns.
    state.counters["time_per_hand"] = benchmark::Counter(
        kAllHands, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecideHoldAllHands)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
