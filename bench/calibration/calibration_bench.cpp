// Calibration from one shot of every kind, as velloway-table-shots paints them in the anglo
// look on a 1200 x 900 page: finding the game, cutting, learning the glyphs and verifying the
// set by reading every shot with it. The target is under 5 s for the whole.
//   BM_CalibrateTwelveShots    one shot of every kind
//   BM_CalibrateSixteenShots   a four-colour deck with a thin font: every kind, then hands
//                              until every rank and suit has shown, at most 16 shots
//   BM_ReadHandLearnt          a hand screen read with that set's learnt glyphs: five ranks,
//                              suits and hold marks, the bet and the coins, the window's
//                              picture taken before the timing (target under 1 ms)
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "calibration/calibrator.h"
#include "calibration/shot_desktop.h"
#include "platform/temp_folder.h"
#include "screen/probe_table.h"
#include "screen/reading_layout.h"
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

// Shots of a four-colour deck with a thin font until every rank and suit has shown.
const std::optional<TableShots>& HandShots(std::string* error) {
    static const std::optional<TableShots> shots = [error] {
        ScriptOptions script;
        script.seed = 2;
        script.style =
            table::LoadTableStyle({"", "anglo_modern_4_color",
                                   "/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf"},
                                  error);
        if (!script.style)
            return std::optional<TableShots>();
        return MakeTableShots(script, PageSpec{}, error);
    }();
    return shots;
}

// Times Calibrate on the given shots. A set that fails its checks (or, when `learnt` is asked,
// one that did not learn the fields as pictures) marks the run as failed.
void TimeCalibration(benchmark::State& state, const std::optional<TableShots>& shots,
                     const std::string& error, bool learnt) {
    if (!shots) {
        state.SkipWithError(("no shots: " + error).c_str());
        return;
    }
    bool ok = true;
    for (auto _ : state) {
        calibration::CalibrationResult result =
            calibration::Calibrate(shots->shots, shots->mark, "2026-01-01T00:00:00Z");
        ok = ok && result.report.Ok() && (!learnt || result.set.learnt.has_value());
        benchmark::DoNotOptimize(result.set.templates.size());
    }
    if (!ok)
        state.SkipWithError("the calibrated set failed its checks");
    state.counters["shots"] = static_cast<double>(shots->shots.size());
    state.SetLabel("target < 5000 ms");
}

void BM_CalibrateTwelveShots(benchmark::State& state) {
    std::string error;
    const std::optional<TableShots>& shots = Shots(&error);
    TimeCalibration(state, shots, error, false);
}
BENCHMARK(BM_CalibrateTwelveShots)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CalibrateSixteenShots(benchmark::State& state) {
    std::string error;
    const std::optional<TableShots>& shots = HandShots(&error);
    if (shots && shots->shots.size() > 16) {
        state.SkipWithError("more than 16 shots");
        return;
    }
    TimeCalibration(state, shots, error, true);
}
BENCHMARK(BM_CalibrateSixteenShots)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadHandLearnt(benchmark::State& state) {
    std::string error;
    const std::optional<TableShots>& shots = HandShots(&error);
    if (!shots) {
        state.SkipWithError(("no shots: " + error).c_str());
        return;
    }
    const calibration::CalibrationResult result =
        calibration::Calibrate(shots->shots, shots->mark, "2026-01-01T00:00:00Z");
    if (!result.report.Ok() || !result.set.learnt) {
        state.SkipWithError("the set failed its checks");
        return;
    }
    const calibration::PlacedShot* hand = nullptr;
    for (const calibration::PlacedShot& p : result.placed)
        if (p.shot->label.kind == calibration::ShotKind::HandOver)
            hand = &p;
    if (hand == nullptr) {
        state.SkipWithError("no hand-over shot among the shots");
        return;
    }
    const platform::TempFolder scratch("velloway-bench");
    calibration::ShotDesktop desktop(hand->shot->picture, result.set, scratch.path() / "rank.bmp");
    if (!desktop.Locate()) {
        state.SkipWithError("the hand screen was not found");
        return;
    }
    screen::GameScreen& reader = desktop.Screen();
    const Rect bet =
        screen::Offset(screen::layout::kBetBox, Point{reader.originX(), reader.originY()});
    int32_t coins = 0;
    for (auto _ : state) {
        reader.ReadHand();
        benchmark::DoNotOptimize(reader.ReadBet(bet));
        coins = reader.ReadCoins();
    }
    const std::vector<engine::card>& cards = desktop.Model().handCards;
    bool right = coins == hand->shot->label.coins && cards.size() == 5;
    for (size_t i = 0; right && i < cards.size(); ++i)
        right = cards[i].rank == hand->shot->label.cards[i].rank &&
                cards[i].suit == hand->shot->label.cards[i].suit;
    if (!right)
        state.SkipWithError("the hand was not read as labelled");
    state.SetLabel("target < 1000 us");
}
BENCHMARK(BM_ReadHandLearnt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vw::tableshots

BENCHMARK_MAIN();
