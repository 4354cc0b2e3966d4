/*
 * Saves bug reports into a temporary folder and reads the files back from disk. The fixture fills
 * in one report and a fixed time, which each test adapts before saving. The tests cover what the
 * text and picture hold, how names stay unique, what happens when the folder cannot be used, and
 * the permissions of files and folders.
 */
#include "app/bug_report.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "image/bmp_reader.h"

namespace vw::app {
namespace {

class BugReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        // It is cleared but not created here, so a save has to make the folders it needs.
        folder = std::filesystem::temp_directory_path() /
                 ("vw-bug-report-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        report.description = "Auto-play stopped by itself.";
        report.version = "Velloway 1.1";
        report.settings.betper = 4;
        report.settingsFile = "/home/u/.config/velloway/Brennick.ini";
        // One long signature, which must come out uncut, and one empty one, which the text reports
        // as "(none yet)".
        report.signatures = {{"monitoring", "X" + std::string(25, '.')}, {"playing", ""}};
        // The picture is small but lopsided: one pixel in the far corner differs, so swapped rows
        // or columns would show. The width of 5 also matters for row padding: at three bytes a
        // pixel a row has 15 bytes, which BMP pads to 16.
        report.snapshot = Bitmap(5, 2, MakeColour(1, 2, 3));
        report.snapshot.Set(4, 1, MakeColour(200, 100, 50));
        report.diagnosis = "Velloway diagnosis\nFinding: No window that could show the game.";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Reads the bytes unchanged. A file that cannot be opened gives an empty string, so the
    // searches for text in it fail.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
    BugReport report;
    // The same time for every save, so that two reports in one test compete for the same name.
    const int64_t when = 1700000000;
};

TEST_F(BugReportTest, SavesTheTextAndThePictureUnderAFreshName) {
    std::string error;
    const auto first = SaveBugReport(report, folder / "reports", when, &error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(first->text.parent_path(), folder / "reports");
    // The shared stem is what pairs a text with its picture.
    EXPECT_EQ(first->text.stem(), first->picture.stem());

    const std::string text = Read(first->text);
    // The line breaks inside the parts matter: they show that a value ends where expected and that
    // the strategy line directly follows the pay table.
    for (const std::string& part :
         {std::string("Auto-play stopped by itself.\n"), std::string("Velloway 1.1"),
          std::string("betper=4\n"), std::string("paytable=250,50,25,9,6,4,3,2,1\nstrategy=0\n"),
          std::string("monitoring: X" + std::string(25, '.')), std::string("playing: (none yet)"),
          std::string("Brennick.ini"), first->picture.filename().string() + " (5 x 2 pixels)",
          std::string("Diagnosis:\nVelloway diagnosis\nFinding: No window that could show the "
                      "game.\n")}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
    const image::BmpReadResult picture = image::ReadBmpFile(first->picture);
    ASSERT_TRUE(picture.Ok()) << picture.error;
    // The picture must survive the round trip pixel for pixel.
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
    // Passing null for the error is allowed.
    const auto saved = SaveBugReport(report, folder, when, nullptr);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->picture.empty());
    EXPECT_NE(Read(saved->text).find("Window snapshot: none taken"), std::string::npos);
    // Counts the folder's entries: the text alone, with no empty picture file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(BugReportTest, AFolderThatCannotBeMadeIsReportedAndNothingIsLeft) {
    std::filesystem::create_directories(folder);
    // A plain file where a parent folder is needed makes creating "reports" below it impossible,
    // even for root.
    std::ofstream(folder / "file") << "in the way";
    std::string error;
    EXPECT_FALSE(SaveBugReport(report, folder / "file" / "reports", when, &error));
    EXPECT_NE(error.find("could not be created"), std::string::npos) << error;

    if (::geteuid() != 0) {  // root writes into a read-only folder anyway
        std::filesystem::create_directories(folder / "locked");
        // Read and search permission without write: the folder can be opened and listed, but no
        // file can be created in it.
        std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_exec);
        error.clear();
        EXPECT_FALSE(SaveBugReport(report, folder / "locked", when, &error));
        EXPECT_FALSE(error.empty());
        // Write permission has to come back before TearDown, which could not delete a leftover
        // file without it. The checks above are EXPECTs, so a failure still reaches this line.
        std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_all);
        EXPECT_TRUE(std::filesystem::is_empty(folder / "locked"));
    }
}

// The snapshot shows whatever was on the screen: only the user may read the reports, whatever
// the process's umask would allow.
TEST_F(BugReportTest, ReportsAreTheOwnersAloneInAFolderOnlyTheOwnerCanOpen) {
    namespace fs = std::filesystem;
    // With a umask of 0 nothing is masked off, so the modes seen below are the ones the save
    // itself chose. The umask belongs to the whole process; the guard puts it back even when an
    // ASSERT leaves the test early.
    const mode_t umaskBefore = ::umask(0);
    struct Restore {
        mode_t mask;
        ~Restore() { ::umask(mask); }
    } restore{umaskBefore};
    const auto mode = [](const fs::path& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        // Drops the file type and keeps the permission bits: 0100600 becomes 0600.
        return st.st_mode & 07777;
    };

    std::string error;
    const auto fresh = SaveBugReport(report, folder / "new" / "reports", when, &error);
    ASSERT_TRUE(fresh) << error;
    EXPECT_EQ(mode(folder / "new" / "reports"), 0700u);
    EXPECT_EQ(mode(fresh->text), 0600u);
    EXPECT_EQ(mode(fresh->picture), 0600u);

    // An existing folder of ours open to others is narrowed; what is in it stays as it was.
    const fs::path open = folder / "open";
    fs::create_directories(open);
    ::chmod(open.c_str(), 0777);
    std::ofstream(open / "notes.txt") << "mine";
    ::chmod((open / "notes.txt").c_str(), 0644);
    const auto saved = SaveBugReport(report, open, when, &error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(mode(open), 0700u);
    EXPECT_EQ(mode(saved->text), 0600u);
    EXPECT_EQ(mode(saved->picture), 0600u);
    // Only the folder and the new files are narrowed; a file that was already there keeps its mode
    // and its content.
    EXPECT_EQ(mode(open / "notes.txt"), 0644u);
    EXPECT_EQ(Read(open / "notes.txt"), "mine");

    // A narrower folder is left as it is.
    const fs::path narrow = folder / "narrow";
    fs::create_directories(narrow);
    ::chmod(narrow.c_str(), 0700);
    ASSERT_TRUE(SaveBugReport(report, narrow, when, &error)) << error;
    EXPECT_EQ(mode(narrow), 0700u);
}

}  // namespace
}  // namespace vw::app
