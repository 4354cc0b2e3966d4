// Calibration from one shot of every kind, as velloway-table-shots paints them in the anglo
// look on a 1200 x 900 page: finding the game, cutting, learning the glyphs and colours and
// verifying the set by reading every shot with it. The target is under 5 s for the whole.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "calibration/calibrator.h"
#include "table/style.h"
#include "tools/table-shots/table_shots.h"

namespace vw::tableshots {
namespace {

// The shots, made once: the table is played and painted before any timing.
const std::optional<TableShots>& Shots(std::string* error) {
    static const std::optional<TableShots> shots = [error] {
        ScriptOptions script;
        script.onePerKind = true;
        script.style = table::LoadTableStyle({"anglo", "", ""}, error);
        if (!script.style)
            return std::optional<TableShots>();
        return MakeTableShots(script, PageSpec{}, error);
    }();
    return shots;
}

void BM_CalibrateTwelveShots(benchmark::State& state) {
    std::string error;
    const std::optional<TableShots>& shots = Shots(&error);
    if (!shots) {
        state.SkipWithError(("no shots: " + error).c_str());
        return;
    }
    bool ok = true;
    for (auto _ : state) {
        calibration::CalibrationResult result =
            calibration::Calibrate(shots->shots, shots->mark, "2026-01-01T00:00:00Z");
        ok = ok && result.report.Ok();
        benchmark::DoNotOptimize(result.set.templates.size());
    }
    if (!ok)
        state.SkipWithError("the calibrated set failed its checks");
    state.counters["shots"] = static_cast<double>(shots->shots.size());
    state.SetLabel("target < 5000 ms");
}
BENCHMARK(BM_CalibrateTwelveShots)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vw::tableshots

BENCHMARK_MAIN();
