#include "settings/config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "settings/profile_file.h"
#include "temp_dir.h"

namespace vw::settings {
namespace {

namespace fs = std::filesystem;
using testing::Listing;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Whether this process may write files whatever their permission bits say (root).
bool WritesIgnorePermissions(const fs::path& readOnlyFile) {
    return std::fstream(readOnlyFile, std::ios::in | std::ios::out | std::ios::binary).is_open();
}

class ConfigTest : public ::testing::Test {
  protected:
    TempDir dir;
    fs::path file = dir.path() / "Brennick.ini";
};

TEST_F(ConfigTest, MissingFileGivesTheDefaults) {
    const CConfig config(file);
    EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 3), 3);
    EXPECT_EQ(config.GetString("SOUND", "SoundFile:", "Brennick.wav"), "Brennick.wav");
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(ConfigTest, FolderIsTheSettingsFilesFullFolder) {
    EXPECT_EQ(CConfig(file).Folder(), dir.path());
    EXPECT_EQ(CConfig("Brennick.ini").Folder(), fs::current_path());
}

TEST_F(ConfigTest, ReadsIntegersAndStrings) {
    WriteFile(file, "[GAME]\nbetper=12abc\nlines=\nname= some text \n");
    const CConfig config(file);
    EXPECT_EQ(config.GetInt("GAME", "betper", 0), 12);
    EXPECT_EQ(config.GetInt("GAME", "lines", 7), 0);  // present but empty: no digits
    EXPECT_EQ(config.GetInt("GAME", "missing", 7), 7);
    EXPECT_EQ(config.GetString("GAME", "name", "x"), "some text");
    EXPECT_EQ(config.GetString("GAME", "lines", "x"), "");
}

TEST_F(ConfigTest, LongStringsAreCut) {
    WriteFile(file, "[SOUND]\nSoundFile:=" + std::string(40000, 'a') + "\n");
    EXPECT_EQ(CConfig(file).GetString("SOUND", "SoundFile:", "").size(), CConfig::kMaxStringLength);
}

TEST_F(ConfigTest, WritesCreateTheFileAndItsDirectoryAndLeaveNoTemporaryFiles) {
    const fs::path nested = dir.path() / "config" / "velloway" / "Brennick.ini";
    CConfig config(nested);
    ASSERT_TRUE(config.WriteInt("SPEED", "PlaySpeed:", 5)) << config.LastError();
    ASSERT_TRUE(config.WriteString("SOUND", "SoundFile:", "ding.wav")) << config.LastError();
    ASSERT_TRUE(config.WriteInt("SPEED", "PlaySpeed:", -1)) << config.LastError();
    EXPECT_EQ(ReadFile(nested), "[SPEED]\nPlaySpeed:=-1\n\n[SOUND]\nSoundFile:=ding.wav\n");
    EXPECT_EQ(Listing(nested.parent_path()), std::set<std::string>{"Brennick.ini"});
}

TEST_F(ConfigTest, WriteBelowARegularFileFailsAndChangesNothing) {
    WriteFile(dir.path() / "not-a-dir", "x");
    CConfig config(dir.path() / "not-a-dir" / "Brennick.ini");
    EXPECT_FALSE(config.WriteInt("SPEED", "PlaySpeed:", 5));
    EXPECT_FALSE(config.LastError().empty());
    EXPECT_EQ(ReadFile(dir.path() / "not-a-dir"), "x");
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"not-a-dir"});
}

TEST_F(ConfigTest, WriteToAReadOnlyFileFailsAndChangesNothing) {
    const std::string original = "; mine\n[SPEED]\nPlaySpeed:=4\n";
    WriteFile(file, original);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (WritesIgnorePermissions(file))
        GTEST_SKIP() << "running with rights that ignore read-only";
    CConfig config(file);
    EXPECT_FALSE(config.WriteInt("SPEED", "PlaySpeed:", 9));
    EXPECT_FALSE(config.LastError().empty());
    EXPECT_EQ(ReadFile(file), original);
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"Brennick.ini"});
}

TEST_F(ConfigTest, WriteInAReadOnlyDirectoryFailsAndChangesNothing) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no read-only folders";
#endif
    const fs::path sub = dir.path() / "ro";
    fs::create_directory(sub);
    WriteFile(sub / "probe", "");
    fs::permissions(sub / "probe", fs::perms::owner_read);
    fs::permissions(sub, fs::perms::owner_read | fs::perms::owner_exec);
    if (WritesIgnorePermissions(sub / "probe"))
        GTEST_SKIP() << "running with rights that ignore read-only";
    CConfig config(sub / "Brennick.ini");
    EXPECT_FALSE(config.WriteInt("SPEED", "PlaySpeed:", 9));
    EXPECT_FALSE(config.LastError().empty());
    EXPECT_EQ(Listing(sub), std::set<std::string>{"probe"});
}

TEST_F(ConfigTest, AFileTooLargeIsNeitherLoadedNorOverwritten) {
    std::string huge = "[SPEED]\nPlaySpeed:=7\n";
    huge.resize(kMaxProfileFileSize + 1, ';');
    WriteFile(file, huge);
    CConfig config(file);
    EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 3), 3);
    EXPECT_FALSE(config.WriteInt("SPEED", "PlaySpeed:", 5));
    EXPECT_EQ(fs::file_size(file), huge.size());

    huge.resize(kMaxProfileFileSize);  // at the limit it is still read
    WriteFile(file, huge);
    EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 3), 7);
}

TEST_F(ConfigTest, ADirectoryInPlaceOfTheFileIsAFailure) {
    fs::create_directory(file);
    CConfig config(file);
    EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 3), 3);
    EXPECT_FALSE(config.WriteInt("SPEED", "PlaySpeed:", 5));
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(ConfigTest, WritingThroughASymbolicLinkKeepsTheLink) {
    const fs::path real = dir.path() / "real.ini";
    WriteFile(real, "[SPEED]\nPlaySpeed:=4\n");
    std::error_code ec;
    fs::create_symlink(real, file, ec);
#ifdef _WIN32
    if (ec)
        GTEST_SKIP() << "no right to make a symbolic link: " << ec.message();
#endif
    ASSERT_FALSE(ec) << ec.message();
    CConfig config(file);
    ASSERT_TRUE(config.WriteInt("SPEED", "PlaySpeed:", 8)) << config.LastError();
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadFile(real), "[SPEED]\nPlaySpeed:=8\n");
}

TEST_F(ConfigTest, AFailedEditWritesNothing) {
    WriteFile(file, "[GAME]\nbetper=1\n");
    CConfig config(file);
    EXPECT_FALSE(config.Update([](ProfileDocument& doc) {
        return doc.Set("GAME", "betper", "2") && doc.Set("GAME", "lines", "bad\nvalue");
    }));
    EXPECT_FALSE(config.LastError().empty());
    EXPECT_EQ(ReadFile(file), "[GAME]\nbetper=1\n");
}

}  // namespace
}  // namespace vw::settings
