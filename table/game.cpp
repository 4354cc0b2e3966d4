/*
 * Runs the practice table as a state machine over view_, which callers read through View. Each
 * action checks the screen or a sign's flag, changes view_, and logs the step when there is a log.
 * A hand goes from Deal to Draw, which pays, queues the screens that follow and calls Advance; the
 * actions that close those screens call Advance again until the queue is empty. Random choices
 * come from the one rng_, so adding or reordering a draw shifts the ones after it.
 */
#include "table/game.h"

#include <algorithm>

#include "table/bet_levels.h"

namespace vw::table {
namespace {

// Suits count from 1 and ranks from 2 to 14, the ace being 14: 4 * 13 = 52 cards, in a fixed order
// until Deal shuffles them.
std::vector<Card> FreshDeck() {
    std::vector<Card> deck;
    deck.reserve(52);
    for (int s = 1; s <= 4; ++s)
        for (int r = 2; r <= 14; ++r)
            deck.push_back(Card{static_cast<int8_t>(r), static_cast<Suit>(s)});
    return deck;
}

}  // namespace

// Sets the first screen directly instead of through EnterScreen, so no screen change is logged for
// it.
Game::Game(const TableOptions& options, EventLog* log)
    : options_(options), log_(log), rng_(options.seed) {
    view_.coins = std::max<int32_t>(0, options.startCoins);
    view_.bet = kBetLevels[0];
    view_.screen = options.startOnWelcome ? Screen::Welcome : Screen::Hand;
    // A variant of 0 or more is fixed and wrapped to 0..2, so 5 gives 2; a negative one asks for a
    // random variant here and at each later EnterScreen.
    view_.variant = options.variant >= 0 ? options.variant % 3 : rng_.Below(3);
    UpdateSigns();
}

void Game::SetTime(TickCount now) {
    now_ = now;
    if (log_)
        log_->SetTime(now);
    UpdateSigns();
}

// Works out both signs from the screen, phase, time and balance. It has to run after a change to
// any of these, since TakeFreeCoins and AcceptLowStakes trust the flags instead of checking the
// conditions again.
void Game::UpdateSigns() {
    const bool hand = view_.screen == Screen::Hand;
    // lastRefill_ starts at 0, so the first refill is due once the clock itself reaches the
    // interval.
    view_.refillShown = hand && now_ - lastRefill_ >= options_.refillInterval;
    // A dismissed sign stays away only until the balance is back at the threshold; the next drop
    // below it shows the sign again.
    if (view_.coins >= options_.lowCoinThreshold)
        lowStakesDismissed_ = false;
    view_.lowStakesShown = hand && view_.phase != HandPhase::Holding &&
                           view_.coins < options_.lowCoinThreshold && !lowStakesDismissed_;
}

void Game::EnterScreen(Screen s) {
    const Screen from = view_.screen;
    view_.screen = s;
    view_.variant = options_.variant >= 0 ? options_.variant % 3 : rng_.Below(3);
    // Spots are dealt on entry, at the bet in force then.
    if (s == Screen::PickBonus || s == Screen::FourWayChoice || s == Screen::SpotPick ||
        s == Screen::SpotPickWide)
        SetupBonus(s);
    // Going from the hand screen to the hand screen, as after a hand with nothing queued, is not
    // logged, though the variant is still chosen anew.
    if (log_ && from != s)
        log_->ScreenChange(ScreenNumber(from), ScreenNumber(s));
    UpdateSigns();
}

void Game::SetupBonus(Screen s) {
    // These starting values serve the pick screen; the other three bonus screens replace them. The
    // counts have to match the number of places layout::SpotCentres gives for the same screen.
    int32_t count = 6, picks = 3;
    if (s == Screen::FourWayChoice)
        count = 4, picks = 1;
    if (s == Screen::SpotPick)
        count = 8, picks = 3;
    if (s == Screen::SpotPickWide)
        count = 6, picks = 2;
    view_.spots.assign(static_cast<size_t>(count), Spot{});
    // Each prize is 1 to 10 times the bet, so a bet of 5 gives 5 to 50.
    for (Spot& spot : view_.spots)
        spot.prize = view_.bet * (1 + rng_.Below(10));
    view_.picksLeft = picks;
    view_.bonusWon = 0;
}

void Game::Advance() {
    if (!queue_.empty()) {
        const Screen next = queue_.front();
        queue_.pop_front();
        EnterScreen(next);
        return;
    }
    // The balance is tested only once the queue is empty, so a bonus won on the last coins can
    // still save the player from the out-of-coins screen.
    EnterScreen(view_.coins < kMinBet ? Screen::OutOfCoins : Screen::Hand);
}

// Queue order is display order: bonus, pop-up, rank, play again. Several can follow one hand.
void Game::QueueAfterHand() {
    if (rng_.Percent(options_.bonusPercent)) {
        static constexpr Screen kBonus[] = {Screen::PickBonus, Screen::FourWayChoice,
                                            Screen::SpotPick, Screen::SpotPickWide};
        queue_.push_back(kBonus[rng_.Below(4)]);
    }
    if (rng_.Percent(options_.popupPercent))
        queue_.push_back(Screen::Popup);
    // The test for > 0 turns the feature off at zero and also keeps the modulo from dividing by
    // zero. With 10 hands a rank, it fires after hands 10, 20, 30.
    if (options_.handsPerRank > 0 && handsPlayed_ % options_.handsPerRank == 0) {
        ++view_.playerRank;
        queue_.push_back(Screen::Rank);
    }
    if (options_.handsPerSession > 0 && handsPlayed_ % options_.handsPerSession == 0)
        queue_.push_back(Screen::PlayAgain);
}

void Game::SetBetIndex(int32_t index) {
    index = std::clamp<int32_t>(index, 0, static_cast<int32_t>(kBetLevels.size()) - 1);
    const int32_t bet = kBetLevels[static_cast<size_t>(index)];
    // Stored before the early return, so the index is right even when the bet itself does not
    // change.
    betIndex_ = index;
    if (bet == view_.bet)
        return;
    if (log_)
        log_->BetChange(view_.bet, bet);
    view_.bet = bet;
}

std::vector<Card> Game::CardsOf() const {
    return {view_.cards.begin(), view_.cards.end()};
}

bool Game::Start() {
    if (view_.screen != Screen::Welcome)
        return false;
    if (log_)
        log_->Button(ScreenNumber(view_.screen), "start");
    Advance();
    return true;
}

bool Game::Deal() {
    if (view_.screen != Screen::Hand || view_.phase == HandPhase::Holding)
        return false;
    // A bet above the balance is lowered to the highest level the coins cover. If not even the
    // lowest fits, the out-of-coins screen opens, and the answer is true because something
    // happened.
    if (view_.coins < view_.bet) {
        const int32_t level = HighestAffordableLevel(view_.coins);
        if (level < 0) {
            EnterScreen(Screen::OutOfCoins);
            return true;
        }
        SetBetIndex(level);
    }
    view_.coins -= view_.bet;
    // Each hand starts from a full, newly shuffled deck; Draw goes on from deckPos_, which stands
    // at 5 after the deal.
    deck_ = FreshDeck();
    rng_.Shuffle(deck_);
    deckPos_ = 0;
    for (Card& c : view_.cards)
        c = deck_[deckPos_++];
    view_.held = {};
    view_.phase = HandPhase::Holding;
    view_.lastWin = 0;
    view_.lastRank = HandRank::Nothing;
    // The hand is counted only in Draw, so its number here is one ahead of handsPlayed_.
    if (log_)
        log_->Deal(handsPlayed_ + 1, CardsOf(), view_.bet, view_.coins);
    UpdateSigns();
    return true;
}

bool Game::ToggleHold(int32_t index) {
    if (view_.screen != Screen::Hand || view_.phase != HandPhase::Holding)
        return false;
    if (index < 0 || index > 4)
        return false;
    bool& h = view_.held[static_cast<size_t>(index)];
    h = !h;
    if (log_)
        log_->Hold(index, h);
    return true;
}

bool Game::Draw() {
    if (view_.screen != Screen::Hand || view_.phase != HandPhase::Holding)
        return false;
    std::vector<bool> held(view_.held.begin(), view_.held.end());
    // Replaces the cards not held. At most 10 of the 52 are used in a hand, so the deck cannot run
    // out.
    for (size_t i = 0; i < 5; ++i)
        if (!view_.held[i])
            view_.cards[i] = deck_[deckPos_++];
    if (log_)
        log_->Draw(CardsOf(), held);
    view_.lastRank = Evaluate(view_.cards);
    // The stake was taken in Deal, so this is the gross return: at a bet of 5, two pair gives 10,
    // and jacks or better just gives the 5 back.
    view_.lastWin = PayPerCoin(view_.lastRank) * view_.bet;
    view_.coins += view_.lastWin;
    if (log_)
        log_->Payout(HandName(view_.lastRank), view_.lastWin, view_.coins);
    view_.held = {};
    // Has to come before Advance, whose UpdateSigns hides the low-stakes sign while the phase is
    // Holding.
    view_.phase = HandPhase::Finished;
    // Counted before QueueAfterHand, which tests the new total for ranks and sessions.
    ++handsPlayed_;
    QueueAfterHand();
    Advance();
    return true;
}

bool Game::RaiseBet() {
    if (view_.screen != Screen::Hand || view_.phase == HandPhase::Holding)
        return false;
    if (betIndex_ + 1 >= static_cast<int32_t>(kBetLevels.size()))
        return false;
    SetBetIndex(betIndex_ + 1);
    return true;
}

bool Game::LowerBet() {
    if (view_.screen != Screen::Hand || view_.phase == HandPhase::Holding)
        return false;
    if (betIndex_ == 0)
        return false;
    SetBetIndex(betIndex_ - 1);
    return true;
}

// Allowed in the middle of a hand too, since the refill sign does not depend on the phase.
bool Game::TakeFreeCoins() {
    if (!view_.refillShown)
        return false;
    view_.coins += options_.refillCoins;
    lastRefill_ = now_;
    if (log_)
        log_->Refill("bucket", options_.refillCoins, view_.coins);
    UpdateSigns();
    return true;
}

bool Game::AcceptLowStakes() {
    if (!view_.lowStakesShown)
        return false;
    // Set before UpdateSigns, or the sign would stay up: going down to the lowest bet does not
    // raise the balance.
    lowStakesDismissed_ = true;
    if (log_)
        log_->Button(ScreenNumber(view_.screen), "low stakes");
    SetBetIndex(0);
    UpdateSigns();
    return true;
}

bool Game::BuyCoins() {
    if (view_.screen != Screen::OutOfCoins)
        return false;
    view_.coins += 1000;
    if (log_)
        log_->Refill("buy", 1000, view_.coins);
    EnterScreen(Screen::Hand);
    return true;
}

// Leaves the timer of the hand screen's refill alone. If the coins still do not cover the lowest
// bet, the next Deal leads back here.
bool Game::TakeBonusCoins() {
    if (view_.screen != Screen::OutOfCoins)
        return false;
    view_.coins += options_.refillCoins;
    if (log_)
        log_->Refill("free", options_.refillCoins, view_.coins);
    EnterScreen(Screen::Hand);
    return true;
}

bool Game::Pick(int32_t index) {
    const Screen s = view_.screen;
    if (s != Screen::PickBonus && s != Screen::FourWayChoice && s != Screen::SpotPick &&
        s != Screen::SpotPickWide)
        return false;
    if (view_.picksLeft <= 0 || index < 0 || index >= static_cast<int32_t>(view_.spots.size()))
        return false;
    Spot& spot = view_.spots[static_cast<size_t>(index)];
    // Picking an open spot again is refused before anything is paid or a pick is used up.
    if (spot.revealed)
        return false;
    spot.revealed = true;
    view_.coins += spot.prize;
    view_.bonusWon += spot.prize;
    --view_.picksLeft;
    if (log_)
        log_->Pick(ScreenNumber(s), index, spot.prize, view_.coins);
    // The pick screen waits for its continue button; the others end with the last pick.
    if (view_.picksLeft == 0 && s != Screen::PickBonus)
        Advance();
    return true;
}

// Refused until all picks are used, so no prize can be skipped by mistake.
bool Game::Continue() {
    if (view_.screen != Screen::PickBonus || view_.picksLeft > 0)
        return false;
    if (log_)
        log_->Button(ScreenNumber(view_.screen), "continue");
    Advance();
    return true;
}

bool Game::ClosePopup() {
    if (view_.screen != Screen::Popup)
        return false;
    if (log_)
        log_->Button(ScreenNumber(view_.screen), "close");
    Advance();
    return true;
}

bool Game::PlayAgain() {
    if (view_.screen != Screen::PlayAgain)
        return false;
    if (log_)
        log_->Button(ScreenNumber(view_.screen), "play again");
    Advance();
    return true;
}

bool Game::ConfirmRank() {
    if (view_.screen != Screen::Rank)
        return false;
    if (log_)
        log_->Button(ScreenNumber(view_.screen), "rank");
    Advance();
    return true;
}

}  // namespace vw::table
