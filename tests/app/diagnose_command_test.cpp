// velloway --diagnose on the simulated desktop: the text and the exit status, 0 only when the
// game is found and wholly visible.
#include "app/diagnose_command.h"

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/virtual_clock.h"
#include "table/practice_table.h"
#include "table/sim_source.h"

namespace vw::app {
namespace {

// One desktop to diagnose and the answer expected. The first field also becomes the test's name,
// so it may hold only letters, digits and underscores.
struct DiagnoseCase {
    const char* what;
    Rect browser;  // none when empty
    int status;
    const char* saying;
};

class DiagnoseCommand : public ::testing::TestWithParam<DiagnoseCase> {};

TEST_P(DiagnoseCommand, PrintsTheDiagnosisAndAnswersTheStatus) {
    platform::sim::VirtualClock clock{1000};
    platform::sim::SimDesktop desktop{{1280, 1024}, &clock};
    table::PracticeTable table(table::TableOptions{}, table::PageOptions{}, nullptr);
    const DiagnoseCase& c = GetParam();
    // A zero right edge means the desktop stays empty.
    if (c.browser.right > 0) {
        platform::sim::WindowSpec spec;
        spec.title = "Payday Poker - Pogo Games";
        spec.className = "Navigator";
        spec.rect = c.browser;
        // The window shows what the practice table paints, so the diagnosis looks at a real page
        // rather than a stored picture.
        spec.content = std::make_shared<table::TableContentSource>(table);
        desktop.AddWindow(std::move(spec));
    }
    std::ostringstream out;
    EXPECT_EQ(RunDiagnoseCommand(desktop, clock, "", out), c.status);
    EXPECT_NE(out.str().find(c.saying), std::string::npos) << out.str();
    // Expected in every case, including the one with no window at all.
    EXPECT_NE(out.str().find("Templates: built in"), std::string::npos) << out.str();
    // Diagnosing clicks nothing and sends no key.
    EXPECT_TRUE(desktop.Log().empty());
}

// The first window spans 1100 by 900 and shows the whole game. The last has the same place and
// width but ends at 767 instead of 930. That is still well above the screen's bottom at 1024, so
// the window's own height cuts the game off, not the screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiagnoseCommand,
    ::testing::Values(DiagnoseCase{"found", {40, 30, 1140, 930}, 0, "The game is found"},
                      DiagnoseCase{"no_window", {0, 0, 0, 0}, 1, "No window"},
                      DiagnoseCase{"cut_off", {40, 30, 1140, 767}, 1, "not wholly visible"}),
    [](const ::testing::TestParamInfo<DiagnoseCase>& param) { return param.param.what; });

TEST(DiagnoseOption, IsReadAndNamedInTheUsage) {
    std::string error;
    const auto line = ParseCommandLine({"--diagnose"}, &error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->diagnose);
    // Off unless given.
    EXPECT_FALSE(ParseCommandLine({}, &error)->diagnose);
    EXPECT_NE(Usage().find("--diagnose"), std::string::npos);
}

}  // namespace
}  // namespace vw::app
