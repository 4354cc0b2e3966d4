// What the user types for a hand shot: the five cards as "AS TH QD 7C 2S", and the bet and
// coin balance as whole numbers. Each reader answers a sentence that says what is wrong and
// how to write it instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calibration/shot_label.h"

namespace vw::app {

// Five cards left to right, separated by spaces or commas; a card is its rank (2-9, T or 10,
// J, Q, K, A) then its suit (C, S, H, D), in either case. The same card twice is refused.
std::optional<std::vector<calibration::LabelledCard>> ParseCards(std::string_view text,
                                                                 std::string* error);
// The cards as ParseCards reads them ("AS TH QD 7C 2S"); a card without a rank or a suit
// shows as "??".
std::string FormatCards(const std::vector<calibration::LabelledCard>& cards);

// A whole number of at most nine digits, spaces around it allowed, into *value; an empty text
// leaves *value empty. False with the reason when the text is no such number; `what` names
// the field ("The bet").
bool ParseCount(std::string_view text, std::string_view what, std::optional<int32_t>* value,
                std::string* error);

}  // namespace vw::app
