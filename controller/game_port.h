// The game as the play controller sees it: exactly the screen reader's operations that the
// play loop and the play steps call. GameScreenPort adapts the real screen reader; tests use
// scripted games.
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_model.h"
#include "engine/play_result.h"

namespace vw::controller {

class GamePort {
  public:
    virtual ~GamePort() = default;
    // A game window is chosen.
    virtual bool HasWindow() = 0;
    // The game window is chosen and the game area inside it located.
    virtual bool HasGameArea() = 0;
    // The located game area lies wholly inside its window and on the screen; false when no
    // game area is located.
    virtual bool IsGameWhollyVisible() = 0;
    // Chooses or keeps the game window and locates the game area; true when both succeeded.
    virtual bool FindGame() = 0;
    // The game area is known and its window is the foreground window.
    virtual bool IsGameInFront() = 0;
    virtual void BringGameToFront() = 0;
    // Reads the screen and returns its 26-character signature (all '.' without a game).
    virtual std::string ReadScreen() = 0;
    // The coin balance shown by the game; 0 when it cannot be read.
    virtual int32_t ReadCoins() = 0;
    // Clicks the moves into the game: whether anything was clicked, and if not, why.
    virtual engine::PlayResult PlayMoves(const engine::MoveList& moves) = 0;
    // A newly adopted browser window still waits for its zoom reset.
    virtual bool IsActivatePending() = 0;
};

}  // namespace vw::controller
