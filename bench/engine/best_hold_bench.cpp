// The best hold: the one-time set-up of its tables (target under 2 s), one hand's expected
// pays of all 32 holds (target under 1 ms) and velloway-analyze's whole run (target under
// 30 s on one core).
#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/best_hold.h"
#include "tools/analyze/analysis.h"

namespace {

void BM_BuildBestHoldTables(benchmark::State& state) {
    for (auto _ : state) {
        auto tables = vw::engine::BuildBestHoldTables();
        benchmark::DoNotOptimize(tables.get());
    }
}
BENCHMARK(BM_BuildBestHoldTables)->Unit(benchmark::kMillisecond)->Iterations(3);

// A thousand seeded random hands, one after another; the figure is per hand.
void BM_BestHoldPerHand(benchmark::State& state) {
    const auto tables = vw::engine::BuildBestHoldTables();
    const auto pays = vw::engine::DefaultPayTable();
    std::mt19937 random(5);
    std::vector<std::array<vw::engine::card, 5>> hands(1000);
    for (auto& hand : hands) {
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i) {
            deck[static_cast<size_t>(i)] = i;
        }
        std::shuffle(deck.begin(), deck.end(), random);
        for (size_t i = 0; i < 5; ++i) {
            hand[i].rank = deck[i] / 4 + 2;
            hand[i].suit = deck[i] % 4 + 1;
        }
    }
    size_t n = 0;
    for (auto _ : state) {
        auto evaluation = vw::engine::BestHold(*tables, hands[n], pays);
        benchmark::DoNotOptimize(evaluation.best.mask);
        n = (n + 1) % hands.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BestHoldPerHand)->Unit(benchmark::kMicrosecond);

// What velloway-analyze does: the tables, then every class of deals.
void BM_AnalyzeEveryDeal(benchmark::State& state) {
    const auto pays = vw::engine::DefaultPayTable();
    for (auto _ : state) {
        const auto tables = vw::engine::BuildBestHoldTables();
        auto analysis = vw::tools::Analyze(*tables, pays);
        benchmark::DoNotOptimize(analysis.best.returnPercent);
    }
}
BENCHMARK(BM_AnalyzeEveryDeal)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
