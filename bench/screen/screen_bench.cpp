// The screen reader's cost on the practice table's hand screen in a 1100 x 900 browser
// window of the simulated desktop, the game tracked (the anchor found where it was last tick):
//   BM_ReadScreenTick   one ReadScreen: snapshot, location step, probes, hand, bet and coins;
//                       with the process's minor page faults per tick after a warm-up
//                       ("faults_per_tick") against the bytes of one read of the captured
//                       area ("floor_bytes", "floor_pages")
//   BM_WindowSnapshot   the capture a tracked tick makes, alone, so the reading's own cost shows
//   BM_ReadCard         one card's rank and suit (a red card: the black reads come first)
//   BM_ReadHand         the five cards with their hold marks
//
// Targets: ReadScreen with the capture under 2 ms a tick, a card under 50 us; page faults per
// tick near zero. A summary
// with the figures (CPU time of the benchmark's thread) is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/support/page_faults.h"
#include "desktop/program_templates.h"
#include "engine/game_model.h"
#include "engine/signature.h"
#include "platform/sim/picture_source.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/virtual_clock.h"
#include "screen/game_screen.h"
#include "screen/probe_table.h"
#include "settings/settings.h"
#include "table/page.h"
#include "table/painter.h"
#include "table/template_catalogue.h"

namespace vw::bench {

using engine::GameModel;
using engine::kDrawButton;
using engine::ScreenType;

namespace {

constexpr Rect kBrowserRect{40, 30, 1140, 930};

// A browser window showing the hand screen mid-hand, and a reader that has found the game.
struct HandWorld {
    HandWorld() {
        table::TableView v = table::SampleView(table::Screen::Hand, 0);
        v.cards[2] = {12, table::Suit::Diamonds};
        table::Page page;
        platform::sim::WindowSpec spec;
        spec.title = "Payday Poker - Mozilla Firefox";
        spec.className = "firefox";
        spec.rect = kBrowserRect;
        spec.content = std::make_shared<platform::sim::PictureSource>(
            page.Render(table::PaintGame(v), kBrowserRect.right - kBrowserRect.left,
                        kBrowserRect.bottom - kBrowserRect.top));
        window = desktop.AddWindow(spec);
        settings.betper = 4;
        settings.lowerstakes = true;
        model.autoPlayActive = true;
        screen::ReaderFiles files;
        files.rankFile = std::filesystem::temp_directory_path() / "velloway-bench-rank.bmp";
        reader = std::make_unique<screen::GameScreen>(desktop, clock, model, settings, templates,
                                                      random, files);
        for (int i = 0; i < 8 && reader->screenType() != ScreenType::Hand; ++i)
            reader->ReadScreen();
    }
    bool Ready() const {
        return reader->screenType() == ScreenType::Hand && reader->locator().AnchorKnown();
    }
    Rect Box(const Rect& relative) const {
        return screen::Offset(relative, Point{reader->originX(), reader->originY()});
    }

