// BestHold and NextBestHoldClick run on the decision thread for every hand: once the tables
// are built they must not allocate. This program counts every allocation through the global
// operator new.
#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "engine/best_hold.h"
#include "tests/engine/hand_text.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// Not inlined: GCC would otherwise see free() applied to what operator new returned at the
// caller and warn of a mismatch that the replacement pair does not have.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace vw {
namespace {

TEST(BestHoldAllocation, AnswersAllocateNothingAfterSetUp) {
    const auto tables = engine::BuildBestHoldTables();
    const auto pays = engine::DefaultPayTable();
    const auto hand = test::Hand("5H 5C 9H 2H KH");
    const auto bad = test::Hand("5H 5C 9H 2H");
    const long before = allocations.load();
    const auto evaluation = engine::BestHold(*tables, hand, pays);
    const int click = engine::NextBestHoldClick(*tables, hand, pays);
    const int none = engine::NextBestHoldClick(*tables, bad, pays);
    const long after = allocations.load();
    EXPECT_EQ(after, before);
    // The counter sees allocations at all: building the tables made some.
    EXPECT_GT(before, 0);
    EXPECT_EQ(evaluation.best.mask, 0b11101);
    EXPECT_EQ(click, 0);
    EXPECT_EQ(none, engine::kNoHoldAnswer);
}

}  // namespace
}  // namespace vw
