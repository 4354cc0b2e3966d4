// Starting the decision thread.
#pragma once

#include <functional>

namespace vw::engine {

// Runs `job` on a new thread that nobody joins. False when no thread could be made; the job
// has then not run and never will.
using ThreadStarter = std::function<bool(std::function<void()> job)>;
bool StartDetachedThread(std::function<void()> job);

}  // namespace vw::engine
