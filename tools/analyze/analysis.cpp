/*
 * Measures how much return the rule table's holds give up against the best holds under a pay
 * table. DealClasses reduces the deals to representative hands with weights; Analyze values the
 * holds of each hand, adds up both ways of playing by weight and groups the hands where they
 * differ by hold pattern; FormatAnalysis prints the result. In a hold mask bit i stands for
 * hand[i], so a hand must keep its card order from one step to the next.
 */
#include "tools/analyze/analysis.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "engine/card_text.h"
#include "engine/hold_strategy.h"

namespace vw::tools {

using engine::card;
using engine::FinalHand;
using engine::kFinalHandKinds;

namespace {

constexpr int kHandSize = 5;
constexpr int kHolds = 32;
constexpr size_t kCostliest = 10;

// 1234567 -> "1,234,567".
std::string Grouped(int64_t n) {
    std::string digits = std::to_string(n);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: for 1234567 that
        // is at i = 1, with six left, and at i = 4, with three left.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

std::string HandText(std::span<const card> hand) {
    std::string text;
    for (const card& c : hand) {
        text += (text.empty() ? "" : " ") + engine::CardText(c);
    }
    return text;
}

// 99.5439 with 3 decimals -> "99.544 %".
std::string Percent(int decimals, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f %%", decimals, value);
    return buffer;
}

// "1 in 40,391", or "never" for a chance of 0.
std::string OneIn(double chance) {
    // Keeps zero out of the division below. A chance of 0.000025 gives 1 / 0.000025 = 40,000,
    // shown as "1 in 40,000".
    if (chance <= 0) {
        return "never";
    }
    return "1 in " + Grouped(std::llround(1 / chance));
}

}  // namespace

std::vector<DealClass> DealClasses() {
    // A hand is a class's first when its suits' rank sets, as 13-bit numbers, do not grow from
    // suit 1 to suit 4; the class then has 24 deals divided by the ways of permuting equal rank
    // sets among themselves.
    std::vector<DealClass> classes;
    std::array<int, kHandSize> c{};
    for (c[0] = 0; c[0] < 52; ++c[0]) {
        for (c[1] = c[0] + 1; c[1] < 52; ++c[1]) {
            for (c[2] = c[1] + 1; c[2] < 52; ++c[2]) {
                for (c[3] = c[2] + 1; c[3] < 52; ++c[3]) {
                    for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) {
                        std::array<uint32_t, 4> ranks{};
                        for (int v : c) {
                            // Card numbers run through the four suits of one rank before the next
                            // rank, so v % 4 is the suit and v / 4 the rank bit, and ascending
                            // numbers give ascending ranks.
                            ranks[static_cast<size_t>(v % 4)] |= 1u << (v / 4);
                        }
                        if (ranks[0] < ranks[1] || ranks[1] < ranks[2] || ranks[2] < ranks[3]) {
                            continue;
                        }
                        int32_t deals = 24;
                        for (size_t s = 0, run = 1; s < 4; ++s) {
                            // Dividing by 1, 2, 3 along a run of equal sets divides by the
                            // factorial of its length. Empty sets count as equal too: five cards
                            // of one suit leave three empty sets, so 24 / 2 / 3 = 4 deals, one per
                            // suit.
                            run = s > 0 && ranks[s] == ranks[s - 1] ? run + 1 : 1;
                            deals /= static_cast<int32_t>(run);
                        }
                        DealClass d;
                        for (size_t i = 0; i < kHandSize; ++i) {
                            // Card number 0 becomes suit 1, rank 2, and 51 becomes suit 4, rank
                            // 14, the ace.
                            d.hand[i] = card{-1, -1, false, c[i] % 4 + 1, c[i] / 4 + 2};
                        }
                        d.deals = deals;
                        classes.push_back(d);
                    }
                }
            }
        }
    }
    return classes;
}

uint8_t RuleTableHold(std::span<const card> hand) {
    std::array<card, kHandSize> cards{};
    // Copies exactly five cards, so the span must hold at least that many. Working on a copy with
    // the held flags cleared makes the answer independent of the caller's flags.
    std::copy_n(hand.begin(), kHandSize, cards.begin());
    for (card& c : cards) {
        c.held = false;
    }
    uint8_t mask = 0;
    // Each answer holds one more card, so the draw button comes within six answers.
    for (int step = 0; step <= kHandSize; ++step) {
        int i = engine::NextHoldClick(cards);
        if (i < 0) {
            break;
        }
        // The next call must see this card as held, since the rule table is asked again with the
        // cards as they then stand.
        cards[static_cast<size_t>(i)].held = true;
        mask = static_cast<uint8_t>(mask | 1 << i);
    }
    return mask;
}

std::string HoldPattern(std::span<const card> hand, uint8_t mask) {
    if (mask == 0) {
        return "nothing";
    }
    std::vector<card> held;
    for (size_t i = 0; i < hand.size(); ++i) {
        if ((mask >> i & 1) != 0) {
            held.push_back(hand[i]);
        }
    }
    // The mask has been applied by now, so reordering is harmless. Sorting puts equal ranks side
    // by side, which the repeat test below relies on.
    std::sort(held.begin(), held.end(),
              [](const card& a, const card& b) { return a.rank > b.rank; });
    std::string text;
    bool oneSuit = true;
    constexpr std::string_view kLowLetters = "xyzwv";
    size_t lowRanks = 0;
    for (size_t i = 0; i < held.size(); ++i) {
        const card& c = held[i];
        if (c.rank >= 10) {
            text += engine::CardText(c)[0];
        } else {
            // Ranks 2 to 9 as x, y, z, w, v from the highest; a repeated rank repeats its letter.
            const bool repeat = i > 0 && held[i - 1].rank == c.rank;
            // The first low card always counts as a new rank, so lowRanks is at least 1 before it
            // is used as an index. Holding 9, 9 and 4 gives "xxy"; five cards need at most the
            // five letters.
            lowRanks += repeat ? 0 : 1;
            text += kLowLetters[lowRanks - 1];
        }
        oneSuit = oneSuit && c.suit == held[0].suit;
    }
    // A single card passes the suit test trivially, hence the check for two or more.
    return held.size() >= 2 && oneSuit ? text + " suited" : text;
}

Analysis Analyze(const engine::BestHoldTables& tables, const engine::PayTable& pays,
                 const std::function<void(size_t, size_t)>& progress) {
    const std::vector<DealClass> classes = DealClasses();
    Analysis result;
    double ruleTotal = 0;
    double bestTotal = 0;
    std::map<std::pair<std::string, std::string>, LossKind> kinds;
    engine::HoldOutcomes outcomes;
    // With 134,459 classes the step is 13,446, so progress is told ten times in the loop and once
    // after it. Adding 1 keeps the step from being 0 when there are few classes.
    const size_t step = classes.size() / 10 + 1;
    for (size_t n = 0; n < classes.size(); ++n) {
        if (progress && n % step == 0) {
            progress(n, classes.size());
        }
        const DealClass& d = classes[n];
        if (!engine::CountHoldOutcomes(tables, d.hand, outcomes)) {
            continue;  // every class's hand is five distinct cards
        }
        const engine::HoldEvaluation values = engine::EvaluateHolds(outcomes, pays);
        const uint8_t rule = RuleTableHold(d.hand);
        const uint8_t best = values.best.mask;
        const double ruleValue = values.byMask[rule].expectedPay;
        // Each class counts as many times as it has deals, so the totals are sums over all deals
        // although each class is valued once.
        ruleTotal += d.deals * ruleValue;
        bestTotal += d.deals * values.best.expectedPay;
        for (auto [figures, mask] :
             {std::pair{&result.rule, rule}, std::pair{&result.best, best}}) {
            // The outcomes of a hold are counts over its possible draws, and how many there are
            // depends on the number of cards kept. Dividing by that makes holds of different sizes
            // comparable as chances.
            const double draws = engine::DrawCount(std::popcount(unsigned{mask}));
            for (int k = 0; k < kFinalHandKinds; ++k) {
                figures->chance[static_cast<size_t>(k)] +=
                    d.deals * outcomes[mask][static_cast<size_t>(k)] / draws;
            }
        }
        // The masks are compared, not the values, so two different holds of equal pay also count
        // here, adding deals but no loss.
        if (rule != best) {
            result.differingDeals += d.deals;
            LossKind& kind = kinds[{HoldPattern(d.hand, rule), HoldPattern(d.hand, best)}];
            // The map creates a missing kind with 0 deals and every class adds at least one, so 0
            // marks a new kind. Its example is therefore the first such hand in class order.
            if (kind.deals == 0) {
                kind.ruleHold = HoldPattern(d.hand, rule);
                kind.bestHold = HoldPattern(d.hand, best);
                kind.example = HandText(d.hand);
            }
            kind.deals += d.deals;
            kind.returnLost += d.deals * (values.best.expectedPay - ruleValue);
        }
    }
    if (progress) {
        progress(classes.size(), classes.size());
    }
    const double deals = static_cast<double>(kAllDeals);
    // The totals are pay summed over all deals; a total equal to the number of deals would be a
    // return of 100 %.
    result.rule.returnPercent = 100 * ruleTotal / deals;
    result.best.returnPercent = 100 * bestTotal / deals;
    for (int k = 0; k < kFinalHandKinds; ++k) {
        result.rule.chance[static_cast<size_t>(k)] /= deals;
        result.best.chance[static_cast<size_t>(k)] /= deals;
    }
    for (auto& [key, kind] : kinds) {
        // Scales the loss like the returns above, so the losses of all kinds together make up the
        // gap between the two return figures.
        kind.returnLost = 100 * kind.returnLost / deals;
        result.costliest.push_back(kind);
    }
    // Equal losses (to rounding) are ordered by deals, then by the patterns, so the order does
    // not hang on the last bits of a sum.
    auto order = [](const LossKind& k) {
        // Loss and deals are negated so that an ascending sort puts the largest first, while the
        // patterns still sort alphabetically.
        return std::tuple(-std::llround(k.returnLost * 1e9), -k.deals, k.ruleHold, k.bestHold);
    };
    std::sort(result.costliest.begin(), result.costliest.end(),
              [&order](const LossKind& a, const LossKind& b) { return order(a) < order(b); });
    // Cut only after sorting, so the kinds dropped are the least costly; differingDeals still
    // includes their deals.
    if (result.costliest.size() > kCostliest) {
        result.costliest.resize(kCostliest);
    }
    return result;
}

std::string FormatAnalysis(const Analysis& analysis, const engine::PayTable& pays) {
    std::string out = "pay table " + engine::FormatPayTable(pays) + ", every one of " +
                      Grouped(kAllDeals) + " deals\n\n";
    auto row = [&out](const std::string& label, const std::string& rule, const std::string& best) {
        char line[128];
        // The label is padded to 18 characters on its right and the figures to 16 on their left,
        // which lines up the columns. snprintf cuts a row too long for the buffer.
        std::snprintf(line, sizeof line, "%-18s %16s %16s\n", label.c_str(), rule.c_str(),
                      best.c_str());
        out += line;
    };
    row("", "rule table", "best play");
    row("return", Percent(3, analysis.rule.returnPercent), Percent(3, analysis.best.returnPercent));
    for (int k = kFinalHandKinds - 1; k >= 0; --k) {
        const auto hand = static_cast<FinalHand>(k);
        const double rule = analysis.rule.chance[static_cast<size_t>(k)];
        const double best = analysis.best.chance[static_cast<size_t>(k)];
        // A royal flush is too rare for four decimals to say much: 1 in 40,391 would print as
        // 0.0025 %.
        if (hand == FinalHand::RoyalFlush) {
            row(std::string(engine::FinalHandName(hand)), OneIn(rule), OneIn(best));
        } else {
            row(std::string(engine::FinalHandName(hand)), Percent(4, 100 * rule),
                Percent(4, 100 * best));
        }
    }
    out += "\ndeals where the rule table's hold is not the best: " +
           Percent(3, 100.0 * static_cast<double>(analysis.differingDeals) /
                          static_cast<double>(kAllDeals)) +
           " (" + Grouped(analysis.differingDeals) + ")\n";
    // This is the loss over every differing deal, so it can exceed the sum of the kinds listed
    // below, which stop at ten.
    out += "return the rule table loses there: " +
           Percent(3, analysis.best.returnPercent - analysis.rule.returnPercent) + "\n";
    if (!analysis.costliest.empty()) {
        out += "\nwhere it loses most (the rule table's hold -> the best hold):\n";
    }
    int n = 0;
    for (const LossKind& kind : analysis.costliest) {
        char line[256];
        std::snprintf(line, sizeof line, "%2d. %s -> %s: %s deals, %.4f %% of return, e.g. %s\n",
                      ++n, kind.ruleHold.c_str(), kind.bestHold.c_str(),
                      Grouped(kind.deals).c_str(), kind.returnLost, kind.example.c_str());
        out += line;
    }
    return out;
}

}  // namespace vw::tools
