// Playing the practice table's core to reach every moment calibration asks for, and painting
// each in the table's look. The player acts only through the table's own targets (what a click
// on the game can do), and every shot is labelled from the table's event log.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calibration/shot_label.h"
#include "core/bitmap.h"
#include "table/options.h"
#include "table/style.h"
#include "table/table_view.h"

namespace vw::tableshots {

struct ScriptOptions {
    uint32_t seed = 1;
    // Which of its looks every screen shows (0 to 2): a real game draws each screen one way.
    int32_t variant = 0;
    // The table's look; null is the classic look.
    std::shared_ptr<const table::TableStyle> style;
    // Only one shot of every kind; otherwise more shots of the hand after the draw follow,
    // until the hands shot show every rank and suit (glyphs are learnt only from what shows).
    bool onePerKind = false;
};

struct GameShot {
    calibration::ShotLabel label;  // file name, kind and, on the hand screen, what the log says
    Bitmap game;                   // the game area as the look paints it
    table::TableView view;         // what the painter was given
};

struct ScriptResult {
    // One shot of every kind in the order calibration asks for them, then the further hands.
    std::vector<GameShot> shots;
    // Ranks and suits no hand shot shows, when the further hands ran out.
    std::vector<std::string> notes;
    std::string error;  // empty when every kind was reached
    int64_t actions = 0;
    int32_t hands = 0;
};

// The table the script plays: no money at the start (so that the out-of-coins screen comes
// first), special screens often, sessions and rank screens every few hands, the low-stakes
// sign always due, the free coins every four hours of table time.
table::TableOptions ScriptTableOptions(const ScriptOptions& options);

ScriptResult PlayForShots(const ScriptOptions& options);

}  // namespace vw::tableshots
