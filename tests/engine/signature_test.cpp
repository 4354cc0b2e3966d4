/*
 * Checks which marked positions of a signature string count as the end of a game. Each case marks
 * at most one position, so the answer can be traced to that button alone.
 */
#include "engine/signature.h"

#include <gtest/gtest.h>

#include <string>

namespace vw {

using engine::kDealButton;
using engine::kDrawButton;
using engine::kPlayAgainButton;
using engine::kRankButton;
using engine::kSignatureLength;
using engine::ShowsEndOfGame;

namespace {

// Every position but `pos` is a dot, the unmarked state; `pos` must be below kSignatureLength,
// since the index is not checked.
std::string With(int32_t pos) {
    std::string s(kSignatureLength, '.');
    s[static_cast<size_t>(pos)] = 'X';
    return s;
}

TEST(ShowsEndOfGame, OnTheDealOrThePlayAgainButtonOnly) {
    EXPECT_TRUE(ShowsEndOfGame(With(kDealButton)));
    EXPECT_TRUE(ShowsEndOfGame(With(kPlayAgainButton)));
    EXPECT_FALSE(ShowsEndOfGame(std::string(kSignatureLength, '.')));
    EXPECT_FALSE(ShowsEndOfGame(With(kDrawButton)));
    EXPECT_FALSE(ShowsEndOfGame(With(kRankButton)));
    // Too short to hold the play-again position: nothing is read from it.
    EXPECT_FALSE(ShowsEndOfGame(With(kDealButton).substr(0, kPlayAgainButton)));
}

}  // namespace
}  // namespace vw
