/*
 * Rebuilds the hands played from successive screen readings and words each one as a line of text.
 * A reading first serves a finished hand still waiting for its balance, then starts, updates or
 * ends the current hand. One call can therefore answer the previous hand while it opens the next.
 * Finish gives up the waiting hand without a balance.
 */
#include "tools/play/hand_watcher.h"

#include "engine/best_hold.h"
#include "engine/card_text.h"
#include "engine/pay_table.h"
#include "engine/signature.h"

namespace vw::play {

namespace {

constexpr size_t kHandSize = 5;

bool AllRead(const std::vector<engine::card>& cards) {
    if (cards.size() != kHandSize) {
        return false;
    }
    for (const engine::card& c : cards) {
        // A rank or suit of 0 marks a card that was not read, and one such card spoils the whole
        // hand.
        if (c.rank == 0 || c.suit == 0) {
            return false;
        }
    }
    return true;
}

bool SameCards(const std::vector<engine::card>& a, const std::vector<engine::card>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // The hold flags are left out, since they change while the same hand goes on.
        if (a[i].rank != b[i].rank || a[i].suit != b[i].suit) {
            return false;
        }
    }
    return true;
}

std::string Cards(const std::vector<engine::card>& cards, const std::vector<bool>* only) {
    std::string text;
    for (size_t i = 0; i < cards.size(); ++i) {
        // A null `only` lists every card; cards beyond the end of a shorter mask count as not
        // chosen.
        if (only && (i >= only->size() || !(*only)[i])) {
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        text += engine::CardText(cards[i]);
    }
    return text;
}

}  // namespace

std::string HandLine(const HandOutcome& hand) {
    std::string held = Cards(hand.dealt, &hand.held);
    std::string line = "hand " + std::to_string(hand.number) + ": dealt " +
                       Cards(hand.dealt, nullptr) + " | held " + (held.empty() ? "none" : held);
    if (hand.drawn.empty()) {
        line += " | drawn not read";
    } else {
        line += " | drawn " + Cards(hand.drawn, nullptr) + " (" +
                std::string(engine::FinalHandName(engine::KindOfHand(hand.drawn))) + ")";
    }
    line += " | coins " + (hand.coins ? std::to_string(*hand.coins) : std::string("not read"));
    return line;
}

std::optional<HandOutcome> HandWatcher::Observe(const std::string& signature,
                                                const std::vector<engine::card>& cards,
                                                std::optional<int32_t> coins) {
    const bool holding = signature.size() > static_cast<size_t>(engine::kHoldMarker) &&
                         signature[engine::kHoldMarker] == 'X';
    const bool gameEnd = engine::ShowsEndOfGame(signature);
    if (!coins) {
        coinsCleared_ = true;
    }
    // A balance counts only after a reading without one. If 1040 is given from the deal onwards it
    // may belong to the game before and is ignored; nothing followed by 1040 makes it this hand's.
    const std::optional<int32_t> thisHandsCoins = coinsCleared_ ? coins : std::optional<int32_t>();

    // A finished hand waits on its game end for the balance; once the game end has gone, no
    // balance will be read for it.
    std::optional<HandOutcome> answer;
    if (finished_) {
        // Cards that could not be read when the hand ended may still be filled in while the same
        // game end shows.
        if (gameEnd && finished_->drawn.empty() && AllRead(cards)) {
            finished_->drawn = cards;
        }
        if (gameEnd && thisHandsCoins) {
            finished_->coins = thisHandsCoins;
        }
        if (!gameEnd || finished_->coins) {
            answer = Finish();
        }
    }

    if (holding && AllRead(cards)) {
        // The same dealt cards keep the hand going while its holds are clicked; other cards
        // before any game end mean the first reading was of a hand already under way.
        if (!inHand_ || !SameCards(cards, dealt_)) {
            inHand_ = true;
            dealt_ = cards;
            // A new deal starts the rule afresh: only if this very reading has no balance may the
            // next one count.
            coinsCleared_ = !coins;
        }
        // The hold set is replaced at each full reading, so the last one before the game end
        // stands.
        held_.assign(kHandSize, false);
        for (size_t i = 0; i < kHandSize; ++i) {
            held_[i] = cards[i].held;
        }
        return answer;
    }
    if (!inHand_ || !gameEnd) {
        return answer;
    }
    inHand_ = false;
    HandOutcome outcome;
    outcome.number = ++hands_;
    outcome.dealt = dealt_;
    outcome.held = held_;
    if (AllRead(cards)) {
        outcome.drawn = cards;
    }
    outcome.coins = thisHandsCoins;
    if (outcome.coins) {
        return outcome;
    }
    finished_ = std::move(outcome);
    return answer;
}

std::optional<HandOutcome> HandWatcher::Finish() {
    // A moved-from optional still holds a value, so it must be reset or the hand would seem to be
    // waiting still.
    std::optional<HandOutcome> hand = std::move(finished_);
    finished_.reset();
    return hand;
}

}  // namespace vw::play
