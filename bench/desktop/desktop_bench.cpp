// Locating the game on a 1920 x 1080 browser window, and the template search against
// OpenCV's matchTemplate.
//
//   BM_FindGameUntracked  one location step with no anchor anywhere, so every anchor is
//                         searched in the step's sub-area; counters give each phase's time
//                         and the worst (a quarter of the window).
//   BM_FindGameTracked    one location step while tracking (the square around the anchor;
//                         the capture covers only the game area around it).
//   BM_WindowSnapshot     the whole-window snapshot alone, which untracked steps include;
//                         "search_ms" in the steps is the step without it.
//   BM_FindTemplate / BM_CvMatchTemplate  the same first-fit search of anchor 994 (tolerance
//                         25) in the bottom-right quarter, the template planted at its end.
//
// Each step also counts the process's minor page faults ("faults_per_step", after a warm-up
// round) against the memory floor, the bytes of one read of the captured area ("floor_bytes",
// "floor_pages"): frames are reused, so the faults stay near zero however large the capture.
//
// Targets: worst untracked step < 5 ms, tracked step < 1 ms (capture included), FindTemplate at
// least 20 times faster than matchTemplate. A summary with the figures (CPU time of the
// benchmark's thread) is printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "bench/support/page_faults.h"
#include "browser_page.h"
#include "desktop/program_templates.h"
#include "engine/game_model.h"
#include "platform/sim/picture_source.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/virtual_clock.h"
#include "screen/game_screen.h"
#include "settings/settings.h"

#if defined(VW_BENCH_OPENCV)
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace vw::bench {

using engine::GameModel;

namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr Rect kBottomRightQuarter{kWidth / 2, kHeight / 2, kWidth, kHeight};
constexpr int32_t kAnchorId = 994;
constexpr int32_t kAnchorTolerance = 25;

// Step figures are the thread's CPU time: the machine is shared, and wall time would count
// other programs' turns on the processor.
struct Clock {
    using time_point = double;
    static double now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
    }
};

double MsSince(double t0) {
    return Clock::now() - t0;
}

// A desktop with one browser window showing `page`, and a GameScreen watching it.
struct World {
    explicit World(const Bitmap& page) {
        platform::sim::WindowSpec spec;
        spec.title = "Payday Poker - Chromium";
        spec.className = "Chromium";
        spec.rect = {0, 0, kWidth, kHeight};
        spec.content = std::make_shared<platform::sim::PictureSource>(page);
        window = desktop.AddWindow(spec);
    }

    double SnapshotMs() {
        const auto t0 = Clock::now();
        for (int i = 0; i < 20; ++i)
            screen.matcher().TakeWindowSnapshot(window);
        return MsSince(t0) / 20;
    }
    // The capture a tracked step made last, alone.
    double TrackedSnapshotMs() {
        desktop::ImageMatcher& m = screen.matcher();
        const Point at = m.SnapshotOrigin();
        const Rect part{at.x, at.y, at.x + m.Snapshot().Width() - 1,
                        at.y + m.Snapshot().Height() - 1};
        const auto t0 = Clock::now();
        for (int i = 0; i < 20; ++i)
            m.TakeWindowSnapshot(window, part);
        return MsSince(t0) / 20;
    }

    platform::sim::VirtualClock clock;
    platform::sim::SimDesktop desktop{{kWidth, kHeight}, &clock};
    WindowId window = kNoWindow;
    GameModel model;
    settings::Settings settings;
    desktop::ProgramTemplateSource templates{""};
    desktop::RandomSource random{1};
    screen::GameScreen screen{desktop, clock, model, settings, templates, random};
};

Bitmap Template(int32_t id) {
    desktop::ProgramTemplateSource source("");
    return source.Load(id).value_or(Bitmap());
}

// The page with anchor 994 planted with its bottom-right corner at the quarter's last pixel.
Bitmap PageWithAnchorAtTheEnd() {
    Bitmap page = BrowserPage(kWidth, kHeight, 3);
    const Bitmap t = Template(kAnchorId);
    page.Blit(t, kWidth - t.Width(), kHeight - t.Height());
    return page;
}

