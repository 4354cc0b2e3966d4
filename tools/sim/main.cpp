// velloway-sim: the play controller, screen reader and engine playing the practice table on
// the simulated desktop under virtual time, with auto-play switched on as a user would.
#include <iostream>
#include <string>
#include <vector>

#include "core/version.h"
#include "platform/output_file.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/sim_run.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = vw::sim::ParseSimOptions(args, error);
    if (!options) {
        std::cerr << "velloway-sim: " << error << '\n' << vw::sim::SimUsage();
        return 2;
    }
    if (options->help) {
        std::cout << vw::sim::SimUsage();
        return 0;
    }
    if (options->version) {
        std::cout << "velloway-sim " << vw::kVersion << '\n';
        return 0;
    }
    vw::platform::OutputFile log;
    std::string reason;
    if (!options->logFile.empty() && !log.Open(options->logFile, &reason)) {
        std::cerr << "velloway-sim: cannot write the log file '" << options->logFile
                  << "': " << reason << '\n';
        return 2;
    }
    const int status =
        vw::sim::RunSimulation(*options, log.IsOpen() ? &log : nullptr, std::cout, std::cerr);
    if (log.IsOpen() && !log.Close(&reason)) {
        std::cerr << "velloway-sim: writing the log file '" << options->logFile
                  << "' failed: " << reason << '\n';
        return 1;
    }
    return status;
}
