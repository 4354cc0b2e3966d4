/*
 * Runs the help page lookup against a real folder tree in three stages: no page at all, one under
 * share, then a second one beside the program. The stages build on each other, so their order
 * matters. With both pages present, the one in the program's own folder must win.
 */
#include "app/program_paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace vw::app {
namespace {

TEST(FindHelpPageTest, BesideTheProgramFirstThenTheInstalledShareFolder) {
    const auto root = std::filesystem::temp_directory_path() / "vw-help-page-test";
    // Pages left by an aborted run would make the first check fail.
    std::filesystem::remove_all(root);
    const auto bin = root / "bin";
    std::filesystem::create_directories(bin);
    EXPECT_FALSE(FindHelpPage(bin));
    // The message for a missing page names both places it was looked for.
    const std::string missing = HelpPageMissingText(bin);
    EXPECT_NE(missing.find((bin / "help" / "index.html").string()), std::string::npos) << missing;
    EXPECT_NE(missing.find((root / "share" / "velloway" / "help" / "index.html").string()),
              std::string::npos)
        << missing;

    std::filesystem::create_directories(root / "share" / "velloway" / "help");
    std::ofstream(root / "share" / "velloway" / "help" / "index.html") << "installed";
    auto page = FindHelpPage(bin);
    ASSERT_TRUE(page);
    // Path equality is textual, so the expected side is resolved too in case the temporary folder
    // lies behind a symlink.
    EXPECT_EQ(*page, std::filesystem::weakly_canonical(root / "share/velloway/help/index.html"));

    std::filesystem::create_directories(bin / "help");
    std::ofstream(bin / "help" / "index.html") << "beside";
    page = FindHelpPage(bin);
    ASSERT_TRUE(page);
    EXPECT_EQ(*page, std::filesystem::weakly_canonical(bin / "help" / "index.html"));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace vw::app
