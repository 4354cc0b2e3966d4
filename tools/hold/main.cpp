// velloway-hold: shows, click by click, how the hold strategy plays a hand.
//
//   velloway-hold KS KH KD KC 3H      (or one quoted argument with the five cards)
//
// Prints "click <card>" for each card the strategy holds next, "click draw" when it answers
// the draw button, and then "hold: " with the held cards in hand order (or "hold: none").
// Bad input gets a one-line error on stderr and exit status 2; --help prints the usage.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/card_text.h"
#include "engine/hold_strategy.h"
#include "tools/common/command_line.h"

using vw::engine::card;
using vw::engine::CardText;
using vw::engine::kClickDraw;
using vw::engine::NextHoldClick;
using vw::engine::ParseCard;

namespace {

constexpr int kBadInput = 2;
constexpr size_t kHandSize = 5;
constexpr const char* kUsage =
    "usage: velloway-hold CARD CARD CARD CARD CARD (e.g. KS KH KD KC 3H*)\n"
    "  a card is a rank (2-9, T or 10, J, Q, K, A) and a suit (C, S, H, D); '*' marks one held\n"
    "  already. Prints the strategy's clicks, then the cards it holds.\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "velloway-hold: %s\n", message.c_str());
    return kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status =
            vw::tools::AnswerOptions({argv + 1, argv + argc}, "velloway-hold", kUsage))
        return *status;
    std::vector<std::string> tokens;
    for (int a = 1; a < argc; ++a) {
        std::istringstream in(argv[a]);
        for (std::string token; in >> token;) {
            tokens.push_back(token);
        }
    }
    if (tokens.empty()) {
        std::fputs(kUsage, stderr);
        return kBadInput;
    }

    std::vector<vw::engine::card> hand;
    for (const std::string& token : tokens) {
        if (hand.size() == kHandSize) {
            return Fail("too many cards: '" + token + "' is a sixth card; a hand has 5");
        }
        std::string error;
        auto c = vw::engine::ParseCard(token, error);
        if (!c) {
            return Fail(error);
        }
        for (const vw::engine::card& other : hand) {
            if (other.rank == c->rank && other.suit == c->suit) {
                return Fail("duplicate card '" + token + "'");
            }
        }
        hand.push_back(*c);
    }
    if (hand.size() != kHandSize) {
        return Fail("only " + std::to_string(hand.size()) + " cards after '" + tokens.back() +
                    "'; a hand has 5");
    }

    // Each answer holds one more card, so the draw button comes within six answers.
    for (size_t step = 0; step <= kHandSize; ++step) {
        int i = vw::engine::NextHoldClick(hand);
        if (i == vw::engine::kClickDraw) {
            std::printf("click draw\n");
            break;
        }
        if (i < 0 || hand[static_cast<size_t>(i)].held) {
            return Fail("the strategy gave no usable answer");
        }
        std::printf("click %s\n", vw::engine::CardText(hand[static_cast<size_t>(i)]).c_str());
        hand[static_cast<size_t>(i)].held = true;
    }

    std::string held;
    for (const vw::engine::card& c : hand) {
        if (c.held) {
            held += (held.empty() ? "" : " ") + vw::engine::CardText(c);
        }
    }
    std::printf("hold: %s\n", held.empty() ? "none" : held.c_str());
    return 0;
}
