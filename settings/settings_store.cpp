/*
 * Carries the Settings values between memory and the settings file. Loading first reads every key,
 * with its default as fallback, and only then repairs unusable values, because the last repair
 * looks at two settings together. Saving checks no ranges and hands its keys to a single Update
 * call. Section and key names are spelled out in both functions and must match, or a saved value
 * would not be found again.
 */
#include "settings/settings_store.h"

#include <optional>
#include <string>

namespace vw::settings {

namespace {

// In the sections SPEED, GENERAL, AUTO-PLAY and SOUND the colon belongs to the key name.
constexpr const char* kSpeed = "SPEED";
constexpr const char* kGeneral = "GENERAL";
constexpr const char* kAutoPlay = "AUTO-PLAY";
constexpr const char* kSound = "SOUND";
constexpr const char* kGame = "GAME";

}  // namespace

void LoadSettings(const CConfig& config, Settings& s) {
    // A fresh object, not s, supplies the fallbacks, so a key absent from the file goes back to
    // its default even when s already held another value.
    const Settings defaults;
    // Switches are stored as integers. Anything but 0 counts as on, so a stored 2 loads as true
    // and the next save writes 1.
    const auto flag = [&](const char* section, const char* key, bool def) {
        return config.GetInt(section, key, def ? 1 : 0) != 0;
    };
    s.PlaySpeed = config.GetInt(kSpeed, "PlaySpeed:", defaults.PlaySpeed);
    s.AlwaysHint = flag(kGeneral, "AlwaysHint:", defaults.AlwaysHint);
    s.MinimizeToTray = flag(kGeneral, "MinimizeToTray:", defaults.MinimizeToTray);
    s.AlwaysOnTop = flag(kGeneral, "AlwaysOnTop:", defaults.AlwaysOnTop);
    s.AlwaysPlayAgain = flag(kAutoPlay, "AlwaysPlayAgain:", defaults.AlwaysPlayAgain);
    s.PlayTime = config.GetInt(kAutoPlay, "PlayTime:", defaults.PlayTime);
    s.PlaySoundOnStart2 = flag(kSound, "PlaySoundOnStart2:", defaults.PlaySoundOnStart2);
    s.SoundFile = config.GetString(kSound, "SoundFile:", defaults.SoundFile);
    s.stockpilerank = config.GetInt(kGame, "stockpilerank", defaults.stockpilerank);
    s.stockpile_mode = flag(kGame, "stockpile_mode", defaults.stockpile_mode);
    s.refillbucket = flag(kGame, "refillbucket", defaults.refillbucket);
    s.lowerstakes = flag(kGame, "lowerstakes", defaults.lowerstakes);
    s.highestrank = config.GetInt(kGame, "highestrank", defaults.highestrank);
    s.useall = flag(kGame, "useall", defaults.useall);
    s.lines = config.GetInt(kGame, "lines", defaults.lines);
    s.betper = config.GetInt(kGame, "betper", defaults.betper);
    s.paytable = config.GetString(kGame, "paytable", defaults.paytable);
    s.strategy = config.GetInt(kGame, "strategy", defaults.strategy);

    if (s.lines < 0 || s.lines > 4)
        s.lines = 0;
    if (s.betper < 0 || s.betper > 12)
        s.betper = 0;
    // The literal 3 repeats the default in Settings, so the two have to change together. A stored
    // 0 or 11 becomes 3, while 1 and 10 are kept.
    if (s.PlaySpeed < 1 || s.PlaySpeed > 10)
        s.PlaySpeed = 3;
    if (s.strategy != kStrategyRuleTable && s.strategy != kStrategyBestHold)
        s.strategy = defaults.strategy;
    // Parsing and formatting again gives equal tables one spelling, which matters because Settings
    // compares paytable as plain text.
    const std::optional<engine::PayTable> pays = engine::ParsePayTable(s.paytable);
    s.paytable = pays ? engine::FormatPayTable(*pays) : defaults.paytable;
    // A play-time limit only makes sense when auto-play goes on from game to game.
    if (s.PlayTime < 6 && !s.AlwaysPlayAgain)
        s.AlwaysPlayAgain = true;
}

bool SaveSettings(CConfig& config, const Settings& s) {
    return config.Update([&](ProfileDocument& doc) {
        const auto num = [&](const char* section, const char* key, int value) {
            return doc.Set(section, key, std::to_string(value));
        };
        const auto flag = [&](const char* section, const char* key, bool value) {
            return num(section, key, value ? 1 : 0);
        };
        // The chain stops at the first Set that reports false, which becomes the lambda's result;
        // later keys are then not set. Values go out as they are: a PlaySpeed of 20 is written as
        // 20 and turns into 3 at the next load.
        return num(kSpeed, "PlaySpeed:", s.PlaySpeed) &&
               flag(kGeneral, "AlwaysHint:", s.AlwaysHint) &&
               flag(kGeneral, "MinimizeToTray:", s.MinimizeToTray) &&
               flag(kGeneral, "AlwaysOnTop:", s.AlwaysOnTop) &&
               flag(kAutoPlay, "AlwaysPlayAgain:", s.AlwaysPlayAgain) &&
               num(kAutoPlay, "PlayTime:", s.PlayTime) &&
               flag(kSound, "PlaySoundOnStart2:", s.PlaySoundOnStart2) &&
               doc.Set(kSound, "SoundFile:", s.SoundFile) &&
               num(kGame, "stockpilerank", s.stockpilerank) &&
               flag(kGame, "stockpile_mode", s.stockpile_mode) &&
               flag(kGame, "refillbucket", s.refillbucket) &&
               flag(kGame, "lowerstakes", s.lowerstakes) && flag(kGame, "useall", s.useall) &&
               num(kGame, "lines", s.lines) && num(kGame, "betper", s.betper) &&
               doc.Set(kGame, "paytable", s.paytable) && num(kGame, "strategy", s.strategy);
    });
}

}  // namespace vw::settings
