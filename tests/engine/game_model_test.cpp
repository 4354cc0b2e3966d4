/*
 * Checks the model's starting values, that AtomicPoint returns exactly the point stored, and which
 * differences make SameHand call two hands different.
 */
#include "engine/game_model.h"

#include <climits>

#include <gtest/gtest.h>

namespace vw {

using engine::AtomicPoint;
using engine::card;
using engine::GameModel;
using engine::SameHand;

namespace {

TEST(GameModel, StartsEmptyWithNoTargetAndNoDrawButton) {
    GameModel model;
    card c;
    EXPECT_EQ(c.ClickPoint(), kNoPoint);
    EXPECT_FALSE(c.held);
    EXPECT_EQ(c.suit, 0);
    EXPECT_EQ(c.rank, 0);
    EXPECT_EQ(model.decisionTarget.Load(), kNoPoint);
    EXPECT_EQ(model.drawButtonPos.Load(), kNoPoint);
    EXPECT_FALSE(model.engineBusy.Load());
    EXPECT_EQ(model.screen4Choice, -1);
    EXPECT_FALSE(model.settingsChanged || model.autoPlayActive || model.playHintActive);
}

TEST(GameModel, AtomicPointKeepsBothCoordinatesWhateverTheirSign) {
    AtomicPoint p;
    // Mixed signs and the int32 limits would expose a store that let one coordinate's sign bits
    // spill into the other.
    for (Point v : {Point{0, 0}, Point{-1, 7}, Point{7, -1}, Point{INT32_MIN, INT32_MAX},
                    Point{INT32_MAX, INT32_MIN}, Point{1234, 5678}}) {
        p.Store(v);
        EXPECT_EQ(p.Load(), v);
    }
}

TEST(GameModel, HandsCompareByRankSuitHeldAndClickPoint) {
    std::vector<card> a(5);
    for (int i = 0; i < 5; ++i) {
        // Suits run 1, 2, 3, 4, 1 and ranks 2 to 6, so each edit below really changes a value:
        // card 4 goes from suit 1 to 4, card 0 from rank 2 to 14.
        a[static_cast<size_t>(i)] = card{10 * i, 5, false, 1 + i % 4, 2 + i};
    }
    auto moved = a;
    for (card& c : moved) {
        c.x += 3;
        c.y = 99;
    }
    EXPECT_FALSE(SameHand(a, moved));
    // Start again from the original, so that one card's y, off by a single pixel, is the only
    // difference.
    moved = a;
    moved[3].y += 1;
    EXPECT_FALSE(SameHand(a, moved));
    EXPECT_TRUE(SameHand(a, a));

    auto held = a;
    held[2].held = true;
    EXPECT_FALSE(SameHand(a, held));
    auto other = a;
    other[4].suit = 4;
    EXPECT_FALSE(SameHand(a, other));
    other = a;
    other[0].rank = 14;
    EXPECT_FALSE(SameHand(a, other));
    // The first four cards match, so only the length tells these hands apart.
    EXPECT_FALSE(SameHand(a, std::vector<card>(a.begin(), a.end() - 1)));
    EXPECT_TRUE(SameHand({}, {}));
}

}  // namespace
}  // namespace vw
