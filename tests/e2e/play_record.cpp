/*
 * Turns the lines of the table's event log into a PlayRecord and checks them in the same pass. A
 * line goes to a handler chosen by its event name. A deal adds a hand at the back of the list, and
 * the draw, payout and game end that follow fill in that last hand, so the lines have to come in
 * play order. The balance is carried from line to line and copied into a hand when its game ends.
 * A failed check adds a sentence to the failures and reading goes on. The functions after the
 * reader work from the finished record alone.
 */
#include "tests/e2e/play_record.h"

#include <sstream>

#include "engine/card_text.h"
#include "engine/hold_strategy.h"
#include "table/bet_levels.h"
#include "table/event_log_reader.h"

namespace vw::e2e {
using engine::StrategyHoldSet;

using table::BoolListField;
using table::EventName;
using table::NumberField;
using table::TextField;
using table::TextListField;

namespace {

// The same number as the "hand" case in ScreenName; the two have to stay in step.
constexpr int32_t kHandScreen = 7;

std::string Join(const std::vector<std::string>& cards) {
    std::string s;
    for (const std::string& c : cards)
        s += (s.empty() ? "" : " ") + c;
    return s;
}

// Stops at the end of the shorter list, so a hold list that came out empty still gives text. KS KH
// 7C with true, true, false gives "KS KH".
std::string HeldCards(const std::vector<std::string>& cards, const std::vector<bool>& held) {
    std::vector<std::string> kept;
    for (size_t i = 0; i < cards.size() && i < held.size(); ++i)
        if (held[i])
            kept.push_back(cards[i]);
    return kept.empty() ? "none" : Join(kept);
}

const char* ScreenName(int screen) {
    switch (screen) {
        case 1:
            return "welcome";
        case 2:
            return "pick bonus";
        case 3:
            return "out of coins";
        case 4:
            return "four-way choice";
        case 5:
            return "spot pick";
        case 6:
            return "wide spot pick";
        case 7:
            return "hand";
        case 8:
            return "play again";
        case 9:
            return "pop-up";
        case 10:
            return "rank";
        default:
            return "unknown screen";
    }
}

// Reads the log line by line, keeping what the checks need between lines.
class PlayReader {
  public:
    explicit PlayReader(int32_t targetBet) : target_(targetBet) {}

    void Line(const std::string& line) {
        const std::string name = EventName(line);
        // Stored before the handler runs, because GameEnd copies the balance. A deal is left out:
        // its coins already have the new bet taken off. If hand 1 ended at 1025 and hand 2 is
        // dealt with 1000 left, storing the 1000 here would make it the end of hand 1.
        if (const auto coins = NumberField(line, "coins"); coins && name != "deal")
            play_.balance = static_cast<int32_t>(*coins);
        if (name == "screen")
            Screen(line);
        else if (name == "deal")
            Deal(line);
        else if (name == "draw")
            Draw(line);
        else if (name == "payout")
            Payout(line);
        else if (name == "bet")
            ++play_.betChanges;
        else if (name == "refill")
            ++play_.refills;
        else if (name == "button" && TextField(line, "name") == "low stakes")
            LowStakes();
        else if (name == "miss")
            Miss(line);
    }

    PlayRecord Finish() {
        // A log that stops on the hand screen after a draw has no later event to end that hand, so
        // the last balance is taken. On a special screen the end stays unset. The flag is set in
        // Draw alone, after a hand was found, so back() has one.
        if (awaitingEnd_ && play_.screen == kHandScreen)
            play_.hands.back().endBalance = play_.balance;
        // Moves the record out, so the reader is finished after this call.
        return std::move(play_);
    }

  private:
    // The bet goes to the lowest level and stays there until another screen shows.
    void LowStakes() {
        ++play_.lowStakes;
        lowStakesLatched_ = true;
    }

    void Fail(const std::string& what) { play_.failures.push_back(what); }

    // The hand screen shows again after a drawn hand: that is its game end.
    void GameEnd() {
        // A hand that was dealt but not drawn gets no end. Screen and Deal can both report the
        // same end; the first call clears the flag, so the second cannot overwrite the balance.
        if (awaitingEnd_ && !play_.hands.empty())
            play_.hands.back().endBalance = play_.balance;
        awaitingEnd_ = false;
    }

    void Screen(const std::string& line) {
        const int32_t from = static_cast<int32_t>(NumberField(line, "from").value_or(0));
        const int32_t to = static_cast<int32_t>(NumberField(line, "to").value_or(0));
        // A missing field reads as 0 and is not tallied, nor is leaving the hand screen.
        if (from != kHandScreen && from != 0) {
            // The table's first screen shows from the start, without an event of its own.
            if (play_.screen == 0)
                ++play_.visits[from];
            ++play_.left[from];
        }
        if (to != kHandScreen)
            ++play_.visits[to];
        else
            GameEnd();
        play_.screen = to;
        lowStakesLatched_ = false;
    }

    void Deal(const std::string& line) {
        // Finish ends the last hand only on the hand screen, so a log without screen events needs
        // this.
        if (play_.screen == 0)
            play_.screen = kHandScreen;  // a table that starts on the hand screen
        // With no other screen in between, the next deal is what ends the hand before. This has to
        // run before the balance changes below.
        GameEnd();
        HandRecord hand;
        hand.number = static_cast<int32_t>(NumberField(line, "hand").value_or(0));
        hand.dealt = TextListField(line, "cards").value_or(std::vector<std::string>{});
        hand.bet = static_cast<int32_t>(NumberField(line, "bet").value_or(0));
        // The logged coins are what the bet left over: 975 + 25 gives 1000 before the bet.
        hand.coinsBefore = static_cast<int32_t>(NumberField(line, "coins").value_or(0)) + hand.bet;
        play_.balance = hand.coinsBefore - hand.bet;
        // On failure strategyHeld stays empty, and Draw then skips its comparison, so a bad deal
        // is reported once.
        if (auto held = StrategyHoldSet(hand.dealt))
            hand.strategyHeld = *held;
        else
            Fail("hand " + std::to_string(hand.number) + " was dealt '" + Join(hand.dealt) +
                 "', which is not five cards");
        CheckBet(hand);
        play_.hands.push_back(std::move(hand));
    }

