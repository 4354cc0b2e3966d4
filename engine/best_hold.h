// The best hold: the exact expected pay of each of the 32 holds of a dealt hand.
//
// BuildBestHoldTables counts, once, for every set S of up to four of the 52 cards, how many of
// the five-card hands that contain S end as each final-hand kind: N(S). A hold S with discards
// D = hand \ S reaches exactly the final hands that contain S and none of D, and by
// inclusion-exclusion their counts are
//     sum over T subset of D of (-1)^|T| N(S u T).
// All 32 holds need only the N of the hand's 31 subsets of up to four cards (read once) and
// of the hand itself (its own kind, worked out directly), combined one card at a time. Every
// draw comes from the 47 unseen cards, so the counts are divided by C(47, 5 - |S|).
//
// Memory: the tables hold 10 counts of 4 bytes for each of the 294,204 sets of up to four
// cards (1 + 52 + 1,326 + 22,100 + 270,725): 11.8 MB. Building them takes well under two
// seconds (about 0.6 s here); BestHold then needs no allocation and about a microsecond a hand.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/game_model.h"
#include "engine/hold_strategy.h"
#include "engine/pay_table.h"

namespace vw::engine {

// The precomputed counts; immutable once built, safe to share across threads.
class BestHoldTables;

// The one-time set-up.
std::shared_ptr<const BestHoldTables> BuildBestHoldTables();

// One hold: bit i set = hand[i] held; the expected pay per coin bet.
struct HoldValue {
    uint8_t mask = 0;
    double expectedPay = 0;
};

// byMask[m] is the hold with mask m; best is the chosen one.
struct HoldEvaluation {
    std::array<HoldValue, 32> byMask;
    HoldValue best;
};

// Two holds whose expected pays differ by at most this much count as equal.
inline constexpr double kHoldTieTolerance = 1e-9;

// The exact expected pay of all 32 holds of a five-card hand (rank 2..14, suit 1..4 as in
// engine::card); the hand's held flags are ignored. Ties (within kHoldTieTolerance) go to the
// hold with fewer cards, then to the lower mask, so the same hand always gets the same hold.
// A hand that is not five distinct recognised cards gets all zeros and the empty hold.
HoldEvaluation BestHold(const BestHoldTables& tables, std::span<const card> hand,
                        const PayTable& pays);

// Same shape as NextHoldClick: the index of the next card of the best hold that is not held
// yet, kClickDraw when all are held (cards held beyond the best hold are left as they are),
// kNoHoldAnswer when the hand is not five distinct recognised cards.
int NextBestHoldClick(const BestHoldTables& tables, std::span<const card> hand,
                      const PayTable& pays);

// The finer answer the analyser needs: for each hold mask, how many of its draws end as each
// final-hand kind (indexed by FinalHand). The draws of a hold of n cards number DrawCount(n).
using HoldOutcomes = std::array<std::array<int32_t, kFinalHandKinds>, 32>;

// C(47, 5 - heldCards): the draws of a hold of that many cards.
int32_t DrawCount(int heldCards);

// Fills `out` and returns true, or returns false (out untouched) when the hand is not five
// distinct recognised cards. No allocation.
bool CountHoldOutcomes(const BestHoldTables& tables, std::span<const card> hand, HoldOutcomes& out);

// The expected pays of the counted holds under a pay table, and the best with the tie-break
// above.
HoldEvaluation EvaluateHolds(const HoldOutcomes& outcomes, const PayTable& pays);

// The kind of five distinct recognised cards (Nothing for any other hand).
FinalHand KindOfHand(std::span<const card> hand);

}  // namespace vw::engine
