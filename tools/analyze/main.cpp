// velloway-analyze: the rule table against the best play, over every deal of a pay table.
//
//   velloway-analyze [--paytable P] [--royal N]
//
// Prints the return of each, the chance of every final hand under each, the share of deals
// where their holds differ and the ten kinds of hand where the rule table loses most (its
// hold and the best hold by the ranks held). Progress goes to stderr. Bad options get a
// one-line error and the usage on stderr and exit status 2.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/best_hold.h"
#include "tools/analyze/analysis.h"
#include "tools/analyze/pay_options.h"
#include "tools/common/command_line.h"

namespace {

constexpr const char* kName = "velloway-analyze";
constexpr const char* kUsage =
    "usage: velloway-analyze [--paytable P] [--royal N]\n"
    "  P: nine pays per coin, royal first (default 250,50,25,9,6,4,3,2,1);\n"
    "  N: the royal flush's pay per coin alone (e.g. 800 for the maximum bet's 4000 for 5).\n"
    "  Works out, over all 2,598,960 deals, the rule table's play against the best play.\n";

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = vw::tools::TakePayOptions({argv + 1, argv + argc}, true, error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n%s", kName, error.c_str(), kUsage);
        return vw::tools::kBadCommandLine;
    }
    if (const auto status = vw::tools::AnswerOptions(options->rest, kName, kUsage)) {
        return *status;
    }
    if (!options->rest.empty()) {
        std::fprintf(stderr, "%s: unexpected argument '%s'\n%s", kName, options->rest[0].c_str(),
                     kUsage);
        return vw::tools::kBadCommandLine;
    }
    const auto start = std::chrono::steady_clock::now();
    std::fprintf(stderr, "%s: counting final hands...\n", kName);
    const auto tables = vw::engine::BuildBestHoldTables();
    const auto analysis = vw::tools::Analyze(*tables, options->pays, [](size_t done, size_t total) {
        std::fprintf(stderr, "%s: %3zu %% of %zu classes of deals\n", kName, 100 * done / total,
                     total);
    });
    std::fputs(vw::tools::FormatAnalysis(analysis, options->pays).c_str(), stdout);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%s: done in %.1f s\n", kName, took.count());
    return 0;
}
