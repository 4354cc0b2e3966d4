/*
 * Runs LoadSettings and SaveSettings against a real settings file in a temporary directory. The
 * load tests write a text through LoadFrom and look at the Settings that come back, one table row
 * at a time where many values are tried. The save tests compare the file's bytes with the text
 * expected, or load the file again and compare fields. A CConfig names the file in both directions
 * and holds the message of a failed save.
 */
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "temp_dir.h"

namespace vw::settings {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// GoogleTest builds a new fixture for each test, so the file does not exist until a test writes or
// saves it.
class SettingsStoreTest : public ::testing::Test {
  protected:
    // Replaces the whole file, so a loop can call this once per row and no row sees the text of an
    // earlier one. Starting from a new Settings has the same purpose: nothing carries over from
    // the last load.
    Settings LoadFrom(const std::string& text) {
        WriteFile(file, text);
        Settings s;
        LoadSettings(CConfig(file), s);
        return s;
    }

    // Must stay above file, whose initializer calls dir.path(): members are initialized in the
    // order of their declaration.
    TempDir dir;
    fs::path file = dir.path() / "Brennick.ini";
};

TEST_F(SettingsStoreTest, WithoutAFileEverySettingHasItsDefault) {
    Settings s;
    // These fields start away from their defaults, so the checks below show that LoadSettings
    // assigns them even when there is no file, instead of leaving the caller's values in place.
    s.PlaySpeed = 9;
    s.AlwaysHint = false;
    s.MinimizeToTray = true;
    s.SoundFile = "other.wav";
    s.betper = 4;
    s.highestrank = 17;
    LoadSettings(CConfig(file), s);
    EXPECT_EQ(s.PlaySpeed, 3);
    EXPECT_TRUE(s.AlwaysHint);
    EXPECT_FALSE(s.MinimizeToTray);
    EXPECT_TRUE(s.AlwaysOnTop);
    EXPECT_TRUE(s.AlwaysPlayAgain);
    EXPECT_EQ(s.PlayTime, 6);
    EXPECT_FALSE(s.PlaySoundOnStart2);
    EXPECT_EQ(s.SoundFile, "Brennick.wav");
    EXPECT_EQ(s.stockpilerank, 0);
    EXPECT_FALSE(s.stockpile_mode);
    EXPECT_TRUE(s.refillbucket);
    EXPECT_TRUE(s.lowerstakes);
    EXPECT_EQ(s.highestrank, 0);
    EXPECT_TRUE(s.useall);
    EXPECT_EQ(s.lines, 0);
    EXPECT_EQ(s.betper, 0);
    EXPECT_EQ(s.paytable, "250,50,25,9,6,4,3,2,1");
    EXPECT_EQ(s.strategy, kStrategyRuleTable);
    // Loading must not create the file; that is left to a save.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SettingsStoreTest, ReadsEveryKey) {
    // The values differ from the defaults, so a key that is not read shows up. PlayTime is the
    // exception: it stays at 6 because a limit such as 2 would turn AlwaysPlayAgain back on and
    // hide whether its 0 was read.
    const Settings s = LoadFrom(
        "[SPEED]\nPlaySpeed:=7\n"
        "[GENERAL]\nAlwaysHint:=0\nMinimizeToTray:=1\nAlwaysOnTop:=0\n"
        "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=6\n"
        "[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=/usr/share/sounds/bell.wav\n"
        "[GAME]\nstockpilerank=5\nstockpile_mode=1\nrefillbucket=0\nlowerstakes=0\n"
        "highestrank=99\nuseall=0\nlines=3\nbetper=11\npaytable=800,50,25,8,5,4,3,2,1\n"
        "strategy=1\n");
    EXPECT_EQ(s.PlaySpeed, 7);
    EXPECT_FALSE(s.AlwaysHint);
    EXPECT_TRUE(s.MinimizeToTray);
    EXPECT_FALSE(s.AlwaysOnTop);
    EXPECT_FALSE(s.AlwaysPlayAgain);
    EXPECT_EQ(s.PlayTime, 6);
    EXPECT_TRUE(s.PlaySoundOnStart2);
    EXPECT_EQ(s.SoundFile, "/usr/share/sounds/bell.wav");
    EXPECT_EQ(s.stockpilerank, 5);
    EXPECT_TRUE(s.stockpile_mode);
    EXPECT_FALSE(s.refillbucket);
    EXPECT_FALSE(s.lowerstakes);
    EXPECT_EQ(s.highestrank, 99);
    EXPECT_FALSE(s.useall);
    EXPECT_EQ(s.lines, 3);
    EXPECT_EQ(s.betper, 11);
    EXPECT_EQ(s.paytable, "800,50,25,8,5,4,3,2,1");
    EXPECT_EQ(s.strategy, kStrategyBestHold);
}

TEST_F(SettingsStoreTest, FixesValuesOutOfRange) {
    const struct {
        const char* text;
        // Holds a pointer to a data member; calling it with a Settings gives that member's value,
        // so one loop can check different fields.
        std::function<int(const Settings&)> field;
        int expected;
    } cases[] = {
        {"[SPEED]\nPlaySpeed:=0\n", &Settings::PlaySpeed, 3},
        {"[SPEED]\nPlaySpeed:=11\n", &Settings::PlaySpeed, 3},
        {"[SPEED]\nPlaySpeed:=-4\n", &Settings::PlaySpeed, 3},
        {"[SPEED]\nPlaySpeed:=1\n", &Settings::PlaySpeed, 1},
        {"[SPEED]\nPlaySpeed:=10\n", &Settings::PlaySpeed, 10},
        {"[SPEED]\nPlaySpeed:=fast\n", &Settings::PlaySpeed, 3},
        {"[GAME]\nlines=5\n", &Settings::lines, 0},
        {"[GAME]\nlines=-1\n", &Settings::lines, 0},
        {"[GAME]\nlines=4\n", &Settings::lines, 4},
        {"[GAME]\nbetper=12\n", &Settings::betper, 12},
        {"[GAME]\nbetper=13\n", &Settings::betper, 0},
        {"[GAME]\nbetper=-1\n", &Settings::betper, 0},
        {"[GAME]\nstrategy=1\n", &Settings::strategy, 1},
        {"[GAME]\nstrategy=2\n", &Settings::strategy, 0},
        {"[GAME]\nstrategy=-1\n", &Settings::strategy, 0},
        {"[GAME]\nstrategy=best\n", &Settings::strategy, 0},
        // Not range-checked.
        {"[AUTO-PLAY]\nPlayTime:=99\n", &Settings::PlayTime, 99},
        {"[GAME]\nstockpilerank=-7\n", &Settings::stockpilerank, -7},
        {"[GAME]\nhighestrank=12345\n", &Settings::highestrank, 12345},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.field(LoadFrom(c.text)), c.expected) << c.text;
    }
}

