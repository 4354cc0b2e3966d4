// Properties of the strategy over every five-card hand of a 52-card deck.
#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/card_text.h"
#include "engine/hold_strategy.h"

namespace vw {

using engine::card;
using engine::CardText;
using engine::kClickDraw;
using engine::kNoHoldAnswer;
using engine::NextHoldClick;

namespace {

constexpr size_t kAllHands = 2598960;

card DeckCard(int index) {
    card c;
    c.rank = 2 + index / 4;
    c.suit = 1 + index % 4;
    return c;
}

// Calls `visit(hand, handNumber)` for every five-card hand, cards in deck order.
template <typename Visit>
void ForEveryHand(Visit visit) {
    std::array<card, 5> hand;
    size_t number = 0;
    for (int a = 0; a < 52; ++a) {
        hand[0] = DeckCard(a);
        for (int b = a + 1; b < 52; ++b) {
            hand[1] = DeckCard(b);
            for (int c = b + 1; c < 52; ++c) {
                hand[2] = DeckCard(c);
                for (int d = c + 1; d < 52; ++d) {
                    hand[3] = DeckCard(d);
                    for (int e = d + 1; e < 52; ++e) {
                        hand[4] = DeckCard(e);
                        visit(hand, number++);
                    }
                }
            }
        }
    }
}

std::string Describe(const std::array<card, 5>& hand) {
    std::string text;
    for (const card& c : hand) {
        text += CardText(c) + (c.held ? "* " : " ");
    }
    return text;
}

// Clicks the answers from the given held state on. The answer must be a card of the hand
// that is not held, or the draw button, and the draw button must come before a sixth click.
// Returns the first answer, or a value below kNoHoldAnswer on a broken walk.
int Walk(std::array<card, 5> hand, uint32_t heldMask) {
    for (size_t i = 0; i < hand.size(); ++i) {
        hand[i].held = (heldMask >> i & 1) != 0;
    }
    int first = 0;
    for (int clicks = 0; clicks <= 5; ++clicks) {
        int i = NextHoldClick(hand);
        if (clicks == 0) {
            first = i;
        }
        if (i == kClickDraw) {
            return first;
        }
        if (i < 0 || i >= 5 || hand[static_cast<size_t>(i)].held) {
            ADD_FAILURE() << "answer " << i << " for " << Describe(hand);
            return -100;
        }
        hand[static_cast<size_t>(i)].held = true;
    }
    ADD_FAILURE() << "no draw after five clicks for " << Describe(hand);
    return -100;
}

TEST(HoldStrategyAllHands, ClicksUnheldCardsAndReachesTheDrawButtonTheSameWayTwice) {
    std::vector<int8_t> firstAnswers(kAllHands);
    size_t failures = 0;
    ForEveryHand([&](const std::array<card, 5>& hand, size_t n) {
        // From no card held, and from a held set that varies from hand to hand, as if the
        // player had already clicked some cards.
        int first = Walk(hand, 0);
        int fromHeld = Walk(hand, static_cast<uint32_t>(n * 7 % 32));
        failures += first < kNoHoldAnswer || fromHeld < kNoHoldAnswer ? 1 : 0;
        firstAnswers[n] = static_cast<int8_t>(first);
    });
    ASSERT_EQ(failures, 0u);

    size_t visited = 0;
    size_t disagreements = 0;
    ForEveryHand([&](const std::array<card, 5>& hand, size_t n) {
        ++visited;
        disagreements += NextHoldClick(hand) != firstAnswers[n] ? 1 : 0;
    });
    EXPECT_EQ(visited, kAllHands);
    EXPECT_EQ(disagreements, 0u);
}

}  // namespace
}  // namespace vw
