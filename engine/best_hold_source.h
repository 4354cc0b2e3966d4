// The best hold's tables, built once on a background thread while play goes on.
//
// Building the tables takes a moment, so the application starts it at start-up and play never
// waits: until the tables are ready, Tables() answers null and the rule table decides. Once
// built they are immutable and shared by every decision from then on.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/best_hold.h"

namespace vw::engine {

class BestHoldSource {
  public:
    using Builder = std::function<std::shared_ptr<const BestHoldTables>()>;

    BestHoldSource() = default;
    // Waits for a build still running (it takes at most a couple of seconds).
    ~BestHoldSource();
    BestHoldSource(const BestHoldSource&) = delete;
    BestHoldSource& operator=(const BestHoldSource&) = delete;

    // Starts building on a thread of its own; only the first call builds. False when no
    // thread could be made (the tables then never become ready). A build that fails (out of
    // memory) leaves the tables not ready. StartBuilding and Wait belong to the owner's thread.
    bool StartBuilding(Builder build = BuildBestHoldTables);

    // Tables that are already built, for callers that build them themselves.
    void SetTables(std::shared_ptr<const BestHoldTables> tables);

    // The tables once built, else null. Never waits; any thread.
    std::shared_ptr<const BestHoldTables> Tables() const;

    // Waits until a started build has finished.
    void Wait();

  private:
    mutable std::mutex mutex_;
    std::shared_ptr<const BestHoldTables> tables_;
    bool started_ = false;
    std::thread builder_;
};

}  // namespace vw::engine