TEST_F(SettingsStoreTest, AnUnusablePayTableReadsAsTheDefaultAndAUsableOneInItsPlainForm) {
    // A usable table has nine whole numbers, none negative, separated by commas; blanks around
    // them are dropped. One bad entry discards the whole table, not just that entry. The row with
    // ",," still has nine places, so it fails for the empty one and not for the count. The first
    // three rows expect tables other than the default, which shows that they were really read.
    const struct {
        const char* value;
        const char* expected;
    } cases[] = {
        {"800,50,25,9,6,4,3,2,1", "800,50,25,9,6,4,3,2,1"},
        {" 250, 50 ,25,8,5,4,3,2,1", "250,50,25,8,5,4,3,2,1"},
        {"0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0"},
        {"", "250,50,25,9,6,4,3,2,1"},
        {"250,50,25,9,6,4,3,2", "250,50,25,9,6,4,3,2,1"},            // eight pays
        {"250,50,25,9,6,4,3,2,1,1", "250,50,25,9,6,4,3,2,1"},        // ten pays
        {"250,50,25,9,6,4,3,2,-1", "250,50,25,9,6,4,3,2,1"},         // a negative pay
        {"250,50,25,9,6,4,3,2,1.5", "250,50,25,9,6,4,3,2,1"},        // not a whole number
        {"250;50;25;9;6;4;3;2;1", "250,50,25,9,6,4,3,2,1"},          // other separators
        {"250,50,25,9,6,4,3,,2", "250,50,25,9,6,4,3,2,1"},           // an empty pay
        {"99999999999,50,25,9,6,4,3,2,1", "250,50,25,9,6,4,3,2,1"},  // too large
        {"nine six", "250,50,25,9,6,4,3,2,1"},
    };
    for (const auto& c : cases) {
        const Settings s = LoadFrom(std::string("[GAME]\npaytable=") + c.value + "\n");
        EXPECT_EQ(s.paytable, c.expected) << c.value;
    }
}