    void CheckBet(const HandRecord& hand) {
        if (hand.bet == target_)
            return;
        if (lowStakesLatched_ && hand.bet == table::kMinBet)
            return;  // the low-stakes sign was taken on this visit of the hand screen
        // With a target of 25 and 22 coins, a bet of 20 passes if that is the highest level 22
        // coins can pay. A negative level is not used as an index and leads to the failure below.
        if (hand.coinsBefore < target_) {
            const int32_t level = table::HighestAffordableLevel(hand.coinsBefore);
            if (level >= 0 && hand.bet == table::kBetLevels[static_cast<size_t>(level)])
                return;  // the table lowers a bet the balance cannot pay
        }
        Fail("hand " + std::to_string(hand.number) + " was dealt at bet " +
             std::to_string(hand.bet) + "; the bet setting asks for " + std::to_string(target_));
    }

    void Draw(const std::string& line) {
        // A deal takes one draw. A second one is reported and dropped, so it neither overwrites
        // the hand nor adds to the draw count.
        if (play_.hands.empty() || play_.hands.back().drawn) {
            Fail("a draw without a dealt hand: " + line);
            return;
        }
        HandRecord& hand = play_.hands.back();
        hand.drawn = true;
        // An unreadable list becomes empty. That differs from any filled strategy set, so it is
        // reported below as holding "none".
        hand.held = BoolListField(line, "held").value_or(std::vector<bool>{});
        hand.final = TextListField(line, "cards").value_or(std::vector<std::string>{});
        ++play_.draws;
        // The payout does not clear this, since a special screen after it can still change the
        // balance.
        awaitingEnd_ = true;
        if (!hand.strategyHeld.empty() && hand.held != hand.strategyHeld) {
            Fail("hand " + std::to_string(hand.number) + " (" + Join(hand.dealt) + ") held " +
                 HeldCards(hand.dealt, hand.held) + "; the hold strategy holds " +
                 HeldCards(hand.dealt, hand.strategyHeld));
        }
    }

    void Payout(const std::string& line) {
        // The balance from this line is already stored by Line. Without a hand there is nowhere to
        // put the name and the win.
        if (play_.hands.empty())
            return;
        play_.hands.back().handName = TextField(line, "hand").value_or("");
        play_.hands.back().win = static_cast<int32_t>(NumberField(line, "win").value_or(0));
    }

    void Miss(const std::string& line) {
        ++play_.misses;
        const int screen = static_cast<int>(NumberField(line, "screen").value_or(0));
        Fail("a click on the " + std::string(ScreenName(screen)) + " screen hit no target, at (" +
             std::to_string(NumberField(line, "x").value_or(0)) + ", " +
             std::to_string(NumberField(line, "y").value_or(0)) + ") from the game's origin");
    }

    int32_t target_;
    PlayRecord play_;
    bool awaitingEnd_ = false;
    bool lowStakesLatched_ = false;
};

}  // namespace

PlayRecord ReadPlay(const std::vector<std::string>& lines, int32_t targetBet) {
    PlayReader reader(targetBet);
    for (const std::string& line : lines)
        reader.Line(line);
    return reader.Finish();
}

std::optional<Counters> ExpectedCounters(const PlayRecord& play, int32_t spins) {
    // Zero spins still need one hand, whose balance before the bet is the base for all counters.
    if (spins < 0 || static_cast<size_t>(spins) > play.hands.size() || play.hands.empty())
        return std::nullopt;
    Counters c;
    c.spins = spins;
    int32_t previous = play.hands.front().coinsBefore;
    const int32_t base = previous;
    for (int32_t k = 0; k < spins; ++k) {
        const auto& end = play.hands[static_cast<size_t>(k)].endBalance;
        if (!end)
            return std::nullopt;
        // Even counts as a win. From a base of 1000 with ends at 1025 and 1025, the result is 2
        // wins and 25 coins.
        if (*end >= previous)
            ++c.wins;
        previous = *end;
    }
    c.coins = previous - base;
    return c;
}

std::string HandLine(const HandRecord& hand) {
    std::ostringstream out;
    out << "hand " << hand.number << "  bet " << hand.bet << "  " << Join(hand.dealt);
    if (!hand.drawn)
        return out.str() + "  (not drawn)";
    // The "?" stands for a hand whose payout, or the name in it, has not been read.
    out << "  hold " << HeldCards(hand.dealt, hand.held) << "  ->  " << Join(hand.final) << "  "
        << (hand.handName.empty() ? "?" : hand.handName);
    if (hand.win > 0)
        out << " +" << hand.win;
    return out.str();
}

std::string PlaySummaryText(const PlayRecord& play) {
    std::ostringstream out;
    out << play.draws << " hands drawn, balance " << play.balance << ", " << play.betChanges
        << " bet changes, " << play.refills << " refills, " << play.lowStakes
        << " low-stakes signs taken, " << play.misses << " missed clicks";
    // A screen still showing when the log ends may have no entry in `left`, so a missing one
    // prints as 0.
    for (const auto& [screen, count] : play.visits) {
        const auto left = play.left.find(screen);
        out << "\n  " << ScreenName(screen) << " screen (" << screen << "): shown " << count
            << ", answered " << (left == play.left.end() ? 0 : left->second);
    }
    return out.str();
}

}  // namespace vw::e2e
