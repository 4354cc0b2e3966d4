// The table's event log: one JSON object a line, written as things happen, so that a test
// can compare what was played with what the assistant should have done.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "table/card.h"

namespace vw::table {

class EventLog {
  public:
    // Lines go to `out` (not owned; may be null for no log).
    explicit EventLog(std::ostream* out = nullptr) : out_(out) {}
    void SetStream(std::ostream* out) { out_ = out; }
    void SetTime(TickCount now) { now_ = now; }

    void ScreenChange(int from, int to);
    void Deal(int32_t handNumber, const std::vector<Card>& cards, int32_t bet, int32_t coins);
    void Hold(int32_t index, bool held);
    void Draw(const std::vector<Card>& cards, const std::vector<bool>& held);
    void Payout(std::string_view handName, int32_t win, int32_t coins);
    void BetChange(int32_t from, int32_t to);
    void Refill(std::string_view source, int32_t amount, int32_t coins);
    void Pick(int screen, int32_t index, int32_t prize, int32_t coins);
    void Button(int screen, std::string_view name);
    void Miss(int screen, Point gamePoint);
    void Zoom(int32_t percent);

  private:
    // Starts a line: {"t":..,"event":"name"
    std::string Begin(std::string_view name) const;
    void End(std::string& line);

    std::ostream* out_;
    TickCount now_ = 0;
};

}  // namespace vw::table
