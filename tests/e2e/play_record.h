// What the practice table's event log says was played: the hands (dealt, held, drawn, paid),
// the special screens and whether each was answered, bet changes, refills and clicks that hit
// nothing; and the checks of it against what Velloway must do: every final hold set is the
// hold strategy's, every deal is at the bet setting's target, every special screen is left
// again, no click misses.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/strategy_hold_set.h"

namespace vw::e2e {

struct HandRecord {
    int32_t number = 0;
    std::vector<std::string> dealt;
    int32_t bet = 0;
    int32_t coinsBefore = 0;  // the balance before the bet was taken
    bool drawn = false;
    std::vector<bool> held;  // the hold set at the draw
    std::vector<std::string> final;
    std::string handName;
    int32_t win = 0;
    // The hold set the strategy reaches on the dealt hand, click by click.
    std::vector<bool> strategyHeld;
    // The balance when the hand screen showed again after this hand (its game end), once
    // the log has got that far.
    std::optional<int32_t> endBalance;
};

struct PlayRecord {
    std::vector<HandRecord> hands;
    int32_t draws = 0;
    // Special screens (every screen but the hand screen): how often each was entered, and
    // how often left again.
    std::map<int, int32_t> visits;
    std::map<int, int32_t> left;
    int32_t screen = 0;  // the screen showing at the end of the log
    int32_t betChanges = 0;
    int32_t refills = 0;
    int32_t lowStakes = 0;
    int32_t misses = 0;
    int32_t balance = 0;  // the last balance the log names
    // Each fault found, in words.
    std::vector<std::string> failures;
};

// Reads the log lines and checks them; `targetBet` is the amount the bet setting asks for.
PlayRecord ReadPlay(const std::vector<std::string>& lines, int32_t targetBet);

// The counters Velloway shows after it has counted the game ends of the first `spins` hands
// (the first game end it sees, before the first deal, only sets its reference readings).
struct Counters {
    int32_t spins = 0;
    int32_t wins = 0;
    int32_t coins = 0;
    friend bool operator==(const Counters&, const Counters&) = default;
};
std::optional<Counters> ExpectedCounters(const PlayRecord& play, int32_t spins);

// One line a hand for people: "hand 3  bet 25  KS KH 7C 2D 9S  hold KS KH  ->  ...".
std::string HandLine(const HandRecord& hand);
// One line a special screen count and the other tallies.
std::string PlaySummaryText(const PlayRecord& play);

}  // namespace vw::e2e
