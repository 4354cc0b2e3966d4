/*
 * Finds finished hands by comparing the table's hand count with the one from the previous look,
 * and prints them from copies saved while the player was holding. Each look first writes out a
 * finished hand and only then saves the current one, so the copies still belong to the old hand
 * when its line is written.
 */
#include "tools/sim/hand_recorder.h"

#include <string>

#include "table/hand_value.h"

namespace vw::sim {

namespace {

// Adds a card's text, after a space unless it is the first.
void AppendCard(std::string& text, const table::Card& c) {
    if (!text.empty()) {
        text += ' ';
    }
    text += table::CardText(c);
}

std::string Cards(const table::FiveCards& cards) {
    std::string text;
    for (const table::Card& c : cards) {
        AppendCard(text, c);
    }
    return text;
}

}  // namespace

HandRecorder::HandRecorder(const table::Game& game, std::ostream& out)
    : game_(game), out_(out), hands_(game.HandsPlayed()) {}

void HandRecorder::Observe() {
    const table::TableView& view = game_.View();
    if (game_.HandsPlayed() != hands_) {
        hands_ = game_.HandsPlayed();
        std::string held;
        for (size_t i = 0; i < 5; ++i) {
            if (held_[i]) {
                AppendCard(held, dealt_[i]);
            }
        }
        out_ << "hand " << hands_ << ": dealt " << Cards(dealt_) << " | held "
             << (held.empty() ? "none" : held) << " | drawn " << Cards(view.cards) << " | "
             << table::HandName(view.lastRank) << ", won " << view.lastWin << " | coins "
             << view.coins << '\n';
        // Cleared before the phase is tested, so if the next hand is already holding at this same
        // look, its deal replaces the old copy.
        holding_ = false;
    }
    if (view.phase == table::HandPhase::Holding) {
        if (!holding_) {
            holding_ = true;
            dealt_ = view.cards;
        }
        held_ = view.held;
    }
}

}  // namespace vw::sim
