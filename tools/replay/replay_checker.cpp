/*
 * Judges a replay from the table's event lines and from what the run loop reports about clicks and
 * free-coins offers. OnEvent follows the current screen and the last dealt cards, so events must
 * arrive in the order they happened: a draw is compared with the deal before it, and a screen is
 * judged when it is left. Each broken expectation goes through Fail, and a single failure is
 * enough to make Passed false. OnEnd closes the books on the screen still showing.
 */
#include "tools/replay/replay_checker.h"

#include <optional>

#include "engine/strategy_hold_set.h"
#include "screen/reading_state.h"
#include "table/bet_levels.h"
#include "table/event_log_reader.h"

namespace vw::replay {
using engine::StrategyHoldSet;

using table::BoolListField;
using table::EventName;
using table::NumberField;
using table::TextField;
using table::TextListField;

namespace {

// Only this many failures keep their text, so a run that goes wrong on every hand does not fill
// memory; failureCount still counts them all.
constexpr size_t kDescribedFailures = 20;
// A free-coins offer must be taken within this many ticks of being due (the game may first
// have to be found again).
constexpr int64_t kRefillGraceTicks = 8;

std::string Join(const std::vector<std::string>& items) {
    std::string s;
    for (const std::string& i : items)
        s += (s.empty() ? "" : " ") + i;
    return s.empty() ? "none" : s;
}

}  // namespace

bool NeedsAnswer(int screen) {
    return screen != 7 && screen >= 1 && screen <= 10;
}

ReplayChecker::ReplayChecker(int betper, bool lowStakes) : betper_(betper), lowStakes_(lowStakes) {
    // The run begins on screen 1 with no screen event leading there, so its visit is entered by
    // hand. Without it the welcome screen could show more answers than visits.
    tally_.visits[screen_] = 1;
}

void ReplayChecker::Fail(const std::string& what) {
    ++tally_.failureCount;
    if (tally_.failures.size() < kDescribedFailures)
        tally_.failures.push_back(what);
}

void ReplayChecker::OnEvent(std::string_view line) {
    const std::string event = EventName(line);
    if (event == "screen") {
        ScreenChange(static_cast<int>(NumberField(line, "from").value_or(0)),
                     static_cast<int>(NumberField(line, "to").value_or(0)));
    } else if (event == "deal") {
        Deal(line);
    } else if (event == "draw") {
        Draw(line);
    } else if (event == "bet") {
        ++tally_.betChanges;
    } else if (event == "miss") {
        ++tally_.misses;
        Fail("a click hit no target: " + std::string(line));
    } else if (event == "pick") {
        // The flag only ever turns on here and stays on until ScreenChange clears it, so later
        // events on the same screen cannot undo an answer.
        answered_ = answered_ || screen_ == 4 || screen_ == 5 || screen_ == 6;
    } else if (event == "refill") {
        const std::string source = TextField(line, "source").value_or("");
        if (source == "bucket") {
            ++tally_.refillsTaken;
            refillDueSince_ = -1;
        }
        answered_ = answered_ || (screen_ == 3 && (source == "buy" || source == "free"));
    } else if (event == "button") {
        const std::string name = TextField(line, "name").value_or("");
        const int on = static_cast<int>(NumberField(line, "screen").value_or(0));
        // A button counts only when it was pressed on the screen now showing and is the one that
        // answers that screen.
        answered_ =
            answered_ ||
            (on == screen_ && ((on == 1 && name == "start") || (on == 2 && name == "continue") ||
                               (on == 8 && name == "play again") || (on == 9 && name == "close") ||
                               (on == 10 && name == "rank")));
    }
}

void ReplayChecker::ScreenChange(int from, int to) {
    // The old screen is settled before answered_ is cleared for the new one; the other way round
    // every screen would count as left unanswered.
    if (NeedsAnswer(from)) {
        if (answered_)
            ++tally_.answered[from];
        else
            Fail("screen " + std::to_string(from) + " was left without an answer");
    }
    screen_ = to;
    answered_ = false;
    if (NeedsAnswer(to))
        ++tally_.visits[to];
}

void ReplayChecker::Deal(std::string_view line) {
    ++tally_.deals;
    dealt_ = TextListField(line, "cards").value_or(std::vector<std::string>{});
    const int64_t bet = NumberField(line, "bet").value_or(0);
    // The line's coins are taken as what is left after the bet, so the bet is added back: 970
    // coins at bet 30 means 1000 before the deal.
    const int64_t coinsBefore = NumberField(line, "coins").value_or(0) + bet;
    const int64_t hand = NumberField(line, "hand").value_or(0);
    const auto& levels = screen::kBetLevelAmounts;
    bool onTarget = true;
    if (betper_ >= 1 && betper_ <= 11) {
        const int64_t target = levels[static_cast<size_t>(betper_)];
        // Without the coins for the target the table deals at the highest level it can.
        const int64_t affordable =
            coinsBefore >= target
                ? target
                : table::kBetLevels[static_cast<size_t>(std::max(
                      0, table::HighestAffordableLevel(static_cast<int32_t>(coinsBefore))))];
        onTarget = bet == affordable || (lowStakes_ && bet == levels[1]);
    } else if (betper_ == screen::kRandomBetSetting) {
        // A random bet cannot be foretold, so only its range is checked. With setting 0 neither
        // branch applies and every deal counts as on target.
        onTarget = bet >= levels[1] && bet <= levels[screen::kRandomBetLevels];
    }
    if (onTarget)
        ++tally_.dealsOnTarget;
    else
        Fail("hand " + std::to_string(hand) + " was dealt at bet " + std::to_string(bet) +
             " with " + std::to_string(coinsBefore) + " coins, off the target of bet setting " +
             std::to_string(betper_));
}

void ReplayChecker::Draw(std::string_view line) {
    ++tally_.hands;
    const std::optional<std::vector<bool>> held = BoolListField(line, "held");
    const std::optional<std::vector<bool>> expected = StrategyHoldSet(dealt_);
    // A line without a readable hold list, or a hand the strategy gives no answer for, counts as a
    // failure and not as a match.
    if (held && expected && *held == *expected) {
        ++tally_.holdsMatched;
        return;
    }
    std::vector<std::string> heldCards, expectedCards;
    for (size_t i = 0; i < dealt_.size(); ++i) {
        if (held && i < held->size() && (*held)[i])
            heldCards.push_back(dealt_[i]);
        if (expected && i < expected->size() && (*expected)[i])
            expectedCards.push_back(dealt_[i]);
    }
    Fail("hand " + Join(dealt_) + ": held " + Join(heldCards) + ", the strategy holds " +
         Join(expectedCards));
}

void ReplayChecker::OnClick(bool pointerBack) {
    ++tally_.clicks;
    if (pointerBack)
        ++tally_.pointerReturns;
    else
        Fail("the pointer was not put back after click " + std::to_string(tally_.clicks));
}

void ReplayChecker::OnRefillDue(bool due, int64_t tick) {
    if (!due) {
        refillDueSince_ = -1;
        return;
    }
    // The first due tick is remembered and the offer counted once. The test below uses == so that
    // one missed offer fails once: due from tick 5, it is reported at tick 13 and not again at 14.
    if (refillDueSince_ < 0) {
        refillDueSince_ = tick;
        ++tally_.refillsOffered;
    } else if (tick - refillDueSince_ == kRefillGraceTicks) {
        Fail("the free coins offered at tick " + std::to_string(refillDueSince_) +
             " were not taken");
    }
}

void ReplayChecker::OnEnd() {
    // A screen that the end of the run cut short had no chance to be answered, so its visit is
    // taken back instead of counting as a failure.
    if (NeedsAnswer(screen_) && !answered_)
        --tally_.visits[screen_];
}

}  // namespace vw::replay
