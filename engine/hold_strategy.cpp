#include "engine/hold_strategy.h"

#include <array>
#include <cstdint>

namespace vw::engine {
namespace {

constexpr int kHandSize = 5;
constexpr int kSuits = 4;  // suits 1..4; 0 (not recognised) counts in no suit
constexpr int kResetLimit = 3;

using Mask = uint32_t;  // bit i = card i of the hand

// What the rules look at, worked out once per call. Ranks and suits are compared, never used
// as indexes, so any value the reader may store stays harmless.
class HandFacts {
  public:
    explicit HandFacts(std::span<const card> hand) {
        for (int i = 0; i < kHandSize; ++i) {
            rank_[i] = hand[i].rank;
            suit_[i] = hand[i].suit;
            if (hand[i].held) {
                held_ |= Mask{1} << i;
            }
            if (suit_[i] >= 1 && suit_[i] <= kSuits) {
                ++suitCount_[suit_[i] - 1];
            }
        }
        for (int i = 0; i < kHandSize; ++i) {
            int n = 0;
            for (int j = 0; j < kHandSize; ++j) {
                n += rank_[j] == rank_[i] ? 1 : 0;
            }
            rankCount_[i] = n;
        }
        sorted_ = rank_;
        // Insertion sort: five values, no allocation.
        for (int i = 1; i < kHandSize; ++i) {
            int v = sorted_[i];
            int j = i - 1;
            while (j >= 0 && sorted_[j] > v) {
                sorted_[j + 1] = sorted_[j];
                --j;
            }
            sorted_[j + 1] = v;
        }
    }

    Mask held() const { return held_; }
    int rank(int i) const { return rank_[i]; }
    int sortedRank(int k) const { return sorted_[k]; }
    int suitCount(int s) const { return suitCount_[s - 1]; }

    // The first card whose rank occurs exactly `n` times, is not 0, differs from `except` and
    // is at least `minRank`; -1 when there is none.
    int CardOfRankCount(int n, int except = 0, int minRank = INT32_MIN) const {
        for (int i = 0; i < kHandSize; ++i) {
            if (rankCount_[i] == n && rank_[i] != 0 && rank_[i] != except && rank_[i] >= minRank) {
                return i;
            }
        }
        return -1;
    }
    // The suit 1..4 that has at least `n` cards, or 0.
    int SuitWithAtLeast(int n) const {
        for (int s = 1; s <= kSuits; ++s) {
            if (suitCount_[s - 1] >= n) {
                return s;
            }
        }
        return 0;
    }
    int SuitedAtLeast(int s, int r) const {
        int n = 0;
        for (int i = 0; i < kHandSize; ++i) {
            n += suit_[i] == s && rank_[i] >= r ? 1 : 0;
        }
        return n;
    }
    bool HeldOfRank(int r) const {
        for (int i = 0; i < kHandSize; ++i) {
            if (rank_[i] == r && (held_ >> i & 1) != 0) {
                return true;
            }
        }
        return false;
    }
    bool CardExists(int r, int s) const {
        for (int i = 0; i < kHandSize; ++i) {
            if (rank_[i] == r && suit_[i] == s) {
                return true;
            }
        }
        return false;
    }
    Mask OfRank(int r) const {
        Mask m = 0;
        for (int i = 0; i < kHandSize; ++i) {
            m |= rank_[i] == r ? Mask{1} << i : 0;
        }
        return m;
    }
    Mask OfSuit(int s, int minRank = 0) const {
        Mask m = 0;
        for (int i = 0; i < kHandSize; ++i) {
            m |= suit_[i] == s && rank_[i] >= minRank ? Mask{1} << i : 0;
        }
        return m;
    }
    int SuitOf(int i) const { return suit_[i]; }

