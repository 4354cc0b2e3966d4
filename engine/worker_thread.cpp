#include "engine/worker_thread.h"

#include <chrono>
#include <random>
#include <system_error>
#include <thread>

namespace vw {

bool StartDetachedThread(std::function<void()> job) {
    try {
        std::thread(std::move(job)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

RandomSource ClockSeededRandom() {
    auto seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::mt19937 generator(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
    return [generator]() mutable { return static_cast<uint32_t>(generator()); };
}

}  // namespace vw
