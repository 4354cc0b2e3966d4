// A real-artwork look renders its pieces once when loaded, so that painting a frame costs
// about what the classic look's does: both paint the hand screen (dealt, a card held, every
// sign showing) and the pop-up, then the whole window around a dealt hand; loading the anglo
// look is timed on its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "table/painter.h"
#include "table/practice_table.h"
#include "table/style.h"
#include "table/template_catalogue.h"

namespace vw::table {
namespace {

std::shared_ptr<const TableStyle> Anglo() {
    static const std::shared_ptr<const TableStyle> style = [] {
        std::string error;
        return LoadTableStyle({"anglo", "", ""}, &error);
    }();
    return style;
}

void PaintScreens(benchmark::State& state, const TableStyle* style) {
    if (state.range(0) == 1 && style == nullptr) {
        state.SkipWithError("the anglo look could not be loaded");
        return;
    }
    const TableView hand = SampleView(Screen::Hand, 0, false, true);
    const TableView popup = SampleView(Screen::Popup, 0);
    // One frame at a time, as the table's users paint them.
    for (auto _ : state) {
        for (const TableView* view : {&hand, &popup}) {
            Bitmap frame = PaintGame(*view, style);
            benchmark::DoNotOptimize(frame.Bytes().data());
        }
    }
}

void BM_PaintGame(benchmark::State& state) {
    PaintScreens(state, state.range(0) == 0 ? nullptr : Anglo().get());
}
BENCHMARK(BM_PaintGame)->ArgName("anglo")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole browser-like window the simulated desktop and velloway-table show, 1100 x 900.
void BM_RenderWindow(benchmark::State& state) {
    TableOptions options;
    options.startOnWelcome = false;
    if (state.range(0) == 1)
        options.style = Anglo();
    PracticeTable table(options, PageOptions{}, nullptr);
    table.GetGame().Deal();
    for (auto _ : state) {
        Bitmap window = table.Render(1100, 900);
        benchmark::DoNotOptimize(window.Bytes().data());
    }
}
BENCHMARK(BM_RenderWindow)->ArgName("anglo")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadAngloLook(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto style = LoadTableStyle({"anglo", "", ""}, &error);
        if (!style)
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(style.get());
    }
}
BENCHMARK(BM_LoadAngloLook)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vw::table

BENCHMARK_MAIN();
