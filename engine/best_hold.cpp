/*
 * Scores holds by table lookup instead of dealing out draws. The BestHoldTables constructor
 * classifies every five-card hand once and files the result under its smaller subsets.
 * CountHoldOutcomes reads those rows for a dealt hand and turns them into counts per hold, which
 * EvaluateHolds then prices with a pay table; BestHold and NextBestHoldClick run the two in that
 * order. Cards travel as indexes 0..51, and SortedIndexes must accept a hand first, because the
 * helpers after it rely on range, distinctness and ascending order without checking.
 */
#include "engine/best_hold.h"

#include <bit>
#include <vector>

namespace vw::engine {
namespace {

constexpr int kHandSize = 5;
constexpr int kDeck = 52;
constexpr int kHolds = 32;
constexpr int kAllHeld = kHolds - 1;

// Binomial coefficients C(n, k) for n <= 52 and k <= 5.
struct Binomials {
    std::array<std::array<int32_t, kHandSize + 1>, kDeck + 1> c{};
    constexpr Binomials() {
        for (int n = 0; n <= kDeck; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= kHandSize; ++k) {
                // Pascal's rule; row 0 is set apart because no row precedes it. Entries with k > n
                // come out as 0, which SetIndex needs for its lowest cards.
                c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
            }
        }
    }
};
constexpr Binomials kBinomials;

constexpr int32_t Choose(int n, int k) {
    return kBinomials.c[n][k];
}

// Sets of up to four cards, one block per size: the empty set, then the 52 singles, ...
struct SetOffsets {
    std::array<int32_t, kHandSize + 1> first{};
    constexpr SetOffsets() {
        for (int k = 1; k <= kHandSize; ++k) {
            // Running sums of the block sizes: 0, 1, 53, 1379, 23479, 294204. The last is where
            // five-card sets would begin, so it doubles as the number of sets.
            first[k] = first[k - 1] + Choose(kDeck, k - 1);
        }
    }
};
constexpr SetOffsets kOffsets;
constexpr int32_t kSetCount = kOffsets.first[kHandSize];  // 294,204 sets of 0..4 cards

// A card as 0..51: rank 2..14 and suit 1..4 as (rank - 2) * 4 + suit - 1.
int CardIndex(const card& c) {
    // Dividing by 4 gives the rank index back and the remainder the suit: a queen of suit 3 is 42,
    // which splits into 10 and 2.
    return (c.rank - 2) * 4 + (c.suit - 1);
}

// The kind of five distinct card indexes.
FinalHand KindOfIndexes(const std::array<int, kHandSize>& cards) {
    uint32_t rankBits = 0;
    std::array<int, 13> perRank{};
    bool oneSuit = true;
    for (int c : cards) {
        rankBits |= 1u << (c / 4);
        ++perRank[static_cast<size_t>(c / 4)];
        oneSuit = oneSuit && c % 4 == cards[0] % 4;
    }
    int most = 0;
    int pairs = 0;
    int highPair = 0;
    for (int r = 0; r < 13; ++r) {
        most = std::max(most, perRank[static_cast<size_t>(r)]);
        if (perRank[static_cast<size_t>(r)] == 2) {
            ++pairs;
            highPair |= r >= 9 ? 1 : 0;  // jacks (rank index 9) or better
        }
    }
    if (std::popcount(rankBits) == kHandSize) {
        const int low = std::countr_zero(rankBits);
        const bool run = (rankBits >> low) == 0x1F;
        const bool wheel = rankBits == 0x100F;  // A 2 3 4 5
        if (run || wheel) {
            if (oneSuit) {
                // A lowest bit of 8 means a run from ten to ace. The wheel's lowest bit is 0, so a
                // suited one is a plain straight flush.
                return low == 8 ? FinalHand::RoyalFlush : FinalHand::StraightFlush;
            }
            return FinalHand::Straight;
        }
        return oneSuit ? FinalHand::Flush : FinalHand::Nothing;
    }
    if (most == 4) {
        return FinalHand::FourOfAKind;
    }
    if (most == 3) {
        return pairs == 1 ? FinalHand::FullHouse : FinalHand::ThreeOfAKind;
    }
    if (pairs == 2) {
        return FinalHand::TwoPair;
    }
    // Exactly one pair is left at this point, so highPair can only refer to that pair.
    return highPair != 0 ? FinalHand::JacksOrBetter : FinalHand::Nothing;
}

// The block index of a set of ascending card indexes (combinatorial number system).
int32_t SetIndex(const int* cards, int size) {
    int32_t index = kOffsets.first[size];
    for (int i = 0; i < size; ++i) {
        // Cards {3, 7} land at 53 + C(3,1) + C(7,2) = 53 + 3 + 21 = 77. Out of ascending order,
        // different sets could share an index.
        index += Choose(cards[i], i + 1);
    }
    return index;
}

// The hand's card indexes in ascending order and the hand position of each; false when the
// hand is not five distinct recognised cards.
bool SortedIndexes(std::span<const card> hand, std::array<int, kHandSize>& cards,
                   std::array<int, kHandSize>& position) {
    if (hand.size() != kHandSize) {
        return false;
    }
    for (int i = 0; i < kHandSize; ++i) {
        const card& c = hand[static_cast<size_t>(i)];
        if (c.rank < 2 || c.rank > 14 || c.suit < 1 || c.suit > 4) {
            return false;
        }
        int v = CardIndex(c);
        int j = i - 1;
        // Insertion sort that carries the hand positions along. The strict comparison stops at an
        // equal index, so a duplicate card is found at j by the test after the loop.
        while (j >= 0 && cards[static_cast<size_t>(j)] > v) {
            cards[static_cast<size_t>(j + 1)] = cards[static_cast<size_t>(j)];
            position[static_cast<size_t>(j + 1)] = position[static_cast<size_t>(j)];
            --j;
        }
        if (j >= 0 && cards[static_cast<size_t>(j)] == v) {
            return false;
        }
        cards[static_cast<size_t>(j + 1)] = v;
        position[static_cast<size_t>(j + 1)] = i;
    }
    return true;
}

}  // namespace

