// velloway-replay: the screen reader, the decision service and the move player called
// directly, tick by tick, on the practice table in a simulated browser window. Prints every
// tick (signature, moves, clicks) and the table's events, then checks the run against the
// table's event log: holds as the strategy, bets at the target, every special screen answered,
// no missed click, the pointer put back. Exit status 0 when every check passed, 1 otherwise,
// 2 for a bad command line.
#include <iostream>
#include <string>
#include <vector>

#include "core/version.h"
#include "platform/output_file.h"
#include "tools/replay/replay_options.h"
#include "tools/replay/replay_run.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto command = vw::replay::ParseCommandLine(args, error);
    if (!command) {
        std::cerr << "velloway-replay: " << error << '\n' << vw::replay::Usage();
        return 2;
    }
    if (command->help) {
        std::cout << vw::replay::Usage();
        return 0;
    }
    if (command->version) {
        std::cout << "velloway-replay " << vw::kVersion << '\n';
        return 0;
    }
    vw::platform::OutputFile log;
    std::string reason;
    if (!command->logFile.empty() && !log.Open(command->logFile, &reason)) {
        std::cerr << "velloway-replay: cannot write the log file '" << command->logFile
                  << "': " << reason << '\n';
        return 2;
    }
    const vw::replay::ReplayResult result =
        vw::replay::RunReplay(command->options, std::cout, log.IsOpen() ? &log : nullptr);
    vw::replay::PrintSummary(result, std::cout);
    if (log.IsOpen() && !log.Close(&reason)) {
        std::cerr << "velloway-replay: writing the log file '" << command->logFile
                  << "' failed: " << reason << '\n';
        return 1;
    }
    return result.passed ? 0 : 1;
}
