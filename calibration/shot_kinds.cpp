/*
 * Keeps one fixed row of facts for each shot kind and looks rows up by enum value or by
 * labels-file word. The rows stand in the order of the ShotKind enumerators, which lets InfoOf
 * index them directly, while ShotKindFromWord walks them comparing words. Both go through
 * ShotKinds(), which owns the table.
 */
#include "calibration/shot_label.h"

namespace vw::calibration {

const std::array<ShotKindInfo, kShotKindCount>& ShotKinds() {
    using S = engine::ScreenType;
    using K = ShotKind;
    // Row order must follow ShotKind: a new kind needs its row at the same position and a larger
    // kShotKindCount. The table is built on the first call and lives until the program ends.
    static const std::array<ShotKindInfo, kShotKindCount> kinds = {{
        {K::Welcome, "welcome", S::Welcome, false, "Welcome",
         "Bring up the welcome screen, with its start button."},
        {K::HandDealt, "hand-dealt", S::Hand, true, "Hand, dealt",
         "Deal a hand and hold at least one card; do not draw yet. If the free-coins button "
         "shows, say so."},
        {K::HandOver, "hand-over", S::Hand, true, "Hand, over",
         "Draw, so that the hand is over and the deal button shows. If the low-stakes sign "
         "shows, say so."},
        {K::PickBonus, "pick", S::PickBonus, false, "Pick bonus",
         "Bring up the pick bonus while picks are left."},
        {K::PickBonusDone, "pick-done", S::PickBonus, false, "Pick bonus, done",
         "Use up the picks of the pick bonus, so that its continue button shows."},
        {K::OutOfCoins, "out-of-coins", S::OutOfCoins, false, "Out of coins",
         "Bring up the out-of-coins screen."},
        {K::FourWayChoice, "four-way", S::FourWayChoice, false, "Four-way choice",
         "Bring up the four-way choice."},
        {K::SpotPick, "spots", S::SpotPick, false, "Spot bonus",
         "Bring up the spot bonus while picks are left."},
        {K::SpotPickWide, "spots-wide", S::SpotPickWide, false, "Wide spot bonus",
         "Bring up the wide spot bonus while picks are left."},
        {K::PlayAgain, "play-again", S::PlayAgain, false, "Session over",
         "Bring up the session-over screen with its play-again button."},
        {K::Popup, "popup", S::Popup, false, "Message",
         "Bring up a message pop-up with its close button."},
        {K::Rank, "rank", S::Rank, false, "Your rank", "Bring up the player's rank screen."},
    }};
    return kinds;
}

const ShotKindInfo& InfoOf(ShotKind kind) {
    // The kind's value is the row index: HandOver is 2 and yields the third row. Only real
    // enumerators are valid here.
    return ShotKinds()[static_cast<size_t>(kind)];
}

// The match is exact, case included: "hand-over" gives HandOver, "Hand-over" gives nothing.
std::optional<ShotKind> ShotKindFromWord(std::string_view word) {
    for (const ShotKindInfo& k : ShotKinds())
        if (k.word == word)
            return k.kind;
    return std::nullopt;
}

}  // namespace vw::calibration
