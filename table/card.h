// A playing card of the practice table and its short text form ("QH", "TC").
#pragma once

#include <cstdint>
#include <string>

namespace vw::table {

// Suit numbers as the reader's suit glyphs name them.
enum class Suit : int8_t { Clubs = 1, Spades = 2, Hearts = 3, Diamonds = 4 };

struct Card {
    int8_t rank = 0;  // 2..10, 11 Jack, 12 Queen, 13 King, 14 Ace; 0 = no card
    Suit suit = Suit::Clubs;

    bool IsRed() const { return suit == Suit::Hearts || suit == Suit::Diamonds; }
    friend bool operator==(const Card&, const Card&) = default;
};

// "2".."9", "T", "J", "Q", "K", "A" followed by "C", "S", "H" or "D"; "--" for no card.
std::string CardText(const Card& c);
// The inverse of CardText; false for anything else.
bool ParseCard(const std::string& text, Card* out);

}  // namespace vw::table
