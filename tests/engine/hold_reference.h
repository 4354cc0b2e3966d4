// The reference for the best-hold tests: plain enumeration of every draw, with a final-hand
// judge of its own.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <string>
#include <vector>

#include "engine/best_hold.h"
#include "engine/card_text.h"

namespace vw::test {

using engine::card;
using engine::FinalHand;
using engine::HoldOutcomes;
using engine::PayTable;

// The reference: a final hand judged the plain way, from sorted ranks and suit counts.
inline FinalHand Judge(const std::array<card, 5>& hand) {
    std::array<int, 5> ranks{};
    for (size_t i = 0; i < 5; ++i) {
        ranks[i] = hand[i].rank;
    }
    std::sort(ranks.begin(), ranks.end());
    bool flush = true;
    for (const card& c : hand) {
        flush = flush && c.suit == hand[0].suit;
    }
    bool distinct = std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end();
    bool straight =
        distinct && (ranks[4] - ranks[0] == 4 || ranks == std::array<int, 5>{2, 3, 4, 5, 14});
    if (straight && flush) {
        return ranks[0] == 10 ? FinalHand::RoyalFlush : FinalHand::StraightFlush;
    }
    std::array<int, 15> count{};
    for (int r : ranks) {
        ++count[static_cast<size_t>(r)];
    }
    // groups[n]: how many ranks occur n times.
    std::array<int, 6> groups{};
    int pairRank = 0;
    for (int r = 2; r <= 14; ++r) {
        ++groups[static_cast<size_t>(count[static_cast<size_t>(r)])];
        pairRank = count[static_cast<size_t>(r)] == 2 ? r : pairRank;
    }
    if (groups[4] == 1) {
        return FinalHand::FourOfAKind;
    }
    if (groups[3] == 1 && groups[2] == 1) {
        return FinalHand::FullHouse;
    }
    if (flush) {
        return FinalHand::Flush;
    }
    if (straight) {
        return FinalHand::Straight;
    }
    if (groups[3] == 1) {
        return FinalHand::ThreeOfAKind;
    }
    if (groups[2] == 2) {
        return FinalHand::TwoPair;
    }
    return groups[2] == 1 && pairRank >= 11 ? FinalHand::JacksOrBetter : FinalHand::Nothing;
}

// Every five-card hand of the deck, judged once.
struct DeckHand {
    std::array<uint8_t, 5> cards;  // (rank - 2) * 4 + suit - 1
    FinalHand kind;
};

inline const std::vector<DeckHand>& AllHands() {
    static const std::vector<DeckHand> hands = [] {
        std::vector<DeckHand> all;
        all.reserve(2598960);
        std::array<uint8_t, 5> c{};
        for (c[0] = 0; c[0] < 52; ++c[0]) {
            for (c[1] = static_cast<uint8_t>(c[0] + 1); c[1] < 52; ++c[1]) {
                for (c[2] = static_cast<uint8_t>(c[1] + 1); c[2] < 52; ++c[2]) {
                    for (c[3] = static_cast<uint8_t>(c[2] + 1); c[3] < 52; ++c[3]) {
                        for (c[4] = static_cast<uint8_t>(c[3] + 1); c[4] < 52; ++c[4]) {
                            std::array<card, 5> hand{};
                            for (size_t i = 0; i < 5; ++i) {
                                hand[i] = card{-1, -1, false, c[i] % 4 + 1, c[i] / 4 + 2};
                            }
                            all.push_back(DeckHand{c, Judge(hand)});
                        }
                    }
                }
            }
        }
        return all;
    }();
    return hands;
}

// The reference counts: a hold S of the dealt hand H ends in exactly the five-card hands
// that share S with H (the rest drawn from the 47 unseen cards), so every hand of the deck
// is counted once, under the hold it shares with H.
inline HoldOutcomes BruteForce(const std::vector<card>& hand) {
    std::array<uint8_t, 52> bitOf{};
    for (size_t i = 0; i < hand.size(); ++i) {
        bitOf[static_cast<size_t>((hand[i].rank - 2) * 4 + hand[i].suit - 1)] =
            static_cast<uint8_t>(1 << i);
    }
    HoldOutcomes counts{};
    for (const DeckHand& h : AllHands()) {
        unsigned shared = 0;
        for (uint8_t c : h.cards) {
            shared |= bitOf[c];
        }
        ++counts[shared][static_cast<size_t>(h.kind)];
    }
    return counts;
}

inline double ExpectedPay(const std::array<int32_t, 10>& row, const PayTable& pays, int held) {
    double total = 0;
    for (int k = 0; k < 10; ++k) {
        total += static_cast<double>(row[static_cast<size_t>(k)]) *
                 engine::PayOf(pays, static_cast<FinalHand>(k));
    }
    return total / engine::DrawCount(held);
}

inline std::vector<card> RandomHand(std::mt19937& random) {
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) {
        deck[static_cast<size_t>(i)] = i;
    }
    std::vector<card> hand;
    for (int i = 0; i < 5; ++i) {
        std::uniform_int_distribution<int> pick(i, 51);
        std::swap(deck[static_cast<size_t>(i)], deck[static_cast<size_t>(pick(random))]);
        int c = deck[static_cast<size_t>(i)];
        hand.push_back(card{-1, -1, false, c % 4 + 1, c / 4 + 2});
    }
    return hand;
}

// The cards of a hold, in hand order, as text.
inline std::string HoldText(const std::vector<card>& hand, uint8_t mask) {
    std::string text;
    for (size_t i = 0; i < hand.size(); ++i) {
        if ((mask >> i & 1) != 0) {
            text += (text.empty() ? "" : " ") + engine::CardText(hand[i]);
        }
    }
    return text.empty() ? "none" : text;
}

// The best hold by the reference counts, with the documented tie-break.
inline uint8_t ReferenceBest(const HoldOutcomes& counts, const PayTable& pays) {
    int best = 0;
    double bestPay = ExpectedPay(counts[0], pays, 0);
    for (int mask = 1; mask < 32; ++mask) {
        int held = std::popcount(static_cast<unsigned>(mask));
        double pay = ExpectedPay(counts[static_cast<size_t>(mask)], pays, held);
        if (pay > bestPay + 1e-9 ||
            (pay >= bestPay - 1e-9 && held < std::popcount(static_cast<unsigned>(best)))) {
            best = mask;
            bestPay = pay;
        }
    }
    return static_cast<uint8_t>(best);
}

}  // namespace vw::test
