// Capture of a 1280 x 1024 region of the X display, through shared memory and through
// XGetImage, side by side, each once as a new bitmap per capture and once into a frame kept
// from one capture to the next. Shared memory should be at least three times faster; the kept
// frame should cost no page faults after the first capture ("faults_per_capture", against
// "floor_pages", the pages of one read of the region). Without a display it says so and
// exits 0.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/support/page_faults.h"
#include "platform/x11/x11_desktop.h"

namespace {

using vw::bench::MinorPageFaults;

constexpr vw::Rect kRegion{0, 0, 1279, 1023};

void Report(benchmark::State& state, int64_t faults0, vw::platform::x11::X11Desktop* desktop,
            bool getImage) {
    if (desktop->LastCaptureUsedSharedMemory() == getImage)
        state.SkipWithError(getImage ? "shared memory was used" : "shared memory is unavailable");
    const auto n = static_cast<double>(state.iterations());
    state.counters["faults_per_capture"] = static_cast<double>(MinorPageFaults() - faults0) / n;
    state.counters["floor_pages"] = vw::bench::PagesOf(size_t{1280} * 1024 * 3);
    state.SetBytesProcessed(state.iterations() * 1280 * 1024 * 3);
}

void Capture(benchmark::State& state, vw::platform::x11::X11Desktop* desktop, bool getImage) {
    desktop->ForceGetImage(getImage);
    desktop->CaptureScreen(kRegion);
    const int64_t faults0 = MinorPageFaults();
    for (auto _ : state) {
        vw::Bitmap bitmap = desktop->CaptureScreen(kRegion);
        benchmark::DoNotOptimize(bitmap.Bytes().data());
    }
    Report(state, faults0, desktop, getImage);
}

void CaptureInto(benchmark::State& state, vw::platform::x11::X11Desktop* desktop, bool getImage) {
    desktop->ForceGetImage(getImage);
    vw::Bitmap frame;
    desktop->CaptureScreenInto(kRegion, &frame);
    const int64_t faults0 = MinorPageFaults();
    for (auto _ : state) {
        desktop->CaptureScreenInto(kRegion, &frame);
        benchmark::DoNotOptimize(frame.Bytes().data());
    }
    Report(state, faults0, desktop, getImage);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto desktop = vw::platform::x11::X11Desktop::Open("", &error);
    if (!desktop) {
        std::printf("bench_capture_x11: skipped: %s\n", error.c_str());
        return 0;
    }
    for (const bool getImage : {false, true}) {
        const std::string how = getImage ? "/XGetImage" : "/XShm";
        benchmark::RegisterBenchmark(("Capture1280x1024" + how).c_str(), Capture, desktop.get(),
                                     getImage)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Capture1280x1024" + how + "/kept_frame").c_str(),
                                     CaptureInto, desktop.get(), getImage)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
