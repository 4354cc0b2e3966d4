// What the replay must show, checked from the practice table's event log and from the input
// records of each tick: every hand's final hold set is the hold strategy's on the dealt hand,
// every deal is at the bet setting's target, every bonus screen, pop-up and out-of-coins
// screen is answered, every free-coins offer the reader is due to see is taken, no click
// lands beside every target, and the pointer is back where it was after every click.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vw::replay {

struct ReplayTally {
    int64_t hands = 0;         // draws seen
    int64_t holdsMatched = 0;  // draws whose hold set is the strategy's
    int64_t deals = 0;
    int64_t dealsOnTarget = 0;
    int64_t betChanges = 0;
    int64_t clicks = 0;
    int64_t pointerReturns = 0;  // clicks after which the pointer went back
    int64_t misses = 0;
    int64_t refillsOffered = 0;  // free-coins offers the reader was due to see
    int64_t refillsTaken = 0;
    // Visits to each screen that needs an answer, and those answered.
    std::map<int, int64_t> visits;
    std::map<int, int64_t> answered;
    // What went wrong, the first ones described.
    std::vector<std::string> failures;
    int64_t failureCount = 0;
};

class ReplayChecker {
  public:
    // `betper` as the bet setting; `lowStakes` when the low-stakes sign may set the bet to 10.
    ReplayChecker(int betper, bool lowStakes);

    // One line of the table's event log.
    void OnEvent(std::string_view line);
    // One click: where the pointer was before it and where it was after it.
    void OnClick(bool pointerBack);
    // Before a tick: whether a free-coins offer shows that the reader is due to look for.
    void OnRefillDue(bool due, int64_t tick);
    // The run ended; the screen showing may still wait for its answer.
    void OnEnd();
    // Something the loop itself saw.
    void Fail(const std::string& what);

    const ReplayTally& Tally() const { return tally_; }
    bool Passed() const { return tally_.failureCount == 0; }

  private:
    void ScreenChange(int from, int to);
    void Deal(std::string_view line);
    void Draw(std::string_view line);

    int betper_;
    bool lowStakes_;
    ReplayTally tally_;
    int screen_ = 1;
    bool answered_ = false;
    std::vector<std::string> dealt_;
    int64_t refillDueSince_ = -1;
};

// The screens that wait for an answer: bonus screens, out of coins, pop-up, play again, rank,
// and the welcome screen.
bool NeedsAnswer(int screen);

}  // namespace vw::replay
