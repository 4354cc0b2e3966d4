// The analysis of a pay table over every deal: the rule table's play against the best play.
//
// The 2,598,960 deals fall into 134,459 classes of hands that are the same but for the names of
// the suits; every hand of a class has the same holds with the same values, so each class is
// worked out once and counted with its number of deals.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/best_hold.h"
#include "engine/game_model.h"
#include "engine/pay_table.h"

namespace vw::tools {

inline constexpr int64_t kAllDeals = 2598960;

// One class of deals: a hand of it (cards in ascending rank, suits named in the order of the
// class's first hand) and how many deals it stands for.
struct DealClass {
    std::array<engine::card, 5> hand;
    int32_t deals = 0;
};

// The 134,459 classes; their deals add up to 2,598,960.
std::vector<DealClass> DealClasses();

// The hold the rule table ends with on a dealt hand: its clicks, one after another, until it
// answers the draw button. Bit i = hand[i].
uint8_t RuleTableHold(std::span<const engine::card> hand);

// A hold as a kind of hand: the ranks held, highest first, ten to ace by their letters and two
// to nine as x, y, z, w, v from the highest (the same letter for the same rank), with " suited"
// when two or more cards are held and all of one suit; "nothing" when none is held. "Kxx" is
// a low pair with a king, "QJx suited" a queen, jack and a low card of one suit.
std::string HoldPattern(std::span<const engine::card> hand, uint8_t mask);

// What one way of playing gives over every deal.
struct PlayFigures {
    double returnPercent = 0;                              // expected pay per coin, in %
    std::array<double, engine::kFinalHandKinds> chance{};  // of each final hand, per deal
};

// A kind of hand where the rule table's hold is not the best: the two holds' patterns.
struct LossKind {
    std::string ruleHold;
    std::string bestHold;
    std::string example;    // one such hand as text
    int64_t deals = 0;      // how many of the deals
    double returnLost = 0;  // percentage points of return these deals cost the rule table
};

struct Analysis {
    PlayFigures rule;
    PlayFigures best;
    int64_t differingDeals = 0;       // deals where the rule table's hold is not the best hold
    std::vector<LossKind> costliest;  // at most ten, the most return lost first
};

// Works through every class; `progress` (if set) is told the classes done and their number
// now and then.
Analysis Analyze(const engine::BestHoldTables& tables, const engine::PayTable& pays,
                 const std::function<void(size_t done, size_t total)>& progress = {});

// The analysis as the tool prints it.
std::string FormatAnalysis(const Analysis& analysis, const engine::PayTable& pays);

}  // namespace vw::tools
