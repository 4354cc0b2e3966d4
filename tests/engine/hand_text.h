// Test helpers: hands written as text ("KS KH* 3D ...") and the click walk of the strategy.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/card_text.h"
#include "engine/hold_strategy.h"

namespace vw::test {

// The cards of `text`, each with click point (10 + 100 * index, 20).
inline std::vector<card> Hand(const std::string& text) {
    std::vector<card> hand;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        std::string error;
        auto c = ParseCard(token, error);
        EXPECT_TRUE(c.has_value()) << error;
        card k = c.value_or(card{});
        k.x = 10 + 100 * static_cast<int32_t>(hand.size());
        k.y = 20;
        hand.push_back(k);
    }
    return hand;
}

// Clicks the strategy's answers one after another (each holds that card) and returns them
// as text ending in "draw", each card named by `name`; stops with "loop" after six answers.
inline std::string ClickWalk(std::vector<card> hand,
                             const std::function<std::string(const card&)>& name = CardText) {
    std::string walk;
    for (int step = 0; step < 6; ++step) {
        int i = NextHoldClick(hand);
        if (!walk.empty()) {
            walk += ' ';
        }
        if (i == kClickDraw) {
            return walk + "draw";
        }
        if (i < 0 || hand[static_cast<size_t>(i)].held) {
            return walk + "bad";
        }
        walk += name(hand[static_cast<size_t>(i)]);
        hand[static_cast<size_t>(i)].held = true;
    }
    return walk + "loop";
}

}  // namespace vw::test
