// A location step's capture and searches on the X display (run under Xvfb by scripts/bench;
// without a display it says so and exits 0). No browser shows the game there, so the steps
// search whatever the display shows, as a step that finds nothing does:
//
//   BM_UntrackedStepX11  the whole screen captured into the kept frame, then every anchor
//                        template searched in a quarter of it (the largest sub-area)
//   BM_TrackedStepX11    only the tracked capture around a point in the middle of the screen
//                        (the reader's reach, widened by the tracking square's margin), then
//                        every anchor template searched in the square
//
// Each reports minor page faults per step after a warm-up ("faults_per_step") against the
// memory floor, the bytes and pages of one read of the captured area.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/page_faults.h"
#include "desktop/anchors.h"
#include "desktop/program_templates.h"
#include "image/pixel_view.h"
#include "image/template_search.h"
#include "platform/x11/x11_desktop.h"
#include "screen/reading_reach.h"

namespace vw::bench {
namespace {

// The anchor templates at their tolerances, in the order a step tries them.
std::vector<std::unique_ptr<image::CompiledTemplate>> AnchorTemplates() {
    desktop::ProgramTemplateSource source("");
    std::vector<std::unique_ptr<image::CompiledTemplate>> out;
    for (const desktop::AnchorSpec& anchor : desktop::kAnchors) {
        for (int32_t i = 0; i < anchor.templateCount; ++i) {
            if (const std::optional<Bitmap> picture = source.Load(anchor.templates[i]))
                out.push_back(
                    std::make_unique<image::CompiledTemplate>(*picture, anchor.tolerance));
        }
    }
    return out;
}

int SearchAll(const image::PixelView& area,
              const std::vector<std::unique_ptr<image::CompiledTemplate>>& anchors) {
    int found = 0;
    for (const auto& t : anchors)
        found += image::FindFirstFit(area, *t).has_value() ? 1 : 0;
    return found;
}

// Runs `step` (capture into the frame, then the searches) with page faults counted after a
// warm-up step.
template <typename Step>
void Measure(benchmark::State& state, Bitmap& frame, Step step) {
    step();
    const int64_t faults0 = MinorPageFaults();
    for (auto _ : state)
        benchmark::DoNotOptimize(step());
    state.counters["faults_per_step"] =
        static_cast<double>(MinorPageFaults() - faults0) / static_cast<double>(state.iterations());
    state.counters["floor_bytes"] = static_cast<double>(frame.Bytes().size());
    state.counters["floor_pages"] = PagesOf(frame.Bytes().size());
}

void UntrackedStep(benchmark::State& state, platform::x11::X11Desktop* desktop) {
    const platform::Size size = desktop->PrimaryScreenSize();
    const auto anchors = AnchorTemplates();
    Bitmap frame;
    const Rect screen{0, 0, size.width - 1, size.height - 1};
    const Rect quarter = desktop::SearchArea(4, size.width, size.height, Point{0, 0});
    Measure(state, frame, [&] {
        desktop->CaptureScreenInto(screen, &frame);
        return SearchAll(image::PixelView::Of(frame).Clip(quarter, nullptr), anchors);
    });
}

void TrackedStep(benchmark::State& state, platform::x11::X11Desktop* desktop) {
    const platform::Size size = desktop->PrimaryScreenSize();
    const auto anchors = AnchorTemplates();
    Bitmap frame;
    const Point anchor{size.width / 2, size.height / 2};
    const Rect part = desktop::TrackedCaptureArea(anchor, screen::ReadingReach());
    const Rect square = desktop::SearchArea(desktop::kTrackingPhase, 0, 0, anchor);
    const Rect inFrame{square.left - part.left, square.top - part.top, square.right - part.left,
                       square.bottom - part.top};
    Measure(state, frame, [&] {
        desktop->CaptureScreenInto(part, &frame);
        return SearchAll(image::PixelView::Of(frame).Clip(inFrame, nullptr), anchors);
    });
}

}  // namespace
}  // namespace vw::bench

int main(int argc, char** argv) {
    std::string error;
    auto desktop = vw::platform::x11::X11Desktop::Open("", &error);
    if (!desktop) {
        std::printf("bench_desktop_x11: skipped: %s\n", error.c_str());
        return 0;
    }
    benchmark::RegisterBenchmark("BM_UntrackedStepX11", vw::bench::UntrackedStep, desktop.get())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_TrackedStepX11", vw::bench::TrackedStep, desktop.get())
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
