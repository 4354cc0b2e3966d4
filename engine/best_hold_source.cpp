/*
 * Runs the slow build on its own thread without holding the mutex, then publishes the result under
 * it, so readers wait only for a pointer copy.
 */
#include "engine/best_hold_source.h"

#include <exception>
#include <system_error>

namespace vw::engine {

// The thread captures this, so it must be joined before the members go away; destroying a joinable
// std::thread would also terminate the program.
BestHoldSource::~BestHoldSource() {
    Wait();
}

bool BestHoldSource::StartBuilding(Builder build) {
    if (started_) {
        return true;
    }
    started_ = true;
    try {
        builder_ = std::thread([this, build = std::move(build)] {
            std::shared_ptr<const BestHoldTables> built;
            try {
                built = build();
            } catch (const std::exception&) {
                // Out of memory, say: the rule table goes on answering.
                return;
            }
            SetTables(std::move(built));
        });
    } catch (const std::system_error&) {
        // Lets a later call try again.
        started_ = false;
        return false;
    }
    return true;
}

void BestHoldSource::SetTables(std::shared_ptr<const BestHoldTables> tables) {
    const std::lock_guard lock(mutex_);
    tables_ = std::move(tables);
}

std::shared_ptr<const BestHoldTables> BestHoldSource::Tables() const {
    const std::lock_guard lock(mutex_);
    return tables_;
}

void BestHoldSource::Wait() {
    if (builder_.joinable()) {
        builder_.join();
    }
}

}  // namespace vw::engine
