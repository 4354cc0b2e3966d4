/*
 * Ranks a five-card hand and turns the rank into a payout, a name and a banner. Evaluate counts
 * the cards of each rank, looks for flush and straight along the way, then tests the hands from
 * strongest to weakest. The other functions take the HandRank it gives; all of them are pure and
 * can be called in any order.
 */
#include "table/hand_value.h"

#include <algorithm>

namespace vw::table {

HandRank Evaluate(const FiveCards& hand) {
    // Indexed by the rank itself, so 2 to 14 fit and slots 0 and 1 stay unused.
    std::array<int, 15> count{};
    bool flush = true;
    for (const Card& c : hand) {
        // One card out of range makes the whole hand Nothing, and also keeps the index below
        // within the array.
        if (c.rank < 2 || c.rank > 14)
            return HandRank::Nothing;
        ++count[static_cast<size_t>(c.rank)];
        flush = flush && c.suit == hand[0].suit;
    }
    int pairs = 0, threes = 0, fours = 0, highPair = 0;
    for (int r = 2; r <= 14; ++r) {
        const int n = count[static_cast<size_t>(r)];
        if (n == 2) {
            ++pairs;
            // Jacks (11) to aces (14); a pair of tens does not pay.
            if (r >= 11)
                highPair = 1;
        }
        if (n == 3)
            ++threes;
        if (n == 4)
            ++fours;
    }
    bool straight = false;
    bool aceHigh = false;
    // A straight needs five different ranks. Without this test, 5 5 6 7 9 would pass as one,
    // because 9 - 5 is 4.
    if (pairs == 0 && threes == 0 && fours == 0) {
        int lo = 14, hi = 2;
        for (const Card& c : hand) {
            lo = std::min<int>(lo, c.rank);
            hi = std::max<int>(hi, c.rank);
        }
        // Five different ranks spanning 4 have no gap, as 7 to 11 do. An ace on top means ten to
        // ace.
        if (hi - lo == 4) {
            straight = true;
            aceHigh = hi == 14;
        } else if (hi == 14 && count[2] && count[3] && count[4] && count[5]) {
            straight = true;  // the wheel, ace low
        }
    }
    // A suited wheel has its ace low, so aceHigh stays false and it is a straight flush, not a
    // royal.
    if (straight && flush)
        return aceHigh ? HandRank::RoyalFlush : HandRank::StraightFlush;
    if (fours)
        return HandRank::FourOfAKind;
    // Has to be tested before three of a kind, which would also match a full house.
    if (threes && pairs)
        return HandRank::FullHouse;
    if (flush)
        return HandRank::Flush;
    if (straight)
        return HandRank::Straight;
    if (threes)
        return HandRank::ThreeOfAKind;
    if (pairs == 2)
        return HandRank::TwoPair;
    if (pairs == 1 && highPair)
        return HandRank::JacksOrBetter;
    return HandRank::Nothing;
}

int32_t PayPerCoin(HandRank rank) {
    switch (rank) {
        case HandRank::RoyalFlush:
            return 250;
        case HandRank::StraightFlush:
            return 50;
        case HandRank::FourOfAKind:
            return 25;
        case HandRank::FullHouse:
            return 9;
        case HandRank::Flush:
            return 6;
        case HandRank::Straight:
            return 4;
        case HandRank::ThreeOfAKind:
            return 3;
        case HandRank::TwoPair:
            return 2;
        case HandRank::JacksOrBetter:
            return 1;
        case HandRank::Nothing:
            return 0;
    }
    // Reached only by a value outside the enum, which pays nothing.
    return 0;
}

std::string_view HandName(HandRank rank) {
    switch (rank) {
        case HandRank::RoyalFlush:
            return "royal flush";
        case HandRank::StraightFlush:
            return "straight flush";
        case HandRank::FourOfAKind:
            return "four of a kind";
        case HandRank::FullHouse:
            return "full house";
        case HandRank::Flush:
            return "flush";
        case HandRank::Straight:
            return "straight";
        case HandRank::ThreeOfAKind:
            return "three of a kind";
        case HandRank::TwoPair:
            return "two pair";
        case HandRank::JacksOrBetter:
            return "jacks or better";
        case HandRank::Nothing:
            return "nothing";
    }
    return "nothing";
}

// Two pair with a win of 10 gives "TWO PAIR WIN 10"; a win of 0 gives the name alone.
std::string ResultBanner(HandRank rank, int32_t win) {
    std::string banner(HandName(rank));
    // Capitals lie 32 below small letters in ASCII; spaces pass through unchanged.
    for (char& ch : banner)
        ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
    if (win > 0)
        banner += " WIN " + std::to_string(win);
    return banner;
}

}  // namespace vw::table
