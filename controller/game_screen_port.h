// The real screen reader behind the game port.
#pragma once

#include "controller/game_port.h"
#include "screen/game_screen.h"

namespace vw::controller {

class GameScreenPort : public GamePort {
  public:
    // The screen reader is not owned and must outlive the port.
    explicit GameScreenPort(screen::GameScreen& screen) : screen_(screen) {}

    bool HasWindow() override { return screen_.HasWindow(); }
    bool HasGameArea() override { return screen_.HasGameArea(); }
    bool IsGameWhollyVisible() override { return screen_.IsGameWhollyVisible(); }
    bool FindGame() override { return screen_.FindGame(); }
    bool IsGameInFront() override { return screen_.IsGameInFront(); }
    // A refused activation shows at the next keep-in-front check, which tries again.
    void BringGameToFront() override { screen_.BringGameToFront(); }
    std::string ReadScreen() override { return screen_.ReadScreen(); }
    int32_t ReadCoins() override { return screen_.ReadCoins(); }
    engine::PlayResult PlayMoves(const engine::MoveList& moves) override {
        return screen_.PlayMoves(moves);
    }
    bool IsActivatePending() override { return screen_.activatePending(); }

  private:
    screen::GameScreen& screen_;
};

}  // namespace vw::controller
