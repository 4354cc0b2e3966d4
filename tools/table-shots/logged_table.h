// What the practice table's event log says about the hand screen: the cards, which are held,
// the bet, the coins, and whether the free-coins button and the low-stakes sign show. The
// shots are labelled from it, as a person labels a game by what it did, not from what the
// painter was asked to draw.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calibration/shot_label.h"
#include "core/geometry.h"

namespace vw::tableshots {

class LoggedTable {
  public:
    // The table's rules for its two signs: the free-coins button shows `refillInterval` after
    // the last bucket of free coins (the count starts at time 0), the low-stakes sign below
    // `lowCoinThreshold` coins while no hand is in play, until it is taken.
    LoggedTable(TickCount refillInterval, int32_t lowCoinThreshold);

    // One line of the log, in order.
    void OnLine(std::string_view line);

    // The hand screen's fields at time `now` into *label (cards, held, bet, coins, refill,
    // lowStakes); false with the reason when the log has not yet told them (no deal so far).
    bool FillHandLabel(TickCount now, calibration::ShotLabel* label, std::string* error) const;

  private:
    void TakeCards(std::string_view line);

    TickCount refillInterval_;
    int32_t lowCoinThreshold_;
    bool dealt_ = false;
    bool inPlay_ = false;  // dealt and not yet drawn
    std::vector<calibration::LabelledCard> cards_;
    std::array<bool, 5> held_{};
    int32_t bet_ = 0;
    int32_t coins_ = 0;
    TickCount lastBucket_ = 0;
    bool lowStakesTaken_ = false;
    std::string fault_;  // the first line the log could not be read from
};

}  // namespace vw::tableshots
