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
inline std::vector<engine::card> Hand(const std::string& text) {
    std::vector<engine::card> hand;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        std::string error;
        auto c = engine::ParseCard(token, error);
        EXPECT_TRUE(c.has_value()) << error;
        engine::card k = c.value_or(engine::card{});
        k.x = 10 + 100 * static_cast<int32_t>(hand.size());
        k.y = 20;
        hand.push_back(k);
    }
    return hand;
}

// Clicks the strategy's answers one after another (each holds that card) and returns them
// as text ending in "draw", each card named by `name`; stops with "loop" after six answers.
inline std::string ClickWalk(
    std::vector<engine::card> hand,
    const std::function<std::string(const engine::card&)>& name = engine::CardText) {
    std::string walk;
    for (int step = 0; step < 6; ++step) {
        int i = engine::NextHoldClick(hand);
        if (!walk.empty()) {
            walk += ' ';
        }
        if (i == engine::kClickDraw) {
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
