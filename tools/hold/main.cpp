// velloway-hold: shows, click by click, how the hold strategy plays a hand.
//
//   velloway-hold KS KH KD KC 3H      (or one quoted argument with the five cards)
//   velloway-hold --best [--paytable P] KS KH KD KC 3H
//
// Prints "click <card>" for each card the strategy holds next, "click draw" when it answers
// the draw button, and then "hold: " with the held cards in hand order (or "hold: none").
// With --best it prints instead the five holds of the highest expected pay under the pay
// table, best first, and the rule table's hold with its expected pay and place.
// Bad input gets a one-line error on stderr and exit status 2; --help prints the usage.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/best_hold.h"
#include "engine/card_text.h"
#include "engine/hold_strategy.h"
#include "tools/analyze/analysis.h"
#include "tools/analyze/pay_options.h"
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
    "usage: velloway-hold [--best [--paytable P]] CARD CARD CARD CARD CARD (e.g. KS KH KD KC 3H*)\n"
    "  a card is a rank (2-9, T or 10, J, Q, K, A) and a suit (C, S, H, D); '*' marks one held\n"
    "  already. Prints the strategy's clicks, then the cards it holds.\n"
    "  --best: the five holds of the highest expected pay per coin and the strategy's hold;\n"
    "  P: nine pays per coin, royal first (default 250,50,25,9,6,4,3,2,1).\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "velloway-hold: %s\n", message.c_str());
    return kBadInput;
}

std::string HoldText(const std::vector<card>& hand, uint8_t mask) {
    std::string text;
    for (size_t i = 0; i < hand.size(); ++i) {
        if ((mask >> i & 1) != 0) {
            text += (text.empty() ? "" : " ") + CardText(hand[i]);
        }
    }
    return text.empty() ? "none" : text;
}

// The five best holds, best first (ties as BestHold breaks them), and the rule table's hold.
void PrintBestHolds(const std::vector<card>& hand, const vw::engine::PayTable& pays) {
    const auto tables = vw::engine::BuildBestHoldTables();
    const auto evaluation = vw::engine::BestHold(*tables, hand, pays);
    std::array<uint8_t, 32> order{};
    std::iota(order.begin(), order.end(), uint8_t{0});
    // Highest pay first (to 1e-9), then fewer cards, then the lower mask: a key, so the order
    // is a strict one even for values that differ by less than the tolerance.
    auto key = [&](uint8_t m) {
        return std::tuple(
            -std::llround(evaluation.byMask[m].expectedPay / vw::engine::kHoldTieTolerance),
            std::popcount(unsigned{m}), m);
    };
    std::sort(order.begin(), order.end(), [&](uint8_t a, uint8_t b) { return key(a) < key(b); });
    // The chosen hold leads even where tolerance makes the order above ambiguous.
    std::rotate(order.begin(), std::find(order.begin(), order.end(), evaluation.best.mask),
                std::find(order.begin(), order.end(), evaluation.best.mask) + 1);
    std::printf("pay table %s: expected pay per coin\n", vw::engine::FormatPayTable(pays).c_str());
    for (size_t n = 0; n < 5; ++n) {
        const std::string label = std::to_string(n + 1) + ".";
        std::printf("%-9s %-15s %9.6f\n", label.c_str(), HoldText(hand, order[n]).c_str(),
                    evaluation.byMask[order[n]].expectedPay);
    }
    const uint8_t rule = vw::tools::RuleTableHold(hand);
    const size_t place =
        static_cast<size_t>(std::find(order.begin(), order.end(), rule) - order.begin()) + 1;
    std::printf("%-9s %-15s %9.6f (place %zu of 32)\n", "strategy:", HoldText(hand, rule).c_str(),
                evaluation.byMask[rule].expectedPay, place);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool best = std::erase(args, "--best") > 0;
    std::string error;
    const auto payOptions = vw::tools::TakePayOptions(args, false, error);
    if (!payOptions) {
        return Fail(error);
    }
    if (!best && payOptions->rest.size() != args.size()) {
        return Fail("--paytable goes with --best");
    }
    if (const auto status = vw::tools::AnswerOptions(payOptions->rest, "velloway-hold", kUsage))
        return *status;
    std::vector<std::string> tokens;
    for (const std::string& arg : payOptions->rest) {
        std::istringstream in(arg);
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

    if (best) {
        PrintBestHolds(hand, payOptions->pays);
        return 0;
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
