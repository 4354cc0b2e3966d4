// The settings file on disk: which paths can serve as the settings file, and the temporary files
// a replacement leaves behind when it is killed. On Windows (under Wine) there is no FIFO or
// device to refuse, names differing in case are one name, and links are tried only where the
// system lets one be made.
#include "settings/profile_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/file_handle.h"
#include "settings/temp_file.h"
#include "temp_dir.h"

namespace vw::settings {
namespace {

namespace fs = std::filesystem;
using testing::Listing;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Makes a symbolic link; false where the system does not let this user make one (Windows).
bool MakeLink(const fs::path& to, const fs::path& link) {
    std::error_code ec;
    if (fs::is_directory(to))
        fs::create_directory_symlink(to, link, ec);
    else
        fs::create_symlink(to, link, ec);
#ifndef _WIN32
    EXPECT_FALSE(ec) << ec.message();
#endif
    return !ec;
}

TEST(ProfileFileProblemTest, SaysWhyAPathCannotBeTheSettingsFile) {
    TempDir dir;
    const fs::path& d = dir.path();
    std::set<std::string> made = {"folder", "good.ini", "huge.ini", "locked.ini", "plain"};
    WriteFile(d / "good.ini", "[SPEED]\nPlaySpeed:=4\n");
    fs::create_directory(d / "folder");
    std::string huge(kMaxProfileFileSize + 1, ';');
    WriteFile(d / "huge.ini", huge);
    WriteFile(d / "locked.ini", "[SPEED]\n");
    fs::permissions(d / "locked.ini", fs::perms::none);
    WriteFile(d / "plain", "x");
    // Root reads anything, and Windows has no bits that forbid reading.
    const bool lockedReadable = std::ifstream(d / "locked.ini").is_open();

    struct Case {
        fs::path path;
        const char* problem;  // a part of the answer; empty: usable
    };
    std::vector<Case> cases = {
        {d / "good.ini", ""},
        {d / "new.ini", ""},  // created by the first save
        {"relative-new.ini", ""},
        {d / "folder", "it is a folder, not a file"},
        {d / "huge.ini", "it is larger than 1048576 bytes"},
        {d / "locked.ini", lockedReadable ? "" : "it cannot be opened: Permission denied"},
        {d / "missing" / "new.ini", "the folder"},
        {d / "plain" / "new.ini", "is not a folder"},
    };
    if (MakeLink(d / "folder", d / "link-to-folder")) {
        cases.push_back({d / "link-to-folder", "it is a folder, not a file"});
        made.insert("link-to-folder");
    }
#ifndef _WIN32
    ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
    made.insert("fifo");
    cases.push_back({d / "fifo", "it is not a regular file"});
    cases.push_back({"/dev/zero", "it is not a regular file"});
#endif
    for (const Case& c : cases) {
        const std::string problem = ProfileFileProblem(c.path);
        if (std::string(c.problem).empty()) {
            EXPECT_EQ(problem, "") << c.path;
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.path << ": " << problem;
        }
    }
    EXPECT_EQ(ProfileFileProblem(d / "missing" / "new.ini"),
              "the folder " + (d / "missing").string() + " does not exist");
    EXPECT_EQ(Listing(d), made);
}

TEST(TempFileNameTest, OnlyTheExactPatternForTheTargetIsOurs) {
    const struct {
        const char* name;
        bool ours;
    } cases[] = {
        {".Brennick.ini.0123456789abcdef.tmp", true},
        {".Brennick.ini.ffffffffffffffff.tmp", true},
        {".Brennick.ini.0123456789ABCDEF.tmp", false},
        {".Brennick.ini.0123456789abcde.tmp", false},
        {".Brennick.ini.0123456789abcdef0.tmp", false},
        {".Brennick.ini.0123456789abcdeg.tmp", false},
        {".Brennick.ini.0123456789abcdef.tmp~", false},
        {".Brennick.ini.0123456789abcdef.TMP", false},
        {"Brennick.ini.0123456789abcdef.tmp", false},
        {".Brennick.ini-0123456789abcdef.tmp", false},
        {".Other.ini.0123456789abcdef.tmp", false},
        {".brennick.ini.0123456789abcdef.tmp", false},
        {".Brennick.ini.tmp", false},
        {"Brennick.ini", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsTempFileName(c.name, "Brennick.ini"), c.ours) << c.name;
}

class ReplaceFileTest : public ::testing::Test {
  protected:
    bool Replace(std::string_view text) {
        std::string error;
        const bool ok = ReplaceFileContents(file, text, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }

    TempDir dir;
    fs::path file = dir.path() / "Brennick.ini";
};

TEST_F(ReplaceFileTest, ASaveRemovesTemporaryFilesOfKilledSavesAndNothingElse) {
    const fs::path& d = dir.path();
    WriteFile(file, "[SPEED]\nPlaySpeed:=4\n");
    // What killed saves leave behind.
    WriteFile(d / ".Brennick.ini.0123456789abcdef.tmp", "[SPEED]\nPlaySp");
    WriteFile(d / ".Brennick.ini.fedcba9876543210.tmp", "");
    // Near misses, a folder and a link of our pattern, and the file such a link points to.
    std::set<std::string> unrelated = {".Brennick.ini.tmp", ".Other.ini.0123456789abcdef.tmp",
                                       "Brennick.ini.0123456789abcdef.tmp", "Brennick.ini.bak",
                                       "notes.txt"};
#ifndef _WIN32  // the same name as the first of the killed saves' on Windows
    unrelated.insert(".Brennick.ini.0123456789ABCDEF.tmp");
#endif
    for (const std::string& name : unrelated)
        WriteFile(d / name, "keep " + name);
    fs::create_directory(d / ".Brennick.ini.1111111111111111.tmp");
    WriteFile(d / ".Brennick.ini.1111111111111111.tmp" / "inside", "keep");
    WriteFile(d / "elsewhere", "keep elsewhere");
    const bool linked = MakeLink(d / "elsewhere", d / ".Brennick.ini.2222222222222222.tmp");

    ASSERT_TRUE(Replace("[SPEED]\nPlaySpeed:=5\n"));

    std::set<std::string> expected = unrelated;
    expected.insert({"Brennick.ini", ".Brennick.ini.1111111111111111.tmp", "elsewhere"});
    if (linked)
        expected.insert(".Brennick.ini.2222222222222222.tmp");
    EXPECT_EQ(Listing(d), expected);
    for (const std::string& name : unrelated)
        EXPECT_EQ(ReadFile(d / name), "keep " + name);
    EXPECT_EQ(ReadFile(d / ".Brennick.ini.1111111111111111.tmp" / "inside"), "keep");
    EXPECT_EQ(ReadFile(d / "elsewhere"), "keep elsewhere");
    if (linked) {
        EXPECT_TRUE(fs::is_symlink(d / ".Brennick.ini.2222222222222222.tmp"));
    }
    EXPECT_EQ(ReadFile(file), "[SPEED]\nPlaySpeed:=5\n");
}

// Names are UTF-8 in the program and must reach the system unchanged (wide on Windows), the
// temporary file's name among them.
TEST(ReplaceFileContentsTest, ANameOutsideAsciiIsReplacedUnderItsOwnName) {
    TempDir dir;
    const fs::path file = dir.path() / fs::path(u8"Einstellungen-\u00e4\u20ac") / "Brennick.ini";
    std::string error;
    ASSERT_TRUE(ReplaceFileContents(file, "[GAME]\nlines=1\n", error)) << error;
    ASSERT_TRUE(ReplaceFileContents(file, "[GAME]\nlines=2\n", error)) << error;
    EXPECT_EQ(ReadFile(file), "[GAME]\nlines=2\n");
    EXPECT_EQ(Listing(file.parent_path()), std::set<std::string>{"Brennick.ini"});
}

TEST_F(ReplaceFileTest, ATemporaryFileOfASaveStillRunningIsLeftAlone) {
    // Another process's save in progress holds its temporary file locked.
    const fs::path busy = dir.path() / ".Brennick.ini.abcdefabcdefabcd.tmp";
    WriteFile(busy, "half");
    platform::FileHandle other;
    std::string error;
    ASSERT_TRUE(
        other.Open(busy, platform::FileAccess::kWrite, platform::FileLinks::kRefuse, &error))
        << error;
    ASSERT_TRUE(other.Lock(false, &error)) << error;

    ASSERT_TRUE(Replace("[GAME]\nlines=1\n"));
    EXPECT_EQ(Listing(dir.path()),
              (std::set<std::string>{"Brennick.ini", busy.filename().string()}));

    other.Close(nullptr);  // the other save has died: the next save clears its file up
    ASSERT_TRUE(Replace("[GAME]\nlines=2\n"));
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"Brennick.ini"});
    EXPECT_EQ(ReadFile(file), "[GAME]\nlines=2\n");
}

#ifndef _WIN32  // Windows keeps no permission bits but read-only
TEST_F(ReplaceFileTest, TheReplacementKeepsTheOldFilesPermissions) {
    WriteFile(file, "[GAME]\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(Replace("[GAME]\nlines=3\n"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"Brennick.ini"});
}
#endif

}  // namespace
}  // namespace vw::settings
