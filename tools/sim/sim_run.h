// One run of velloway-sim: find the game, switch auto-play on as a user would, play until
// the hands or the minutes are done, switch it off again and sum up.
#pragma once

#include <ostream>

#include "tools/sim/sim_options.h"
#include "tools/sim/sim_world.h"

namespace vw::sim {

// Plays on the practice table the options describe. Hand lines and the summary go to `out`,
// problems to `err`. Answers the exit status: 0 when the run was completed, 1 when the game
// was not found, play came to a stop or the run could not be set up.
int RunSimulation(const SimOptions& options, std::ostream* tableLog, std::ostream& out,
                  std::ostream& err);

// The same on a world made by the caller (a table of its own rates, say). The world must be
// fresh: its controller not yet started.
int RunSimulation(SimWorld& world, const SimOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vw::sim
