// The user's settings: one value per key of the settings file.
#pragma once

#include <string>

#include "engine/pay_table.h"

namespace vw::settings {

// The values of [GAME] strategy: which strategy decides the hold.
inline constexpr int kStrategyRuleTable = 0;
inline constexpr int kStrategyBestHold = 1;

// The settings values. The application makes one of these and hands it to whoever reads
// settings; a fresh object holds the defaults, which stand until a load replaces them.
struct Settings {
    int PlaySpeed = 3;  // auto-play tick = PlaySpeed x 301 ms; 1 is fastest, 10 slowest
    bool AlwaysHint = true;
    bool MinimizeToTray = false;
    bool AlwaysOnTop = true;
    bool AlwaysPlayAgain = true;
    int PlayTime = 6;  // 0..5 = 1, 2, 4, 8, 16, 24 hours; 6 = never stop
    bool PlaySoundOnStart2 = false;
    std::string SoundFile = "Brennick.wav";
    int stockpilerank = 0;
    bool stockpile_mode = false;
    bool refillbucket = true;
    bool lowerstakes = true;
    int highestrank = 0;  // read, never written
    bool useall = true;
    int lines = 0;   // four-choice screen: 0 = random, 1..4 = fixed choice
    int betper = 0;  // bet level: 0 = keep current, 1..11 = fixed levels, 12 = random
    // Coins paid per coin bet, royal flush first, as engine::FormatPayTable writes them; what
    // the best hold maximises.
    std::string paytable = engine::FormatPayTable(engine::DefaultPayTable());
    int strategy = kStrategyRuleTable;  // kStrategyRuleTable or kStrategyBestHold

    bool operator==(const Settings&) const = default;
};

}  // namespace vw::settings
