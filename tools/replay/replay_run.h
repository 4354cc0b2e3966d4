// The loop by direct calls: GameScreen::ReadScreen, then Engine::RequestMove (waiting for the
// decision thread when it runs), then GameScreen::PlayMoves, tick after tick, on the simulated
// desktop with the practice table, until the table has played the hands asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "table/style.h"
#include "tools/common/template_folder.h"
#include "tools/replay/replay_checker.h"

namespace vw::replay {

struct ReplayOptions {
    uint32_t seed = 1;
    int64_t hands = 1000;
    int betper = 4;  // the bet setting: 0 keep, 1..11 fixed level, 12 random
    bool lowerStakes = false;
    int lines = 0;  // the four-way choice: 0 random, 1..4 fixed
    int playSpeed = 3;
    // Chances per hand, in percent, of a bonus screen and of a pop-up.
    int32_t bonusPercent = 8;
    int32_t popupPercent = 5;
    // The coins the player starts with.
    int32_t startCoins = 1000;
    // How often the table offers free coins, in minutes of virtual time.
    int32_t refillMinutes = 20;
    // Colour noise laid over the game (per channel).
    int32_t noise = 0;
    // The display scale the simulated browser draws the page at (1 to 3): the desktop, the
    // browser window and everything in it that many times larger, smoothly enlarged.
    double displayScale = 1.0;
    // Which of its looks every screen shows (0 to 2); -1 draws one on every screen change.
    int32_t variant = -1;
    // Print every tick and every table event (otherwise only the summary and failures).
    bool verbose = true;
    // The table's look; null is the classic look.
    std::shared_ptr<const table::TableStyle> style;
    // The reader's templates, glyph table and colours; the built-in set by default.
    tools::TemplateFolder templates;
};

struct ReplayResult {
    ReplayTally tally;
    int64_t ticks = 0;
    uint64_t virtualMs = 0;
    bool passed = false;
};

// Runs the loop; the narration goes to `out`, the table's event log also to `tableLog` when it
// is not null.
ReplayResult RunReplay(const ReplayOptions& options, std::ostream& out, std::ostream* tableLog);

// The summary lines of a result.
void PrintSummary(const ReplayResult& result, std::ostream& out);

}  // namespace vw::replay
