#include "app/bug_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "image/bmp_reader.h"

namespace vw::app {
namespace {

class BugReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("vw-bug-report-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        report.description = "Auto-play stopped by itself.";
        report.version = "Velloway 1.1";
        report.settings.betper = 4;
        report.settingsFile = "/home/u/.config/velloway/Brennick.ini";
        report.signatures = {{"monitoring", "X" + std::string(25, '.')}, {"playing", ""}};
        report.snapshot = Bitmap(5, 2, MakeColour(1, 2, 3));
        report.snapshot.Set(4, 1, MakeColour(200, 100, 50));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
    BugReport report;
    const int64_t when = 1700000000;
};

TEST_F(BugReportTest, SavesTheTextAndThePictureUnderAFreshName) {
    std::string error;
    const auto first = SaveBugReport(report, folder / "reports", when, &error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(first->text.parent_path(), folder / "reports");
    EXPECT_EQ(first->text.stem(), first->picture.stem());

    const std::string text = Read(first->text);
    for (const std::string& part :
         {std::string("Auto-play stopped by itself.\n"), std::string("Velloway 1.1"),
          std::string("betper=4\n"), std::string("monitoring: X" + std::string(25, '.')),
          std::string("playing: (none yet)"), std::string("Brennick.ini"),
          first->picture.filename().string() + " (5 x 2 pixels)"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
    const BmpReadResult picture = ReadBmpFile(first->picture);
    ASSERT_TRUE(picture.Ok()) << picture.error;
    EXPECT_EQ(picture.bitmap, report.snapshot);

    // A second report in the same second gets a name of its own; the first stays as it was.
    report.description = "Second.";
    const auto second = SaveBugReport(report, folder / "reports", when, &error);
    ASSERT_TRUE(second) << error;
    EXPECT_NE(second->text, first->text);
    EXPECT_NE(Read(first->text).find("Auto-play stopped"), std::string::npos);
    EXPECT_NE(Read(second->text).find("Second."), std::string::npos);
}

TEST_F(BugReportTest, WithoutASnapshotOnlyTheTextIsWritten) {
    report.snapshot = Bitmap();
    const auto saved = SaveBugReport(report, folder, when, nullptr);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->picture.empty());
    EXPECT_NE(Read(saved->text).find("Window snapshot: none taken"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(BugReportTest, AFolderThatCannotBeMadeIsReportedAndNothingIsLeft) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "file") << "in the way";
    std::string error;
    EXPECT_FALSE(SaveBugReport(report, folder / "file" / "reports", when, &error));
    EXPECT_NE(error.find("could not be created"), std::string::npos) << error;

    if (::geteuid() != 0) {  // root writes into a read-only folder anyway
        std::filesystem::create_directories(folder / "locked");
        std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_exec);
        error.clear();
        EXPECT_FALSE(SaveBugReport(report, folder / "locked", when, &error));
        EXPECT_FALSE(error.empty());
        std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_all);
        EXPECT_TRUE(std::filesystem::is_empty(folder / "locked"));
    }
}

}  // namespace
}  // namespace vw::app
