// Cards written as text: a rank (2-9, T, J, Q, K, A; also 10) and a suit (C, S, H, D),
// letters in either case, and an optional trailing '*' for a card that is already held.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/game_model.h"

namespace vw::engine {

// The card a token names (click point left unset), or nothing with `error` saying what is
// wrong with the token.
std::optional<card> ParseCard(std::string_view token, std::string& error);

// "KS", "TH", "2C": the card's rank and suit without the held mark; "??" parts for values
// that have no letter.
std::string CardText(const card& c);

}  // namespace vw::engine
