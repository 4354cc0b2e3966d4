#include "app/read_timing_port.h"

#include <chrono>

#include "engine/signature.h"

namespace vw::app {
using engine::GameModel;
using engine::ScreenType;

ReadTimingPort::ReadTimingPort(controller::GamePort& inner, const screen::GameScreen& screen,
                               const GameModel& model, const std::filesystem::path& logFile)
    : inner_(inner), screen_(screen), model_(model) {
    if (!logFile.empty())
        log_.open(logFile, std::ios::out | std::ios::app);
}

std::string ReadTimingPort::ReadScreen() {
    if (!log_.is_open())
        return inner_.ReadScreen();
    const auto start = std::chrono::steady_clock::now();
    std::string signature = inner_.ReadScreen();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    if (model_.autoPlayActive && screen_.screenType() == ScreenType::Hand)
        log_ << spent.count() << '\n' << std::flush;
    return signature;
}

}  // namespace vw::app
