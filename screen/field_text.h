// What a card corner's read text stands for, as the hand reader takes it: a number, or a face
// card's letter ('T' for the ten), a read "1" being the ten whose "0" was not recognised.
// Calibration checks what its tables read with the same rules.
#pragma once

#include <cstdint>
#include <string>

namespace vw::screen {

// 2 to 14, or 0 when the text is no rank.
int32_t RankOfText(const std::string& text);
// 1 clubs, 2 spades, 3 hearts, 4 diamonds, or 0 when the text is no suit.
int32_t SuitOfText(const std::string& text);

}  // namespace vw::screen
