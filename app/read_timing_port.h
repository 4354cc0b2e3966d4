// A game port that passes every call to the real one and, when given a file, notes how long
// each reading of the hand screen takes while auto-play runs: one line of milliseconds a
// reading. The program turns it on with VELLOWAY_TIMING_LOG=FILE; the end-to-end test takes
// its performance figure from it.
#pragma once

#include <filesystem>
#include <fstream>

#include "controller/game_port.h"
#include "engine/game_model.h"
#include "screen/game_screen.h"

namespace vw::app {

class ReadTimingPort : public controller::GamePort {
  public:
    // `inner`, `screen` and `model` are not owned; an empty `logFile` notes nothing.
    ReadTimingPort(controller::GamePort& inner, const screen::GameScreen& screen,
                   const engine::GameModel& model, const std::filesystem::path& logFile);

    bool HasWindow() override { return inner_.HasWindow(); }
    bool HasGameArea() override { return inner_.HasGameArea(); }
    bool IsGameWhollyVisible() override { return inner_.IsGameWhollyVisible(); }
    bool FindGame() override { return inner_.FindGame(); }
    bool IsGameInFront() override { return inner_.IsGameInFront(); }
    void BringGameToFront() override { inner_.BringGameToFront(); }
    std::string ReadScreen() override;
    int32_t ReadCoins() override { return inner_.ReadCoins(); }
    engine::PlayResult PlayMoves(const engine::MoveList& moves) override {
        return inner_.PlayMoves(moves);
    }
    bool IsActivatePending() override { return inner_.IsActivatePending(); }

  private:
    controller::GamePort& inner_;
    const screen::GameScreen& screen_;
    const engine::GameModel& model_;
    std::ofstream log_;
};

}  // namespace vw::app