TEST_F(SettingsStoreTest, APlayTimeLimitTurnsAlwaysPlayAgainOn) {
    // Each row but the last stores AlwaysPlayAgain as 0, so a true result there comes from
    // PlayTime alone. 3, 0 and -1 switch it on; 6 and 7 leave the stored value as it is.
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=3\n", true},
        {"[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=0\n", true},
        {"[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=-1\n", true},  // list saved unselected
        {"[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=6\n", false},
        {"[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=7\n", false},
        {"[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\n", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadFrom(c.text).AlwaysPlayAgain, c.expected) << c.text;
    }
}

TEST_F(SettingsStoreTest, BooleansAreTrueForAnyNonZeroNumber) {
    // "no" has no digits and reads as 0, so AlwaysHint turns false against its default of true. -1
    // and 2 show that the test is for non-zero, not for exactly 1.
    const Settings s = LoadFrom("[GENERAL]\nAlwaysHint:=no\nMinimizeToTray:=-1\nAlwaysOnTop:=2\n");
    EXPECT_FALSE(s.AlwaysHint);
    EXPECT_TRUE(s.MinimizeToTray);
    EXPECT_TRUE(s.AlwaysOnTop);
}

TEST_F(SettingsStoreTest, TheColonIsPartOfTheKeyName) {
    // Without their colons these keys are different keys, and the GAME keys have none.
    const Settings without = LoadFrom(
        "[SPEED]\nPlaySpeed=7\n[GENERAL]\nAlwaysHint=0\n[AUTO-PLAY]\nPlayTime=2\n"
        "[SOUND]\nPlaySoundOnStart2=1\nSoundFile=x.wav\n[GAME]\nbetper:=5\nlines:=2\n");
    // Each value in the text differs from its default, so a single key accepted with the wrong
    // spelling would break this equality.
    EXPECT_EQ(without, Settings{});

    // Section and key names match in either case; the colon still has to be right.
    const Settings with =
        LoadFrom("[speed]\nplayspeed:=7\n[General]\nALWAYSHINT:=0\n[game]\nBetPer=5\n");
    EXPECT_EQ(with.PlaySpeed, 7);
    EXPECT_FALSE(with.AlwaysHint);
    EXPECT_EQ(with.betper, 5);
}

TEST_F(SettingsStoreTest, AFreshSaveWritesEveryKeyInOrder) {
    CConfig config(file);
    ASSERT_TRUE(SaveSettings(config, Settings{})) << config.LastError();
    // highestrank is missing from this text because SaveSettings does not write it. A new file
    // gets plain \n line ends and one blank line between sections.
    EXPECT_EQ(ReadFile(file),
              "[SPEED]\nPlaySpeed:=3\n\n"
              "[GENERAL]\nAlwaysHint:=1\nMinimizeToTray:=0\nAlwaysOnTop:=1\n\n"
              "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\n\n"
              "[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=Brennick.wav\n\n"
              "[GAME]\nstockpilerank=0\nstockpile_mode=0\nrefillbucket=1\nlowerstakes=1\n"
              "useall=1\nlines=0\nbetper=0\npaytable=250,50,25,9,6,4,3,2,1\nstrategy=0\n");
}

TEST_F(SettingsStoreTest, SaveThenLoadGivesBackWhatWasSaved) {
    // Two fields are bound by other rules. AlwaysPlayAgain has to be true, since PlayTime 2 would
    // switch it on at the next load and the comparison would fail. highestrank keeps its default,
    // since a save does not store it.
    Settings saved;
    saved.PlaySpeed = 1;
    saved.AlwaysHint = false;
    saved.MinimizeToTray = true;
    saved.AlwaysOnTop = false;
    saved.AlwaysPlayAgain = true;
    saved.PlayTime = 2;
    saved.PlaySoundOnStart2 = true;
    saved.SoundFile = "/home/me/My Sounds/bell 1.wav";
    saved.stockpilerank = 6;
    saved.stockpile_mode = true;
    saved.refillbucket = false;
    saved.lowerstakes = false;
    saved.useall = false;
    saved.lines = 4;
    saved.betper = 12;
    saved.paytable = "800,50,25,8,5,4,3,2,1";
    saved.strategy = kStrategyBestHold;
    CConfig config(file);
    ASSERT_TRUE(SaveSettings(config, saved)) << config.LastError();
    Settings loaded;
    LoadSettings(config, loaded);
    EXPECT_EQ(loaded, saved);

    // A list without a selection saves -1, which the next load turns into the default.
    saved.lines = -1;
    // SaveSettings accepts the -1 and does not correct it; the range check happens in
    // LoadSettings.
    saved.betper = -1;
    ASSERT_TRUE(SaveSettings(config, saved));
    LoadSettings(config, loaded);
    EXPECT_EQ(loaded.lines, 0);
    EXPECT_EQ(loaded.betper, 0);
}

