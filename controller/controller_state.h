// The play controller's state: one object, made once by the application and handed to the
// controller; tests make fresh ones. `autoPlayActive` and `playHintActive` live in the game
// model because the screen reader and the move player read them too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/geometry.h"
#include "engine/game_model.h"

namespace vw::controller {

// The statistics shown in status slots 2 to 4. They live as long as the process.
struct PlayCounters {
    int32_t spinCount = 0;  // games counted
    int32_t winCount = 0;   // counted games that did not lower the coins
    int32_t coinTotal = 0;  // net coins won since start-up
    int32_t coinBase = 0;   // coin reading at the last counted game end; 0 = not yet taken
    std::optional<int32_t> lastCoins;  // the same, for the win test; unset before the first
    // A game was seen running (no end-of-game marker, game window in front) since the last
    // game end was processed.
    bool handInProgress = true;
    // The next processed game end only takes the reference readings.
    bool skipNextCount = true;
};

// What one reading of the screen put before the decision service: the signature, the hand,
// the items, the candidate points and the draw button. Two readings in a row that agree show a
// screen at rest, not one half-way through a change (a button lit up under the pointer, a card
// being turned).
struct ScreenReading {
    std::string signature;
    std::vector<engine::card> hand;
    std::vector<engine::mainType> items;
    std::vector<Point> screen2Points;
    std::vector<Point> screen4Points;
    std::vector<Point> screen5Points;
    std::vector<Point> screen6Points;
    Point drawButton = kNoPoint;
};
bool SameScreenReading(const ScreenReading& a, const ScreenReading& b);
ScreenReading TakeScreenReading(const std::string& signature, const engine::GameModel& model);

struct ControllerState {
    // No play step waits for the engine.
    bool stepReady = true;
    // The elapsed auto-play time may be shown (from 60 s after start-up on).
    bool elapsedTimeShown = false;
    // Calendar seconds at which auto-play was last switched on.
    int64_t autoPlayStart = 0;
    // When the current Play Hint was requested.
    TickCount playHintStartTick = 0;

    // The hold-to-stop watch: when the user last showed activity (button up or the cursor
    // moved), and where the cursor was then. Kept when auto-play stops.
    bool activityTickTaken = false;
    TickCount lastActivityTick = 0;
    Point lastCursorPos{0, 0};
    // The keep-in-front watch has granted its one grace period.
    bool frontGracePending = false;

    // The signature each reading routine read last.
    std::string monitorSignature;
    std::string playSignature;
    std::string hintSignature;
    // The play step's last reading, and whether one was taken since auto-play was switched on.
    ScreenReading lastPlayReading;
    bool playReadingTaken = false;
    // The last click waits for the game's answer; the state text says so.
    bool waitingForGame = false;

    PlayCounters counters;
};

}  // namespace vw::controller