    platform::sim::VirtualClock clock{1000};
    platform::sim::SimDesktop desktop{{1280, 1024}, &clock};
    desktop::ProgramTemplateSource templates{""};
    GameModel model;
    settings::Settings settings;
    desktop::RandomSource random{1};
    WindowId window = kNoWindow;
    std::unique_ptr<screen::GameScreen> reader;
};

void BM_ReadScreenTick(benchmark::State& state) {
    HandWorld w;
    if (!w.Ready()) {
        state.SkipWithError("the hand screen was not found");
        return;
    }
    std::string signature;
    for (int i = 0; i < 4; ++i)
        w.reader->ReadScreen();
    const int64_t faults0 = MinorPageFaults();
    for (auto _ : state) {
        signature = w.reader->ReadScreen();
        benchmark::DoNotOptimize(signature);
    }
    state.counters["faults_per_tick"] =
        static_cast<double>(MinorPageFaults() - faults0) / static_cast<double>(state.iterations());
    const size_t floor = w.reader->matcher().Snapshot().Bytes().size();
    state.counters["floor_bytes"] = static_cast<double>(floor);
    state.counters["floor_pages"] = PagesOf(floor);
    if (w.reader->screenType() != ScreenType::Hand || w.model.handCards.size() != 5 ||
        signature[kDrawButton] != 'X')
        state.SkipWithError("the hand screen was not read");
}
BENCHMARK(BM_ReadScreenTick)->Unit(benchmark::kMicrosecond);

void BM_WindowSnapshot(benchmark::State& state) {
    HandWorld w;
    w.reader->ReadScreen();
    desktop::ImageMatcher& m = w.reader->matcher();
    const Point at = m.SnapshotOrigin();
    const Rect part{at.x, at.y, at.x + m.Snapshot().Width() - 1, at.y + m.Snapshot().Height() - 1};
    for (auto _ : state) {
        m.TakeWindowSnapshot(w.window, part);
        benchmark::DoNotOptimize(m.Snapshot().Bytes().data());
    }
}
BENCHMARK(BM_WindowSnapshot)->Unit(benchmark::kMicrosecond);

void BM_ReadCard(benchmark::State& state) {
    HandWorld w;
    const screen::layout::CardBoxes boxes = screen::layout::CardBoxesOf(2);
    const Rect rank = w.Box(boxes.rank), suit = w.Box(boxes.suit);
    int32_t r = 0, s = 0;
    for (auto _ : state) {
        r = w.reader->ReadRank(rank);
        s = w.reader->ReadSuit(suit);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(s);
    }
    if (r != 12 || s != 4)
        state.SkipWithError("the queen of diamonds was not read");
}
BENCHMARK(BM_ReadCard)->Unit(benchmark::kMicrosecond);

void BM_ReadHand(benchmark::State& state) {
    HandWorld w;
    for (auto _ : state) {
        w.reader->ReadHand();
        benchmark::DoNotOptimize(w.model.handCards.data());
    }
    if (w.model.handCards.size() != 5 || w.model.handCards[2].rank != 12)
        state.SkipWithError("the hand was not read");
}
BENCHMARK(BM_ReadHand)->Unit(benchmark::kMicrosecond);

// Prints the console table and then the figures against their targets.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            us_[r.benchmark_name()] = r.GetAdjustedCPUTime();
            for (const auto& [key, counter] : r.counters)
                counters_[r.benchmark_name() + "." + key] = counter.value;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nSummary (hand screen in a 1100 x 900 window, game tracked, CPU time):\n");
        const double tick = Get("BM_ReadScreenTick"), snapshot = Get("BM_WindowSnapshot");
        Line("ReadScreen, capture included", tick, 2000);
        if (snapshot >= 0)
            std::printf("  %-44s %9.1f us\n", "  of it the capture", snapshot);
        const auto faults = counters_.find("BM_ReadScreenTick.faults_per_tick");
        const auto bytes = counters_.find("BM_ReadScreenTick.floor_bytes");
        if (faults != counters_.end() && bytes != counters_.end())
            std::printf("  %-44s %9.2f (floor: %.0f bytes, %.0f pages a read)\n",
                        "  page faults per tick", faults->second, bytes->second,
                        PagesOf(static_cast<size_t>(bytes->second)));
        Line("one card's rank and suit", Get("BM_ReadCard"), 50);
        const double hand = Get("BM_ReadHand");
        if (hand >= 0)
            std::printf("  %-44s %9.1f us\n", "the five cards with hold marks", hand);
    }

  private:
    double Get(const std::string& name) const {
        const auto it = us_.find(name);
        return it == us_.end() ? -1 : it->second;
    }
    static void Line(const char* what, double us, double target) {
        if (us < 0)
            return;
        std::printf("  %-44s %9.1f us (target < %.0f us) %s\n", what, us, target,
                    us < target ? "ok" : "MISSED");
    }

    std::map<std::string, double> us_;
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
