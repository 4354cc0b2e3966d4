// What the strip shows over time: the composition at start and at every one-second refresh.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ticker/ticker_entry.h"

namespace vw::ticker {

class TickerSelection {
  public:
    // Composes the first text (refresh count 0) at calendar second now.
    TickerSelection(std::vector<TickerEntry> entries, std::vector<std::string> tags, int64_t now);

    // One refresh: composes anew with the current count, then counts it. The first refresh
    // therefore composes with count 0 again. Returns false when nothing is active any more;
    // the strip then goes for good.
    bool Refresh(int64_t now);

    const std::string& CurrentText() const { return currentText_; }
    int RefreshCount() const { return refreshCount_; }

  private:
    std::vector<TickerEntry> entries_;
    std::vector<std::string> tags_;
    std::string currentText_;
    int refreshCount_ = 0;
};

}  // namespace vw::ticker