  private:
    std::array<int, kHandSize> rank_{};
    std::array<int, kHandSize> suit_{};
    std::array<int, kHandSize> rankCount_{};
    std::array<int, kHandSize> sorted_{};
    std::array<int, kSuits> suitCount_{};
    Mask held_ = 0;
};

// Ranks of a run found in the sorted ranks, ascending.
struct RunList {
    std::array<int, kHandSize> ranks{};
    int size = 0;
};

// Walks the sorted ranks: consecutive neighbours extend the run, equal neighbours change
// nothing, and a gap drops a run shorter than the reset limit (a longer one is kept).
// Returns the run length in links.
int DetectRun(const HandFacts& f, RunList& run) {
    int length = 0;
    run.size = 0;
    for (int k = 1; k < kHandSize; ++k) {
        int prev = f.sortedRank(k - 1);
        int cur = f.sortedRank(k);
        if (int64_t{prev} + 1 == cur) {
            ++length;
            if (length == 1) {
                run.ranks[run.size++] = prev;
            }
            run.ranks[run.size++] = cur;
        } else if (length < kResetLimit && prev != cur) {
            length = 0;
            run.size = 0;
        }
    }
    return length;
}

// The first card of `want` that is not held, else the draw button.
int FirstUnheld(Mask want, Mask held) {
    Mask open = want & ~held;
    for (int i = 0; i < kHandSize; ++i) {
        if ((open >> i & 1) != 0) {
            return i;
        }
    }
    return kClickDraw;
}

// For each rank of the list in order, the first unheld card of that rank (and of suit
// `suit` when it is not 0), skipping ranks already represented by a held card.
int RankListAnswer(const HandFacts& f, const RunList& run, int suit) {
    for (int k = 0; k < run.size; ++k) {
        int r = run.ranks[k];
        if (f.HeldOfRank(r)) {
            continue;
        }
        for (int i = 0; i < kHandSize; ++i) {
            if (f.rank(i) == r && (suit == 0 || f.SuitOf(i) == suit)) {
                return i;  // no card of rank r is held, so this one is not
            }
        }
    }
    return kClickDraw;
}

bool IsStraight(const HandFacts& f) {
    bool consecutive = true;
    for (int k = 1; k < kHandSize; ++k) {
        consecutive = consecutive && f.sortedRank(k) == int64_t{f.sortedRank(0)} + k;
    }
    bool wheel = f.sortedRank(0) == 2 && f.sortedRank(1) == 3 && f.sortedRank(2) == 4 &&
                 f.sortedRank(3) == 5 && f.sortedRank(4) == 14;
    return consecutive || wheel;
}

// Jack, Queen and King: the cards held as kickers or alone (never the Ace).
Mask FaceCards(const HandFacts& f) {
    return f.OfRank(11) | f.OfRank(12) | f.OfRank(13);
}

}  // namespace

int NextHoldClick(std::span<const card> hand) {
    if (hand.size() != kHandSize) {
        return kNoHoldAnswer;
    }
    const HandFacts f(hand);
    const Mask held = f.held();

    // 1. Four of a kind.
    if (int i = f.CardOfRankCount(4); i >= 0) {
        return FirstUnheld(f.OfRank(f.rank(i)), held);
    }
    // 2. Four to a royal flush, unless the hand is the straight flush nine to king.
    if (int s = f.SuitWithAtLeast(4); s != 0 && f.SuitedAtLeast(s, 10) == 4) {
        bool nineToKing = f.SuitedAtLeast(s, 9) == 5 && f.SuitedAtLeast(s, 14) != 1;
        if (!nineToKing) {
            return FirstUnheld(f.OfSuit(s, 10), held);
        }
    }
    // 3. Full house or three of a kind.
    if (int i = f.CardOfRankCount(3); i >= 0) {
        int t = f.rank(i);
        Mask want = f.OfRank(t);
        if (int j = f.CardOfRankCount(2, t); j >= 0) {
            want |= f.OfRank(f.rank(j));
        }
        return FirstUnheld(want, held);
    }
    // 4. Flush, straight flush, royal flush.
    if (int s = f.SuitWithAtLeast(5); s != 0) {
        return FirstUnheld(f.OfSuit(s), held);
    }
    // 5. Straight; the run list is the five sorted ranks (ace last for the wheel).
    RunList run;
    if (IsStraight(f)) {
        run.size = kHandSize;
        for (int k = 0; k < kHandSize; ++k) {
            run.ranks[k] = f.sortedRank(k);
        }
        return RankListAnswer(f, run, 0);
    }
    const int runLength = DetectRun(f, run);
    // 6. Four to a straight flush: the first suit that has every rank of the run.
    if (runLength >= kResetLimit) {
        for (int s = 1; s <= kSuits; ++s) {
            bool all = true;
            for (int k = 0; k < run.size && all; ++k) {
                all = f.CardExists(run.ranks[k], s);
            }
            if (all) {
                return RankListAnswer(f, run, s);
            }
        }
    }
    // 7. Two pair.
    if (int i = f.CardOfRankCount(2); i >= 0) {
        int p1 = f.rank(i);
        if (int j = f.CardOfRankCount(2, p1); j >= 0) {
            return FirstUnheld(f.OfRank(p1) | f.OfRank(f.rank(j)), held);
        }
    }
    // 8. High pair: jacks or better.
    if (int i = f.CardOfRankCount(2, 0, 11); i >= 0) {
        return FirstUnheld(f.OfRank(f.rank(i)), held);
    }
    // 9. Three to a royal flush.
    if (int s = f.SuitWithAtLeast(3); s != 0 && f.SuitedAtLeast(s, 10) == 3) {
        return FirstUnheld(f.OfSuit(s, 10), held);
    }
    // 10. Four to a flush.
    if (int s = f.SuitWithAtLeast(4); s != 0) {
        return FirstUnheld(f.OfSuit(s), held);
    }
    // 11. Low pair; with both held, a Jack, Queen or King as kicker.
    if (int i = f.CardOfRankCount(2); i >= 0) {
        Mask pair = f.OfRank(f.rank(i));
        if ((pair & ~held) != 0) {
            return FirstUnheld(pair, held);
        }
        return FirstUnheld(FaceCards(f), held);
    }
    // 12. Four to a straight.
    if (runLength >= kResetLimit) {
        return RankListAnswer(f, run, 0);
    }
    // 13. Three to a flush with two high cards.
    if (int s = f.SuitWithAtLeast(3); s != 0 && f.SuitedAtLeast(s, 11) == 2) {
        return FirstUnheld(f.OfSuit(s), held);
    }
    // 14. High cards: Jack, Queen, King.
    return FirstUnheld(FaceCards(f), held);
}

Point DecideHold(std::span<const card> hand, Point drawButton) {
    int i = NextHoldClick(hand);
    if (i == kNoHoldAnswer) {
        return kNoPoint;
    }
    return i == kClickDraw ? drawButton : hand[i].ClickPoint();
}

}  // namespace vw::engine
