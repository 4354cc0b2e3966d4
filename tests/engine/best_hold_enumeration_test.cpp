/*
 * Checks the table-driven hold evaluation against brute-force enumeration. For each hand, the
 * outcome counts of all 32 hold masks must equal the reference's; the expected pays and the best
 * mask are then checked against values derived from those same reference counts.
 */
#include <gtest/gtest.h>

#include "engine/best_hold.h"
#include "tests/engine/hand_text.h"
#include "tests/engine/hold_reference.h"

namespace vw {
namespace {

using engine::card;
using engine::HoldOutcomes;
using engine::PayTable;
using test::BruteForce;
using test::ExpectedPay;
using test::Hand;
using test::HoldText;
using test::ReferenceBest;

// Every hold's count of every final hand equals the enumeration's, on seeded random hands
// and on hands chosen for their kinds (the final-hand judge is the reference's own).
TEST(BestHold, CountsEqualTheEnumerationOfEveryDraw) {
    const auto tables = engine::BuildBestHoldTables();
    // The fixed seed gives the same engine sequence on each run, so a failure can be repeated.
    std::mt19937 random(20261213);
    std::vector<std::vector<card>> hands = {Hand("TH JH QH KH AH"), Hand("2C 3D 4H 5S AC"),
                                            Hand("9S 9H 9D 9C 2H"), Hand("5D 5C 8H 8S 8D"),
                                            Hand("JC JD 4S 7H 2C"), Hand("2C 7D 9H JS KD")};
    for (int i = 0; i < 2000; ++i) {
        hands.push_back(test::RandomHand(random));
    }
    const PayTable pays = engine::DefaultPayTable();
    // Reused for every hand, so the equality below also requires CountHoldOutcomes to replace old
    // counts, not add to them.
    HoldOutcomes counted{};
    int checked = 0;
    for (const auto& hand : hands) {
        const HoldOutcomes reference = BruteForce(hand);
        ASSERT_TRUE(engine::CountHoldOutcomes(*tables, hand, counted));
        ASSERT_EQ(counted, reference) << HoldText(hand, 31);
        const auto evaluation = engine::BestHold(*tables, hand, pays);
        for (int mask = 0; mask < 32; ++mask) {
            const auto& value = evaluation.byMask[static_cast<size_t>(mask)];
            EXPECT_EQ(value.mask, mask);
            // The mask's set bits are the cards held: 0b11101 holds four and draws one. The
            // tolerance absorbs floating-point rounding.
            EXPECT_NEAR(value.expectedPay,
                        ExpectedPay(reference[static_cast<size_t>(mask)], pays,
                                    std::popcount(static_cast<unsigned>(mask))),
                        1e-12);
        }
        ASSERT_EQ(evaluation.best.mask, ReferenceBest(reference, pays)) << HoldText(hand, 31);
        ++checked;
    }
    // Six chosen hands plus 2000 random ones.
    EXPECT_EQ(checked, 2006);
}

}  // namespace
}  // namespace vw
