// What a calibration shot shows: the kind of moment of the game it was taken at (which screen,
// and on the hand screen whether the hand is dealt or over), and what the user can tell from
// it: the five cards, which are held, the bet, the coin balance and the optional signs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "engine/signature.h"

namespace vw::calibration {

// The moments calibration asks for, one shot each (more are welcome). Each kind shows a known
// set of the game's elements, so that every template is cut from a shot that shows it.
enum class ShotKind : int32_t {
    Welcome,        // the welcome screen with its start button
    HandDealt,      // a dealt hand with at least one card held, before the draw
    HandOver,       // the hand screen after the draw, the deal button showing
    PickBonus,      // the pick bonus with picks left
    PickBonusDone,  // the pick bonus with its picks used up, the continue button showing
    OutOfCoins,     // the out-of-coins screen
    FourWayChoice,  // the four-way choice
    SpotPick,       // the spot bonus
    SpotPickWide,   // the wide spot bonus
    PlayAgain,      // the session-over screen with its play-again button
    Popup,          // the message pop-up with its close button
    Rank,           // the player's rank screen
};
inline constexpr int32_t kShotKindCount = 12;

struct ShotKindInfo {
    ShotKind kind;
    std::string_view word;         // how the labels file names it ("hand-dealt")
    engine::ScreenType screen;     // the screen the shot shows
    bool board;                    // the hand screen: cards, bet and coins are labelled
    std::string_view title;        // a short name for people ("Hand, dealt")
    std::string_view instruction;  // what to bring up in the game for this shot
};

// Every kind, in the order calibration asks for them.
const std::array<ShotKindInfo, kShotKindCount>& ShotKinds();
const ShotKindInfo& InfoOf(ShotKind kind);
std::optional<ShotKind> ShotKindFromWord(std::string_view word);

// One card as the user reads it: rank 2 to 14 (11 J, 12 Q, 13 K, 14 A), suit 1 clubs,
// 2 spades, 3 hearts, 4 diamonds, the game model's numbering.
struct LabelledCard {
    int32_t rank = 0;
    int32_t suit = 0;
    friend bool operator==(const LabelledCard&, const LabelledCard&) = default;
};

struct ShotLabel {
    std::string file;  // the shot's file name, relative to the shots folder
    ShotKind kind = ShotKind::Welcome;
    // On the hand screen (board kinds): the five cards left to right and which are held.
    std::vector<LabelledCard> cards;
    std::array<bool, 5> held{};
    std::optional<int32_t> bet;
    std::optional<int32_t> coins;
    bool refill = false;     // the free-coins button shows
    bool lowStakes = false;  // the low-stakes sign shows
    int32_t line = 0;        // its line in the labels file, 0 when it came from elsewhere
};

// Where the user marked the game once: a click on the game area's top-left corner, or a
// rectangle drawn around the game (both corners inclusive), in the pixels of one shot.
struct OriginMark {
    std::string file;
    Point corner;
    std::optional<Point> farCorner;
};

struct Labels {
    std::vector<ShotLabel> shots;
    std::optional<OriginMark> mark;
    // The display scale the shots were taken at (window pixels per game pixel, 1 to 3); the
    // mark is in the shots' own pixels.
    double scale = 1.0;
};

}  // namespace vw::calibration
