/*
 * Keeps the entries and tags and recomposes the visible text at each refresh from the time given
 * and the number of refreshes so far.
 */
#include "ticker/ticker_selection.h"

#include <limits>
#include <utility>

#include "ticker/compose.h"

namespace vw::ticker {

TickerSelection::TickerSelection(std::vector<TickerEntry> entries, std::vector<std::string> tags,
                                 int64_t now)
    : entries_(std::move(entries)), tags_(std::move(tags)) {
    currentText_ = Compose(entries_, tags_, 0, now);
}

bool TickerSelection::Refresh(int64_t now) {
    currentText_ = Compose(entries_, tags_, refreshCount_, now);
    // Stops at the largest int, as signed overflow is undefined.
    if (refreshCount_ < std::numeric_limits<int>::max()) {
        ++refreshCount_;
    }
    return !currentText_.empty();
}

}  // namespace vw::ticker
