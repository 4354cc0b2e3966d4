/*
 * Pins the text form of a pay table and the lookup of a pay by final hand. Text is parsed into a
 * table, the table is formatted back, and the default table is checked both as text and entry by
 * entry, so a slip in the order of the fields shows up in either direction.
 */
#include "engine/pay_table.h"

#include <gtest/gtest.h>

namespace vw {

using engine::FinalHand;
using engine::FormatPayTable;
using engine::ParsePayTable;
using engine::PayOf;
using engine::PayTable;

namespace {

TEST(PayTable, DefaultPaysEachHandItsOwnEntry) {
    const PayTable table = engine::DefaultPayTable();
    EXPECT_EQ(FormatPayTable(table), "250,50,25,9,6,4,3,2,1");
    // Ten kinds of hand against nine fields in the text: Nothing has no field and must still pay
    // 0.
    const std::pair<FinalHand, int> kPays[] = {
        {FinalHand::RoyalFlush, 250}, {FinalHand::StraightFlush, 50}, {FinalHand::FourOfAKind, 25},
        {FinalHand::FullHouse, 9},    {FinalHand::Flush, 6},          {FinalHand::Straight, 4},
        {FinalHand::ThreeOfAKind, 3}, {FinalHand::TwoPair, 2},        {FinalHand::JacksOrBetter, 1},
        {FinalHand::Nothing, 0}};
    for (auto [hand, pay] : kPays) {
        EXPECT_EQ(PayOf(table, hand), pay) << engine::FinalHandName(hand);
    }
}

TEST(PayTable, ParsesNineNumbersAndFormatsThemBack) {
    auto table = ParsePayTable(" 800, 50,25 ,8,5,4,3,2,1");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(FormatPayTable(*table), "800,50,25,8,5,4,3,2,1");
    // Formatting drops the spaces, so equality here shows that the canonical text loses no value.
    EXPECT_EQ(ParsePayTable(FormatPayTable(*table)), table);
    // Zero is a legal pay; only a minus sign is refused.
    EXPECT_EQ(ParsePayTable("0,0,0,0,0,0,0,0,0")->pays[0], 0);
}

TEST(PayTable, RefusesAnythingButNineNonNegativeIntegers) {
    const char* kBad[] = {
        "",
        "250,50,25,9,6,4,3,2",            // eight
        "250,50,25,9,6,4,3,2,1,1",        // ten
        "250,50,25,9,6,4,3,2,",           // an empty last field
        "250,,25,9,6,4,3,2,1",            // an empty field
        "250,50,25,9,-6,4,3,2,1",         // negative
        "250,50,25,9,+6,4,3,2,1",         // a sign
        "250,50,25,9,6x,4,3,2,1",         // trailing letters
        "250,50,25,9,6 4,3,2,1",          // two numbers in one field
        "250;50;25;9;6;4;3;2;1",          // other separators
        "99999999999,50,25,9,6,4,3,2,1",  // beyond 32 bits
        "250,50,25,9,6.5,4,3,2,1",
    };
    // The text is printed in quotes so that a failure on the empty string stays visible.
    for (const char* text : kBad) {
        EXPECT_FALSE(ParsePayTable(text).has_value()) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace vw
