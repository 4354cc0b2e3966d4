/*
 * Turns the text read from a card corner into a rank or suit number, giving 0 for whatever falls
 * outside the valid range.
 */
#include "screen/field_text.h"

#include "recognition/parse_number.h"

namespace vw::screen {
namespace {

// A rank written as a letter: K, Q, J, T or A; 0 for anything else.
int32_t RankOfLetter(const std::string& text) {
    if (text.empty())
        return 0;
    // Only the first character decides; what follows it is ignored.
    switch (text.front()) {
        case 'K':
            return 13;
        case 'Q':
            return 12;
        case 'J':
            return 11;
        case 'T':
            return 10;
        case 'A':
            return 14;
        default:
            return 0;
    }
}

constexpr int32_t kLowestRank = 2;
constexpr int32_t kHighestRank = 14;
constexpr int32_t kSuitCount = 4;

}  // namespace

int32_t RankOfText(const std::string& text) {
    int32_t rank = recognition::ParseNumber(text);
    // Letters are tried only when no number came out, so digits take precedence.
    if (rank == 0)
        rank = RankOfLetter(text);
    if (rank == 1)
        rank = 10;
    // A "1" has become 10 by now and passes; 15 gives 0.
    return rank >= kLowestRank && rank <= kHighestRank ? rank : 0;
}

int32_t SuitOfText(const std::string& text) {
    const int32_t suit = recognition::ParseNumber(text);
    return suit >= 1 && suit <= kSuitCount ? suit : 0;
}

}  // namespace vw::screen
