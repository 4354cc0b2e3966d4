// Capture of a 1280 x 1024 region of the X display, through shared memory and through
// XGetImage, side by side. Shared memory should be at least three times faster.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/x11/x11_desktop.h"

namespace {

void Capture(benchmark::State& state, vw::platform::x11::X11Desktop* desktop, bool getImage) {
    desktop->ForceGetImage(getImage);
    const vw::Rect region{0, 0, 1279, 1023};
    for (auto _ : state) {
        vw::Bitmap bitmap = desktop->CaptureScreen(region);
        benchmark::DoNotOptimize(bitmap.Bytes().data());
    }
    if (desktop->LastCaptureUsedSharedMemory() == getImage)
        state.SkipWithError(getImage ? "shared memory was used" : "shared memory is unavailable");
    state.SetBytesProcessed(state.iterations() * 1280 * 1024 * 3);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto desktop = vw::platform::x11::X11Desktop::Open("", &error);
    if (!desktop) {
        std::fprintf(stderr, "bench_capture_x11: %s\n", error.c_str());
        return 1;
    }
    benchmark::RegisterBenchmark("Capture1280x1024/XShm", Capture, desktop.get(), false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Capture1280x1024/XGetImage", Capture, desktop.get(), true)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
