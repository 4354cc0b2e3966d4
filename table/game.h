// The rules of the practice table: a Jacks-or-Better five-card draw with coins, bet levels,
// refills, bonus picks, pop-ups, a rank screen and sessions that end on a play-again screen.
// Every action answers whether it did anything; actions that do not fit the current screen
// or phase are refused and change nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "table/event_log.h"
#include "table/options.h"
#include "table/rng.h"
#include "table/table_view.h"

namespace vw::table {

class Game {
  public:
    // `log` is not owned and may be null.
    Game(const TableOptions& options, EventLog* log);

    const TableView& View() const { return view_; }
    const TableOptions& Options() const { return options_; }
    int32_t HandsPlayed() const { return handsPlayed_; }
    void SetTime(TickCount now);

    // Welcome screen.
    bool Start();
    // Hand screen.
    bool Deal();
    bool ToggleHold(int32_t index);
    bool Draw();
    bool RaiseBet();
    bool LowerBet();
    bool TakeFreeCoins();    // the refill button, when free coins are due
    bool AcceptLowStakes();  // the low-stakes sign: bet down to the lowest level
    // Out-of-coins screen.
    bool BuyCoins();
    bool TakeBonusCoins();
    // Bonus screens.
    bool Pick(int32_t index);
    bool Continue();
    // Pop-up, play-again and rank screens.
    bool ClosePopup();
    bool PlayAgain();
    bool ConfirmRank();

  private:
    void EnterScreen(Screen s);
    // Shows the next queued screen, the out-of-coins screen when the balance is too low for
    // the lowest bet, or the hand screen.
    void Advance();
    void QueueAfterHand();
    void SetupBonus(Screen s);
    void SetBetIndex(int32_t index);
    void UpdateSigns();
    std::vector<Card> CardsOf() const;

    TableOptions options_;
    EventLog* log_;
    Rng rng_;
    TableView view_;
    int32_t betIndex_ = 0;
    std::vector<Card> deck_;
    size_t deckPos_ = 0;
    std::deque<Screen> queue_;
    int32_t handsPlayed_ = 0;
    TickCount now_ = 0;
    TickCount lastRefill_ = 0;
    bool lowStakesDismissed_ = false;
};

}  // namespace vw::table