TEST_F(SettingsStoreTest, SaveKeepsCommentsUnknownKeysAndHighestRank) {
    // The file uses \r\n throughout and has PlaySpeed both with and without the colon, to show
    // that a save keeps the line ends and tells the two keys apart.
    WriteFile(file,
              "; Velloway settings\r\n"
              "[SPEED]\r\n"
              "PlaySpeed:=7\r\n"
              "PlaySpeed=2\r\n"
              "\r\n"
              "[GAME]\r\n"
              "highestrank=42\r\n"
              "betper=3\r\n"
              "# my own note\r\n"
              "favourite=blue\r\n"
              "\r\n"
              "[PLUGINS]\r\n"
              "theme=dark\r\n");
    // Writes the same bytes back and loads them, so s starts with the file's values, as in a
    // program that loads, changes two settings and saves.
    Settings s = LoadFrom(ReadFile(file));
    s.PlaySpeed = 4;
    s.betper = 9;
    CConfig config(file);
    ASSERT_TRUE(SaveSettings(config, s)) << config.LastError();
    // Known keys change in place, such as betper from 3 to 9. Keys missing from a section that
    // exists are added after its last line, before the blank line that ends it. Missing sections
    // go to the end of the file. Added lines take the file's \r\n, and the line without the colon
    // keeps its 2.
    EXPECT_EQ(ReadFile(file),
              "; Velloway settings\r\n"
              "[SPEED]\r\n"
              "PlaySpeed:=4\r\n"
              "PlaySpeed=2\r\n"
              "\r\n"
              "[GAME]\r\n"
              "highestrank=42\r\n"
              "betper=9\r\n"
              "# my own note\r\n"
              "favourite=blue\r\n"
              "stockpilerank=0\r\n"
              "stockpile_mode=0\r\n"
              "refillbucket=1\r\n"
              "lowerstakes=1\r\n"
              "useall=1\r\n"
              "lines=0\r\n"
              "paytable=250,50,25,9,6,4,3,2,1\r\n"
              "strategy=0\r\n"
              "\r\n"
              "[PLUGINS]\r\n"
              "theme=dark\r\n"
              "\r\n"
              "[GENERAL]\r\n"
              "AlwaysHint:=1\r\n"
              "MinimizeToTray:=0\r\n"
              "AlwaysOnTop:=1\r\n"
              "\r\n"
              "[AUTO-PLAY]\r\n"
              "AlwaysPlayAgain:=1\r\n"
              "PlayTime:=6\r\n"
              "\r\n"
              "[SOUND]\r\n"
              "PlaySoundOnStart2:=0\r\n"
              "SoundFile:=Brennick.wav\r\n");
    Settings again;
    LoadSettings(config, again);
    // The 42 comes from the line the save left untouched.
    EXPECT_EQ(again.highestrank, 42);
    EXPECT_EQ(again.PlaySpeed, 4);
}

TEST_F(SettingsStoreTest, AFailedSaveIsReportedAndWritesNothing) {
    WriteFile(dir.path() / "plain-file", "");
    // A plain file stands where the folder would have to be, so the settings file cannot be
    // created there.
    CConfig config(dir.path() / "plain-file" / "Brennick.ini");
    EXPECT_FALSE(SaveSettings(config, Settings{}));
    EXPECT_FALSE(config.LastError().empty());

    // A sound file name that would break the file's lines is refused as a whole.
    WriteFile(file, "[SPEED]\nPlaySpeed:=5\n");
    CConfig good(file);
    Settings s;
    // Written as it is, this value would add a line of its own with a [GAME] section and set
    // betper to 12.
    s.SoundFile = "ding.wav\n[GAME]\nbetper=12";
    EXPECT_FALSE(SaveSettings(good, s));
    // s holds the default PlaySpeed of 3, so the 5 still in the file shows that the valid settings
    // were not saved either.
    EXPECT_EQ(ReadFile(file), "[SPEED]\nPlaySpeed:=5\n");
}

}  // namespace
}  // namespace vw::settings
