/*
 * Rebuilds the state of the hand screen by replaying the event log. OnLine must see the lines in
 * log order, since each one updates what earlier lines left behind, and FillHandLabel then copies
 * that state into a label for a given time. A line whose cards cannot be read sets a fault that is
 * never cleared, so every later label is refused.
 */
#include "tools/table-shots/logged_table.h"

#include <optional>

#include "table/card.h"
#include "table/event_log_reader.h"

namespace vw::tableshots {

using table::BoolListField;
using table::EventName;
using table::NumberField;
using table::TextField;
using table::TextListField;

LoggedTable::LoggedTable(TickCount refillInterval, int32_t lowCoinThreshold)
    : refillInterval_(refillInterval), lowCoinThreshold_(lowCoinThreshold) {}

// A missing list or an unreadable card leaves fewer than five cards, so the one size check catches
// both. Only the first fault is kept.
void LoggedTable::TakeCards(std::string_view line) {
    const std::optional<std::vector<std::string>> texts = TextListField(line, "cards");
    std::vector<calibration::LabelledCard> cards;
    for (const std::string& text : texts.value_or(std::vector<std::string>{})) {
        table::Card card;
        if (!table::ParseCard(text, &card))
            break;
        cards.push_back({card.rank, static_cast<int32_t>(card.suit)});
    }
    if (cards.size() != 5 && fault_.empty())
        fault_ = "the log's line " + std::string(line) + " does not list five cards";
    cards_ = std::move(cards);
}

void LoggedTable::OnLine(std::string_view line) {
    const std::string event = EventName(line);
    // Read before the event is looked at, because any line may carry the balance; without the
    // field the last one stands.
    if (const std::optional<int64_t> coins = NumberField(line, "coins"))
        coins_ = static_cast<int32_t>(*coins);
    if (event == "deal") {
        TakeCards(line);
        bet_ = static_cast<int32_t>(NumberField(line, "bet").value_or(bet_));
        held_ = {};
        dealt_ = true;
        inPlay_ = true;
    } else if (event == "hold") {
        // A missing card number becomes -1, which the range check below drops.
        const int64_t card = NumberField(line, "card").value_or(-1);
        const bool held = line.find("\"held\":true") != std::string_view::npos;
        if (card >= 0 && card < 5)
            held_[static_cast<size_t>(card)] = held;
    } else if (event == "draw") {
        TakeCards(line);
        held_ = {};
        inPlay_ = false;
    } else if (event == "bet") {
        bet_ = static_cast<int32_t>(NumberField(line, "to").value_or(bet_));
    } else if (event == "refill") {
        // Only a bucket restarts the wait for free coins; a refill from another source changes at
        // most the balance.
        if (TextField(line, "source").value_or("") == "bucket")
            lastBucket_ = static_cast<TickCount>(NumberField(line, "t").value_or(0));
    } else if (event == "button") {
        if (TextField(line, "name").value_or("") == "low stakes")
            lowStakesTaken_ = true;
    }
    // A balance back at the threshold lets the sign show again when it next drops below.
    if (coins_ >= lowCoinThreshold_)
        lowStakesTaken_ = false;
}

// The label is untouched on failure, and its file and kind are left to the caller.
bool LoggedTable::FillHandLabel(TickCount now, calibration::ShotLabel* label,
                                std::string* error) const {
    if (!fault_.empty()) {
        *error = fault_;
        return false;
    }
    if (!dealt_) {
        *error = "the log shows no hand dealt yet";
        return false;
    }
    label->cards = cards_;
    label->held = held_;
    label->bet = bet_;
    label->coins = coins_;
    // With an interval of 14,400,000 ms and a bucket at 1,000, the button is due from 14,401,000
    // on.
    label->refill = now - lastBucket_ >= refillInterval_;
    label->lowStakes = !inPlay_ && coins_ < lowCoinThreshold_ && !lowStakesTaken_;
    return true;
}

}  // namespace vw::tableshots