class BestHoldTables {
  public:
    BestHoldTables() : counts_(static_cast<size_t>(kSetCount) * kFinalHandKinds, 0) {
        // Every hand adds its kind to each of its 31 subsets of up to four cards.
        std::array<int, kHandSize> h{};
        std::array<int, kHandSize> sub{};
        // The nested bounds keep h ascending, so each of the 2,598,960 hands comes up once and its
        // subsets are already in the order SetIndex needs.
        for (h[4] = 4; h[4] < kDeck; ++h[4]) {
            for (h[3] = 3; h[3] < h[4]; ++h[3]) {
                for (h[2] = 2; h[2] < h[3]; ++h[2]) {
                    for (h[1] = 1; h[1] < h[2]; ++h[1]) {
                        for (h[0] = 0; h[0] < h[1]; ++h[0]) {
                            const auto kind = static_cast<size_t>(KindOfIndexes(h));
                            // Stops before mask 31, the whole hand, which has no row in the
                            // tables.
                            for (int m = 0; m < kAllHeld; ++m) {
                                int n = 0;
                                for (int i = 0; i < kHandSize; ++i) {
                                    if ((m >> i & 1) != 0) {
                                        sub[static_cast<size_t>(n++)] = h[static_cast<size_t>(i)];
                                    }
                                }
                                ++counts_[static_cast<size_t>(SetIndex(sub.data(), n)) *
                                              kFinalHandKinds +
                                          kind];
                            }
                        }
                    }
                }
            }
        }
    }

    const int32_t* CountsOf(int32_t setIndex) const {
        return counts_.data() + static_cast<size_t>(setIndex) * kFinalHandKinds;
    }

  private:
    std::vector<int32_t> counts_;
};

std::shared_ptr<const BestHoldTables> BuildBestHoldTables() {
    return std::make_shared<const BestHoldTables>();
}

int32_t DrawCount(int heldCards) {
    // Three held cards leave C(47, 2) = 1,081 draws and five leave C(47, 0) = 1, so the divisor in
    // EvaluateHolds is never zero. heldCards must lie in 0..5.
    return Choose(kDeck - kHandSize, kHandSize - heldCards);
}

FinalHand KindOfHand(std::span<const card> hand) {
    std::array<int, kHandSize> cards{};
    std::array<int, kHandSize> position{};
    if (!SortedIndexes(hand, cards, position)) {
        return FinalHand::Nothing;
    }
    return KindOfIndexes(cards);
}

