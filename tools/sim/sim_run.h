// One run of velloway-sim: find the game, switch auto-play on as a user would, play until
// the hands or the minutes are done, and sum up.
#pragma once

#include <ostream>

#include "tools/sim/sim_options.h"

namespace vw::sim {

// Hand lines and the summary go to `out`, problems to `err`. Answers the exit status: 0 when
// the run was completed, 1 when the game was not found or play came to a stop.
int RunSimulation(const SimOptions& options, std::ostream* tableLog, std::ostream& out,
                  std::ostream& err);

}  // namespace vw::sim
