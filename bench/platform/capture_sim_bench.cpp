// Capture of a 1280 x 1024 region of the simulated desktop, as the logic takes one every
// tick: a full-screen picture window under a smaller one.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/sim/picture_source.h"
#include "platform/sim/sim_desktop.h"

namespace {

void CaptureSim(benchmark::State& state) {
    using namespace vw::platform::sim;
    SimDesktop desktop(vw::platform::Size{1280, 1024});
    desktop.AddWindow(
        WindowSpec{"back", "B", vw::Rect{0, 0, 1280, 1024}, true, false, 0,
                   std::make_shared<PictureSource>(vw::Bitmap(1280, 1024, 0x123456))});
    desktop.AddWindow(WindowSpec{"front", "F", vw::Rect{200, 100, 1000, 700}, true, false, 0,
                                 std::make_shared<PictureSource>(vw::Bitmap(800, 600, 0x654321))});
    for (auto _ : state) {
        vw::Bitmap bitmap = desktop.CaptureScreen(vw::Rect{0, 0, 1279, 1023});
        benchmark::DoNotOptimize(bitmap.Bytes().data());
    }
}
BENCHMARK(CaptureSim)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