bool CountHoldOutcomes(const BestHoldTables& tables, std::span<const card> hand,
                       HoldOutcomes& out) {
    std::array<int, kHandSize> cards{};
    std::array<int, kHandSize> position{};
    if (!SortedIndexes(hand, cards, position)) {
        return false;
    }
    // c[u]: the final hands that contain the cards u (bits over the sorted cards); then, by
    // inclusion-exclusion over each card in turn, those that contain u and none of the rest.
    std::array<std::array<int32_t, kFinalHandKinds>, kHolds> c{};
    for (int u = 0; u < kAllHeld; ++u) {
        std::array<int, kHandSize> sub{};
        int n = 0;
        for (int i = 0; i < kHandSize; ++i) {
            if ((u >> i & 1) != 0) {
                sub[static_cast<size_t>(n++)] = cards[static_cast<size_t>(i)];
            }
        }
        const int32_t* counts = tables.CountsOf(SetIndex(sub.data(), n));
        for (int k = 0; k < kFinalHandKinds; ++k) {
            c[static_cast<size_t>(u)][static_cast<size_t>(k)] = counts[k];
        }
    }
    // The full hold has one outcome, the hand itself. It must be in place before the passes below,
    // which subtract it from the smaller holds.
    c[kAllHeld][static_cast<size_t>(KindOfIndexes(cards))] = 1;
    for (int bit = 1; bit < kHolds; bit <<= 1) {
        for (int u = 0; u < kHolds; ++u) {
            if ((u & bit) == 0) {
                for (int k = 0; k < kFinalHandKinds; ++k) {
                    // Updating in place works because a pass reads only entries with the bit set
                    // and writes only those without it. A four-card hold starts from the 48 hands
                    // containing its cards and loses the dealt hand, leaving 47, which equals
                    // DrawCount(4).
                    c[static_cast<size_t>(u)][static_cast<size_t>(k)] -=
                        c[static_cast<size_t>(u | bit)][static_cast<size_t>(k)];
                }
            }
        }
    }
    for (int u = 0; u < kHolds; ++u) {
        int mask = 0;
        for (int i = 0; i < kHandSize; ++i) {
            if ((u >> i & 1) != 0) {
                // Translates sorted bits to dealt positions: if the lowest card was dealt fourth,
                // bit 0 becomes mask 8. The positions are a permutation, so each entry of out is
                // written exactly once.
                mask |= 1 << position[static_cast<size_t>(i)];
            }
        }
        out[static_cast<size_t>(mask)] = c[static_cast<size_t>(u)];
    }
    return true;
}

HoldEvaluation EvaluateHolds(const HoldOutcomes& outcomes, const PayTable& pays) {
    std::array<int32_t, kFinalHandKinds> pay{};
    for (int k = 0; k < kFinalHandKinds; ++k) {
        pay[static_cast<size_t>(k)] = PayOf(pays, static_cast<FinalHand>(k));
    }
    HoldEvaluation result;
    bool first = true;
    for (int m = 0; m < kHolds; ++m) {
        int64_t total = 0;
        for (int k = 0; k < kFinalHandKinds; ++k) {
            // Summed in 64 bits: the 1,533,939 draws of the empty hold times a pay of 1,400 would
            // already exceed int32_t.
            total += int64_t{outcomes[static_cast<size_t>(m)][static_cast<size_t>(k)]} *
                     pay[static_cast<size_t>(k)];
        }
        const int held = std::popcount(static_cast<unsigned>(m));
        HoldValue v{static_cast<uint8_t>(m),
                    static_cast<double>(total) / static_cast<double>(DrawCount(held))};
        result.byMask[static_cast<size_t>(m)] = v;
        // Masks are visited in increasing order, so among equal values a later one wins only
        // by holding fewer cards.
        const double diff = v.expectedPay - result.best.expectedPay;
        const int bestHeld = std::popcount(static_cast<unsigned>(result.best.mask));
        // On a tie, mask 4 (one card) replaces mask 3 (two cards), but mask 5 (two cards) does
        // not. The tolerance absorbs rounding from dividing by different draw counts.
        if (first || diff > kHoldTieTolerance || (diff >= -kHoldTieTolerance && held < bestHeld)) {
            result.best = v;
            first = false;
        }
    }
    return result;
}

HoldEvaluation BestHold(const BestHoldTables& tables, std::span<const card> hand,
                        const PayTable& pays) {
    HoldOutcomes outcomes;
    if (!CountHoldOutcomes(tables, hand, outcomes)) {
        return HoldEvaluation{};
    }
    return EvaluateHolds(outcomes, pays);
}

int NextBestHoldClick(const BestHoldTables& tables, std::span<const card> hand,
                      const PayTable& pays) {
    // BestHold answers an invalid hand with mask 0, which also means a real choice to hold
    // nothing. Counting here keeps kNoHoldAnswer apart from kClickDraw.
    HoldOutcomes outcomes;
    if (!CountHoldOutcomes(tables, hand, outcomes)) {
        return kNoHoldAnswer;
    }
    const uint8_t want = EvaluateHolds(outcomes, pays).best.mask;
    for (int i = 0; i < kHandSize; ++i) {
        // Held flags play no part in choosing want, so it stays the same as cards become held.
        // With want 18 and hand[1] held, the answer is 4.
        if ((want >> i & 1) != 0 && !hand[static_cast<size_t>(i)].held) {
            return i;
        }
    }
    return kClickDraw;
}

}  // namespace vw::engine