void BM_FindGameUntracked(benchmark::State& state) {
    World world(BrowserPage(kWidth, kHeight, 1));
    const double snapshot = world.SnapshotMs();
    // A warm-up round, so that every frame has been touched once.
    for (int i = 0; i < 6; ++i)
        world.screen.FindGame();
    std::array<double, 8> sum{};
    const int64_t faults0 = MinorPageFaults();
    for (auto _ : state) {
        for (int i = 0; i < 6; ++i) {
            const auto t0 = Clock::now();
            const bool found = world.screen.FindGame();
            sum[static_cast<size_t>(world.screen.locator().SearchPhase())] += MsSince(t0);
            benchmark::DoNotOptimize(found);
            if (found) {
                state.SkipWithError("an anchor was found on the page");
                return;
            }
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["faults_per_step"] = static_cast<double>(MinorPageFaults() - faults0) / (6 * n);
    state.counters["floor_bytes"] =
        static_cast<double>(world.screen.matcher().Snapshot().Bytes().size());
    state.counters["floor_pages"] = PagesOf(world.screen.matcher().Snapshot().Bytes().size());
    double worst = 0;
    for (int phase = 1; phase <= 6; ++phase) {
        const double ms = sum[static_cast<size_t>(phase)] / n;
        state.counters["phase" + std::to_string(phase) + "_ms"] = ms;
        worst = std::max(worst, ms);
    }
    state.counters["worst_step_ms"] = worst;
    state.counters["snapshot_ms"] = snapshot;
    state.counters["worst_search_ms"] = worst - snapshot;
}
BENCHMARK(BM_FindGameUntracked)->Unit(benchmark::kMillisecond);

void BM_FindGameTracked(benchmark::State& state) {
    Bitmap page = BrowserPage(kWidth, kHeight, 1);
    const Bitmap anchor = Template(kAnchorId);
    page.Blit(anchor, 1400, 800);
    World world(page);
    for (int i = 0; i < 6 && !world.screen.FindGame(); ++i) {
    }
    for (int i = 0; i < 6; ++i)
        world.screen.FindGame();
    const double snapshot = world.TrackedSnapshotMs();
    double total = 0;
    const int64_t faults0 = MinorPageFaults();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const bool found = world.screen.FindGame();
        total += MsSince(t0);
        if (!found || world.screen.locator().SearchPhase() != 7) {
            state.SkipWithError("the anchor was not tracked");
            return;
        }
    }
    const double step = total / static_cast<double>(state.iterations());
    state.counters["faults_per_step"] =
        static_cast<double>(MinorPageFaults() - faults0) / static_cast<double>(state.iterations());
    const size_t floor = world.screen.matcher().Snapshot().Bytes().size();
    state.counters["floor_bytes"] = static_cast<double>(floor);
    state.counters["floor_pages"] = PagesOf(floor);
    state.counters["step_ms"] = step;
    state.counters["snapshot_ms"] = snapshot;
    state.counters["search_ms"] = step - snapshot;
}
BENCHMARK(BM_FindGameTracked)->Unit(benchmark::kMillisecond);

void BM_WindowSnapshot(benchmark::State& state) {
    World world(BrowserPage(kWidth, kHeight, 1));
    for (auto _ : state)
        world.screen.matcher().TakeWindowSnapshot(world.window);
}
BENCHMARK(BM_WindowSnapshot)->Unit(benchmark::kMillisecond);

void BM_FindTemplate(benchmark::State& state) {
    World world(PageWithAnchorAtTheEnd());
    desktop::ImageMatcher& matcher = world.screen.matcher();
    matcher.TakeWindowSnapshot(world.window);
    desktop::ToleranceScope tolerance(matcher, kAnchorTolerance);
    Point found;
    for (auto _ : state) {
        const bool ok = matcher.FindTemplate(world.window, kAnchorId, kBottomRightQuarter, &found);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["x"] = found.x;
    state.counters["y"] = found.y;
}
BENCHMARK(BM_FindTemplate)->Unit(benchmark::kMillisecond);

#if defined(VW_BENCH_OPENCV)
// matchTemplate with the sum of squared differences, then the first position in row order
// whose pixels are all within the tolerance. A position within the tolerance has a sum of at
// most w*h*3*tol^2, so only those are checked pixel by pixel.
std::optional<Point> CvFirstFit(const cv::Mat& hay, const cv::Mat& templ, int32_t tol,
                                cv::Mat& result) {
    cv::matchTemplate(hay, templ, result, cv::TM_SQDIFF);
    const double bound = static_cast<double>(templ.cols) * templ.rows * 3 * tol * tol + 0.5;
    for (int y = 0; y < result.rows; ++y) {
        const float* row = result.ptr<float>(y);
        for (int x = 0; x < result.cols; ++x) {
            if (row[x] > bound)
                continue;
            bool all = true;
            for (int ty = 0; ty < templ.rows && all; ++ty) {
                const uint8_t* a = hay.ptr<uint8_t>(y + ty) + x * 3;
                const uint8_t* b = templ.ptr<uint8_t>(ty);
                for (int i = 0; i < templ.cols * 3 && all; ++i)
                    all = std::abs(a[i] - b[i]) <= tol;
            }
            if (all)
                return Point{x, y};
        }
    }
    return std::nullopt;
}

void BM_CvMatchTemplate(benchmark::State& state) {
    cv::setNumThreads(1);  // one thread, like the program's search
    const Bitmap page = PageWithAnchorAtTheEnd();
    const Bitmap quarter = page.Crop(kBottomRightQuarter);
    Bitmap templ = Template(kAnchorId);
    const cv::Mat hay(quarter.Height(), quarter.Width(), CV_8UC3,
                      const_cast<uint8_t*>(quarter.Row(0)),
                      static_cast<size_t>(quarter.Width()) * 3);
    const cv::Mat t(templ.Height(), templ.Width(), CV_8UC3, templ.Row(0),
                    static_cast<size_t>(templ.Width()) * 3);
    cv::Mat result;
    std::optional<Point> found;
    for (auto _ : state) {
        found = CvFirstFit(hay, t, kAnchorTolerance, result);
        benchmark::DoNotOptimize(found);
    }
    if (!found) {
        state.SkipWithError("matchTemplate found nothing");
        return;
    }
    // The same answer as FindTemplate, as a centre in window coordinates.
    state.counters["x"] = kBottomRightQuarter.left + found->x + templ.Width() / 2;
    state.counters["y"] = kBottomRightQuarter.top + found->y + templ.Height() / 2;
}
BENCHMARK(BM_CvMatchTemplate)->Unit(benchmark::kMillisecond);
#endif

// Prints the console table and then a summary of the figures against their targets.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            const std::string name = r.benchmark_name();
            times_[name] = r.GetAdjustedCPUTime();
            for (const auto& [key, counter] : r.counters)
                counters_[name + "." + key] = counter.value;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nSummary (1920 x 1080 browser page, CPU time of the running thread):\n");
        Line("untracked worst step", "BM_FindGameUntracked.worst_step_ms", 5.0);
        Line("  of it the location search", "BM_FindGameUntracked.worst_search_ms", 5.0);
        Faults("  page faults per step", "BM_FindGameUntracked");
        Line("tracked step, capture included", "BM_FindGameTracked.step_ms", 1.0);
        Line("  of it the location search", "BM_FindGameTracked.search_ms", 1.0);
        Faults("  page faults per step", "BM_FindGameTracked");
        Line("whole-window snapshot (simulated desktop)", "BM_FindGameUntracked.snapshot_ms", -1);
        Line("tracked snapshot (simulated desktop)", "BM_FindGameTracked.snapshot_ms", -1);
        const auto ft = times_.find("BM_FindTemplate");
        const auto cv = times_.find("BM_CvMatchTemplate");
        if (ft != times_.end() && cv != times_.end() && ft->second > 0) {
            const double ratio = cv->second / ft->second;
            std::printf("  %-40s %10.3f ms vs %.3f ms: %.1fx faster (target >= 20x) %s\n",
                        "FindTemplate vs cv::matchTemplate", ft->second, cv->second, ratio,
                        ratio >= 20 ? "ok" : "MISSED");
        } else if (ft != times_.end()) {
            std::printf("  %-40s %10.3f ms (OpenCV not built in)\n", "FindTemplate", ft->second);
        }
    }

  private:
    // The faults per step against the pages of one read of the captured area.
    void Faults(const char* what, const std::string& run) {
        const auto faults = counters_.find(run + ".faults_per_step");
        const auto pages = counters_.find(run + ".floor_pages");
        const auto bytes = counters_.find(run + ".floor_bytes");
        if (faults == counters_.end() || pages == counters_.end() || bytes == counters_.end())
            return;
        std::printf("  %-40s %10.2f (floor: %.0f bytes, %.0f pages a read)\n", what, faults->second,
                    bytes->second, pages->second);
    }

    void Line(const char* what, const std::string& key, double target) {
        const auto it = counters_.find(key);
        if (it == counters_.end())
            return;
        if (target < 0)
            std::printf("  %-40s %10.3f ms\n", what, it->second);
        else
            std::printf("  %-40s %10.3f ms (target < %.1f ms) %s\n", what, it->second, target,
                        it->second < target ? "ok" : "MISSED");
    }

    std::map<std::string, double> times_;
    std::map<std::string, double> counters_;
};

}  // namespace
}  // namespace vw::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    vw::bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
