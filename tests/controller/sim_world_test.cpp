// The pieces of velloway-sim's world: the browser window that draws the page only when the
// game changed, and the scratch folder that keeps the reader's files away from the program's.
#include <filesystem>

#include <gtest/gtest.h>

#include "table/practice_table.h"
#include "tools/sim/cached_table_source.h"
#include "tools/sim/scratch_folder.h"
#include "tools/sim/sim_world.h"

namespace vw::sim {
namespace {

// The source wraps the same table that the test renders directly, so table.Render() gives the
// reference picture for every step and Drawings() tells whether the source drew again or reused
// its picture.
TEST(CachedTableSource, ShowsWhatTheTableDrawsAndDrawsOnlyOnChange) {
    table::TableOptions options;
    // The first change asserts that Deal() succeeds on the new table, so the table must not begin
    // on the welcome screen.
    options.startOnWelcome = false;
    table::PracticeTable table(options, table::PageOptions{}, nullptr);
    CachedTableSource source(table);
    const platform::Size size{900, 700};

    // Each step changes what the window shows; the cache must follow every one.
    const struct {
        const char* what;
        // The steps run in order on one table, so each builds on the state left before it: Draw()
        // needs the first deal, and the next deal needs that draw. A failed ASSERT_TRUE in a
        // lambda returns from the lambda only, and the loop goes on.
        void (*change)(table::PracticeTable&);
    } steps[] = {
        {"nothing yet", [](table::PracticeTable&) {}},
        {"deal", [](table::PracticeTable& t) { ASSERT_TRUE(t.GetGame().Deal()); }},
        {"hold", [](table::PracticeTable& t) { ASSERT_TRUE(t.GetGame().ToggleHold(2)); }},
        {"zoom", [](table::PracticeTable& t) { t.GetPage().ZoomIn(); }},
        {"hold while zoomed", [](table::PracticeTable& t) { t.GetGame().ToggleHold(0); }},
        {"zoom back", [](table::PracticeTable& t) { t.GetPage().ResetZoom(); }},
        {"page moved",
         [](table::PracticeTable& t) {
             t.GetPage().SetGamePosition({30, 20});
         }},
        {"draw", [](table::PracticeTable& t) { ASSERT_TRUE(t.GetGame().Draw()); }},
        {"game partly above the page",
         [](table::PracticeTable& t) {
             t.GetPage().SetGamePosition({-30, -20});
         }},
        {"next deal", [](table::PracticeTable& t) { ASSERT_TRUE(t.GetGame().Deal()); }},
        {"game partly off the window",
         [](table::PracticeTable& t) {
             t.GetPage().SetGamePosition({400, 300});
         }},
        {"hold off the window", [](table::PracticeTable& t) { t.GetGame().ToggleHold(4); }},
    };
    uint64_t drawings = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(table);
        EXPECT_EQ(source.Render(size), table.Render(size.width, size.height));
        // The count rises for the "nothing yet" step too, because the first request has no picture
        // to reuse. It also rises for the hold made off the window.
        EXPECT_EQ(source.Drawings(), ++drawings);
        // Asked again with nothing changed: the same pixels, not drawn again.
        EXPECT_EQ(source.Render(size), table.Render(size.width, size.height));
        EXPECT_EQ(source.Drawings(), drawings);
    }
    // Another window size is drawn anew.
    EXPECT_EQ(source.Render({640, 480}), table.Render(640, 480));
    EXPECT_EQ(source.Drawings(), drawings + 1);
}

TEST(CachedTableSource, DrawsFreshNoiseEveryTime) {
    table::PageOptions page;
    page.noise = 3;
    table::PracticeTable table(table::TableOptions{}, page, nullptr);
    CachedTableSource source(table);
    const Bitmap first = source.Render({800, 700});
    // With noise on, two requests for the same size must differ, so the source may not hand out
    // its kept picture although the game is unchanged.
    EXPECT_NE(source.Render({800, 700}), first);
    EXPECT_EQ(source.Drawings(), 2u);
}

TEST(ScratchFolder, IsMadeForEachRunAndRemovedWithItsFiles) {
    std::filesystem::path kept;
    {
        // Both folders exist at the same time, so their paths must differ even within one process.
        ScratchFolder a, b;
        ASSERT_FALSE(a.path().empty());
        EXPECT_NE(a.path(), b.path());
        EXPECT_TRUE(std::filesystem::is_directory(a.path()));
        // A folder that is not empty checks that removal takes the contents along.
        std::filesystem::create_directory(a.path() / "inner");
        // The path is copied out because it is checked after the destructors have run at the end
        // of the block.
        kept = a.path();
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST(SimWorld, TheReaderKeepsItsRankPictureInTheScratchFolder) {
    SimWorld world(SimOptions{}, nullptr);
    EXPECT_EQ(world.screen.rankFile(), world.scratch.path() / "rank.bmp");
}

}  // namespace
}  // namespace vw::sim
