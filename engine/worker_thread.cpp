#include "engine/worker_thread.h"

#include <system_error>
#include <thread>

namespace vw::engine {

bool StartDetachedThread(std::function<void()> job) {
    try {
        std::thread(std::move(job)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace vw::engine
