// Control ids and list contents of the options dialog.
#pragma once

#include <array>
#include <string_view>

namespace vw::settings::options {

// Controls, by the ids the rest of the program and the tests know them by.
enum OptionId : int {
    kIdOk = 1,
    kIdCancel = 2,
    kIdSpeedGroup = 1001,
    kIdHaloUseAll = 1012,
    kIdHaloThirdOnly = 1013,
    kIdLines = 1014,
    kIdBet = 1015,
    kIdLowerStakes = 1016,
    kIdRefillBucket = 1017,
    kIdStockpileMode = 1018,
    kIdStockpileRank = 1019,
    kIdTestSound = 1036,
    kIdBrowseSound = 1037,
    kIdSoundFile = 1040,
    kIdPlayTime = 1041,
    kIdAlwaysPlayAgain = 1042,
    kIdAlwaysOnTop = 1043,
    kIdAlwaysHint = 1044,
    kIdPlaySpeed = 1045,
    kIdSoundOnStart = 1047,
    kIdDefault = 1161,
    kIdMinimizeToTray = 1263,
    kIdStrategy = 1264,
    kIdPayTable = 1265,
};

// The entries of the lists, in order; the index of the selected entry is the setting's value.
inline constexpr std::array<std::string_view, 7> kPlayTimeEntries = {
    "1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"};
inline constexpr std::array<std::string_view, 13> kBetEntries = {
    "Current", "10", "15", "20", "25", "40", "55", "70", "85", "100", "125", "150", "Random"};
inline constexpr std::array<std::string_view, 5> kLinesEntries = {"Random", "Left", "Middle left",
                                                                  "Middle right", "Right"};
inline constexpr std::array<std::string_view, 7> kStockpileRankEntries = {
    "Auto", "0-9", "10-19", "20-29", "30-39", "40-49", "50+"};
// The hold strategies, by the values of the strategy setting.
inline constexpr std::array<std::string_view, 2> kStrategyEntries = {"Rule table", "Best hold"};

// The play-time entry that sets no limit.
inline constexpr int kPlayTimeNeverStop = 6;

// The slider's range: 1 is the fastest auto-play.
inline constexpr int kSpeedMin = 1;
inline constexpr int kSpeedMax = 10;
// The speed shown when the stored one is out of range.
inline constexpr int kSpeedFallback = 3;

}  // namespace vw::settings::options
