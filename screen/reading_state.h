// What the screen reader keeps from one tick to the next besides the signature: the bet
// state, the refill timers and the pictures it captured for the hint display.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "engine/signature.h"

namespace vw::screen {

// kSignatureLength '.': nothing seen.
std::string BlankSignature();

// The bet amounts by level; level 0 means "leave the bet alone".
inline constexpr std::array<int32_t, 12> kBetLevelAmounts = {0,  10, 15, 20,  25,  40,
                                                             55, 70, 85, 100, 125, 150};
// The betper setting that asks for a random level from 1 to kRandomBetLevels.
inline constexpr int32_t kRandomBetSetting = 12;
inline constexpr int32_t kRandomBetLevels = 4;
// A random level is kept at least this long.
inline constexpr TickCount kBetShuffleMs = 10'000;
// The free-coins button is looked for only this long after the last out-of-coins reading.
inline constexpr TickCount kRefillReadIntervalMs = 14'490'000;
// While auto-play runs, the out-of-coins screen's second button is looked for at most this often.
inline constexpr TickCount kRefillButtonIntervalMs = 5'000;

struct BetState {
    // The bet amounts by level, filled on the first hand-screen reading.
    std::vector<int32_t> betLevels;
    // The level used with the random setting or while low stakes are latched: 1 to 4.
    int32_t randomBetLevel = 1;
    // When randomBetLevel was last drawn.
    TickCount lastBetShuffle = 0;
    bool shuffleStarted = false;
    // The low-stakes sign was taken: the target is the lowest bet until another screen shows
    // or auto-play stops.
    bool lowStakesLatched = false;
};

struct RefillTimers {
    // The last out-of-coins reading made with refills on.
    TickCount lastRefillRead = 0;
    // When the out-of-coins screen's second button was last looked for.
    TickCount lastRefillButtonCheck = 0;
    bool buttonCheckStarted = false;
};

// The pictures handed to the hint display and the main window; an empty bitmap is none.
struct ReaderPictures {
    // For each signature position, the probe rectangle as it was when the position first
    // showed 'X' (positions 0 and 16 are taken afresh on each of their screens).
    std::array<Bitmap, engine::kSignatureLength> probeImages;
    // The screen's main region and where it came from (window coordinates).
    Bitmap hintImage;
    Rect hintRect;
    // The player's rank.
    Bitmap rankImage;
};

}  // namespace vw::screen
