// What the options dialog shows, how its controls depend on each other, and what OK, Default
// and Cancel do to the settings in memory and in the file.
#include "app/options/program_options.h"

#include "settings/settings_store.h"
#include "tests/options/options_fixture.h"

namespace vw::settings::options::testing {
namespace {

using settings::testing::WriteFile;

// Settings unlike the defaults in every value, hidden ones included.
Settings Unusual() {
    Settings s;
    s.PlaySpeed = 7;
    s.AlwaysHint = false;
    s.MinimizeToTray = true;
    s.AlwaysOnTop = false;
    s.AlwaysPlayAgain = true;
    // PlayTime is a position in the dialog's list, not a number of hours: 2 selects "4 hour".
    s.PlayTime = 2;
    s.PlaySoundOnStart2 = true;
    s.SoundFile = "/home/ann/Sounds/bell ü.wav";
    s.stockpilerank = 5;
    s.stockpile_mode = true;
    s.refillbucket = false;
    s.lowerstakes = false;
    s.useall = false;
    s.lines = 3;
    // betper is also a list position: 11 is the entry "150", 4 is "25" and 12 is "Random".
    s.betper = 11;
    s.paytable = "800,50,25,8,5,4,3,2,1";
    s.strategy = kStrategyBestHold;
    return s;
}

TEST_F(OptionsDialogTest, ShowsTheSettingsInMemory) {
    settings = Unusual();
    Open();
    EXPECT_FALSE(Box(kIdAlwaysHint)->GetValue());
    EXPECT_TRUE(Box(kIdMinimizeToTray)->GetValue());
    EXPECT_FALSE(Box(kIdAlwaysOnTop)->GetValue());
    EXPECT_TRUE(Box(kIdAlwaysPlayAgain)->GetValue());
    EXPECT_EQ(PlayTime()->GetStringSelection(), "4 hour");
    // The list can be used only because AlwaysPlayAgain is true here; with that box cleared it is
    // greyed.
    EXPECT_TRUE(PlayTime()->IsEnabled());
    EXPECT_TRUE(Box(kIdSoundOnStart)->GetValue());
    EXPECT_EQ(SoundText(), wxString::FromUTF8("/home/ann/Sounds/bell ü.wav"));
    EXPECT_EQ(Slider()->GetValue(), 7);
    // The label is compared character by character, so the spaces on both sides of the number are
    // part of what is expected.
    EXPECT_EQ(SpeedLabel(), "Play Speed        7  ");
    EXPECT_EQ(Combo(kIdBet)->GetValue(), "150");
    EXPECT_EQ(Get<wxChoice>(kIdStrategy)->GetStringSelection(), "Best hold");
    EXPECT_EQ(PayTableText(), "800,50,25,8,5,4,3,2,1");
    EXPECT_FALSE(Box(kIdRefillBucket)->GetValue());
    EXPECT_FALSE(Box(kIdLowerStakes)->GetValue());
    // The hidden controls carry their values too.
    EXPECT_EQ(Combo(kIdLines)->GetSelection(), 3);
    EXPECT_EQ(Combo(kIdStockpileRank)->GetSelection(), 5);
    EXPECT_TRUE(Box(kIdStockpileMode)->GetValue());
    // One bool drives two radio buttons: useall false clears the first and selects the second, so
    // both are checked.
    EXPECT_FALSE(Get<wxRadioButton>(kIdHaloUseAll)->GetValue());
    EXPECT_TRUE(Get<wxRadioButton>(kIdHaloThirdOnly)->GetValue());
    // Showing changes nothing.
    EXPECT_EQ(settings, Unusual());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(OptionsDialogTest, ValuesTheListsCannotShowLeaveThemEmptyAndSaveAsMinusOne) {
    // One step past 10, the highest position the slider test uses. Speed is the only one of these
    // five values that is put right on opening; the others just match no entry.
    settings.PlaySpeed = 11;
    settings.PlayTime = 9;
    settings.betper = 13;
    // With -2 rather than -1, the -1 found in the file later must come from the empty control and
    // cannot be the old value passed through.
    settings.lines = -2;
    settings.stockpilerank = 7;
    Open();
    // An out-of-range speed is corrected in memory as the dialog opens.
    EXPECT_EQ(settings.PlaySpeed, 3);
    EXPECT_EQ(Slider()->GetValue(), 3);
    EXPECT_EQ(PlayTime()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(Combo(kIdBet)->GetValue(), "");
    // ShownSettings() reads the controls, and a list without a selection gives wxNOT_FOUND, which
    // is -1.
    EXPECT_EQ(Dialog().ShownSettings().betper, -1);

    Press(kIdOk);
    Settings stored;
    LoadSettings(config, stored);
    // These read the raw keys. The fallback 0 differs from the expected -1, so a key that was
    // never written fails the check.
    EXPECT_EQ(config.GetInt("AUTO-PLAY", "PlayTime:", 0), -1);
    EXPECT_EQ(config.GetInt("GAME", "betper", 0), -1);
    EXPECT_EQ(config.GetInt("GAME", "lines", 0), -1);
    EXPECT_EQ(config.GetInt("GAME", "stockpilerank", 0), -1);
    // The file keeps -1, but LoadSettings turns it into 0 for these two, so the raw and the loaded
    // value differ.
    EXPECT_EQ(stored.betper, 0);
    EXPECT_EQ(stored.lines, 0);
}

TEST_F(OptionsDialogTest, UncheckingAlwaysPlayAgainMeansNeverStop) {
    settings.PlayTime = 2;  // "4 hour"
    Open();
    // Clearing the box replaces the chosen "4 hour" in the list itself, so the earlier choice is
    // lost and ticking the box again cannot bring it back.
    Click(kIdAlwaysPlayAgain, false);
    EXPECT_FALSE(PlayTime()->IsEnabled());
    EXPECT_EQ(PlayTime()->GetStringSelection(), "Never Stop");

    // Checking it again offers the list, still at "Never Stop".
    Click(kIdAlwaysPlayAgain, true);
    EXPECT_TRUE(PlayTime()->IsEnabled());
    EXPECT_EQ(PlayTime()->GetSelection(), kPlayTimeNeverStop);

    Click(kIdAlwaysPlayAgain, false);
    Press(kIdOk);
    // 6 is the position of "Never Stop". It is saved together with the cleared box, so the two
    // keys agree.
    EXPECT_EQ(config.GetInt("AUTO-PLAY", "PlayTime:", 0), 6);
    EXPECT_EQ(config.GetInt("AUTO-PLAY", "AlwaysPlayAgain:", 1), 0);
}

TEST_F(OptionsDialogTest, ChoosingAPlayTimeKeepsAlwaysPlayAgain) {
    Open();
    // The dependence runs one way: the box changes the list, but picking an entry leaves the box
    // ticked, as it is by default.
    ChoosePlayTime(3);
    EXPECT_TRUE(Box(kIdAlwaysPlayAgain)->GetValue());
    EXPECT_TRUE(PlayTime()->IsEnabled());
    Press(kIdOk);
    EXPECT_EQ(config.GetInt("AUTO-PLAY", "PlayTime:", 0), 3);
    EXPECT_EQ(config.GetInt("AUTO-PLAY", "AlwaysPlayAgain:", 0), 1);
}

TEST_F(OptionsDialogTest, SoundControlsFollowTheStartupSoundBox) {
    // The controls are looked up at each call, so the lambda also works on the dialog made by the
    // second Open() below.
    const auto soundControlsEnabled = [this] {
        return std::vector<bool>{Get<wxTextCtrl>(kIdSoundFile)->IsEnabled(),
                                 Get<wxButton>(kIdTestSound)->IsEnabled(),
                                 Get<wxButton>(kIdBrowseSound)->IsEnabled()};
    };
    Open();  // the default: no start-up sound
    // Parentheses make three copies of false; braces would be read as a list of elements.
    EXPECT_EQ(soundControlsEnabled(), std::vector<bool>(3, false));
    Click(kIdSoundOnStart, true);
    EXPECT_EQ(soundControlsEnabled(), std::vector<bool>(3, true));
    Click(kIdSoundOnStart, false);
    EXPECT_EQ(soundControlsEnabled(), std::vector<bool>(3, false));

    // Here the state comes from the settings as the dialog opens, without a click to trigger it.
    settings.PlaySoundOnStart2 = true;
    Open();
    EXPECT_EQ(soundControlsEnabled(), std::vector<bool>(3, true));
}

TEST_F(OptionsDialogTest, SliderEndsShowInTheLabelAndAreSaved) {
    struct Case {
        int position;
        wxEventType type;
        const char* label;
    };
    // Each position comes with a different scroll event, since the label has to follow the slider
    // however it is moved.
    for (const Case& c : {Case{1, wxEVT_SCROLL_TOP, "Play Speed        1  "},
                          Case{10, wxEVT_SCROLL_THUMBTRACK, "Play Speed        10  "},
                          Case{4, wxEVT_SCROLL_LINEDOWN, "Play Speed        4  "}}) {
        SCOPED_TRACE(c.position);
        Open();
        DragSlider(c.position, c.type);
        EXPECT_EQ(SpeedLabel(), c.label);
        Press(kIdOk);
        EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 0), c.position);
    }
}

TEST_F(OptionsDialogTest, DefaultShowsTheDefaultsAndCancelThenChangesNothing) {
    settings = Unusual();
    // The comment line, the CRLF endings and the missing blank lines are unlike what a save
    // writes, so even a rewrite with the same values would show in the comparison at the end.
    const std::string before = "; my settings\r\n[SPEED]\r\nPlaySpeed:=7\r\n[GAME]\r\nlines=3\r\n";
    WriteFile(File(), before);
    Open();
    Press(kIdDefault);
    const Settings shown = Dialog().ShownSettings();
    Settings expected;  // the defaults, with what the dialog takes from memory
    // Copying these two from what is shown takes them out of the comparison; the halo choice is
    // checked by its radio button instead.
    expected.highestrank = shown.highestrank;
    expected.useall = shown.useall;
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(SpeedLabel(), "Play Speed        3  ");
    EXPECT_TRUE(Get<wxRadioButton>(kIdHaloUseAll)->GetValue());
    // Unusual() had the start-up sound on and the default is off, so Default must also update the
    // dependent controls, though no box was clicked.
    EXPECT_TRUE(PlayTime()->IsEnabled());
    EXPECT_FALSE(Get<wxTextCtrl>(kIdSoundFile)->IsEnabled());

    Press(kIdCancel);
    EXPECT_FALSE(Dialog().IsShown());
    EXPECT_EQ(Dialog().GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(settings, Unusual());
    EXPECT_EQ(FileText(), before);
    EXPECT_FALSE(model.settingsChanged);
}

TEST_F(OptionsDialogTest, OkWritesWhatIsShownAndTheStoreReadsItBack) {
    settings = Unusual();
    Open();
    Click(kIdAlwaysHint, true);
    Press(kIdOk);
    EXPECT_EQ(Dialog().GetReturnCode(), wxID_OK);
    EXPECT_TRUE(model.settingsChanged);

    // stored starts with the defaults, and Unusual() differs from them, so a key that was not
    // written or not read back would break the equality.
    Settings stored;
    LoadSettings(config, stored);
    Settings expected = Unusual();
    expected.AlwaysHint = true;
    EXPECT_EQ(stored, expected);
    // The keys go to the file in the save order.
    EXPECT_EQ(FileText(),
              "[SPEED]\nPlaySpeed:=7\n\n"
              "[GENERAL]\nAlwaysHint:=1\nMinimizeToTray:=1\nAlwaysOnTop:=0\n\n"
              "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=2\n\n"
              "[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=/home/ann/Sounds/bell ü.wav\n\n"
              "[GAME]\nstockpilerank=5\nstockpile_mode=1\nrefillbucket=0\nlowerstakes=0\n"
              "useall=0\nlines=3\nbetper=11\npaytable=800,50,25,8,5,4,3,2,1\nstrategy=1\n");
}

TEST_F(OptionsDialogTest, TheStrategyAndAPayTableAsTypedAreSavedInTheirPlainForm) {
    Open();
    EXPECT_EQ(Get<wxChoice>(kIdStrategy)->GetStringSelection(), "Rule table");
    EXPECT_EQ(PayTableText(), "250,50,25,9,6,4,3,2,1");
    ChooseStrategy(kStrategyBestHold);
    // ChangeValue sends no text event, so the dialog has to read the field when OK is pressed. The
    // spaces around the numbers are dropped on saving.
    Get<wxTextCtrl>(kIdPayTable)->ChangeValue(" 800, 50 ,25,8,5,4,3,2,1 ");
    Press(kIdOk);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Dialog().GetReturnCode(), wxID_OK);
    EXPECT_EQ(config.GetString("GAME", "paytable", ""), "800,50,25,8,5,4,3,2,1");
    EXPECT_EQ(config.GetInt("GAME", "strategy", 0), kStrategyBestHold);
    EXPECT_TRUE(model.settingsChanged);
}

TEST_F(OptionsDialogTest, APayTableThatIsNotNineWholePaysIsRefusedAndNothingIsSaved) {
    const std::string before = "[GAME]\npaytable=800,50,25,9,6,4,3,2,1\n";
    // In turn: nothing, eight numbers, ten numbers, a negative one, no commas, a trailing letter
    // and a fraction.
    for (const char* typed :
         {"", "250,50,25,9,6,4,3,2", "250,50,25,9,6,4,3,2,1,1", "250,50,25,9,6,4,3,2,-1",
          "250 50 25 9 6 4 3 2 1", "250,50,25,9,6,4,3,2,1x", "250,50,25,9,6,4.5,3,2,1"}) {
        SCOPED_TRACE(typed);
        // Each round ends with a successful save, so the file, the errors, the settings and the
        // flag are all set back before the next.
        WriteFile(File(), before);
        errors.clear();
        settings = Settings{};
        model.settingsChanged = false;
        Open();
        // A second, valid change: the unchanged file then shows that a bad pay table holds back
        // every key, not just its own.
        ChooseStrategy(kStrategyBestHold);
        Get<wxTextCtrl>(kIdPayTable)->ChangeValue(typed);
        Press(kIdOk);
        // ASSERT rather than EXPECT, because the next lines read errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("The pay table must be nine whole numbers"), std::string::npos);
        EXPECT_NE(errors[0].find("Nothing was saved"), std::string::npos);
        EXPECT_TRUE(Dialog().IsShown());
        EXPECT_EQ(FileText(), before);
        EXPECT_EQ(settings, Settings{});
        EXPECT_FALSE(model.settingsChanged);

        // Mended, the same dialog saves.
        Get<wxTextCtrl>(kIdPayTable)->ChangeValue("250,50,25,8,5,4,3,2,1");
        Press(kIdOk);
        // Still one, the message from the refused attempt; the second OK added none.
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_FALSE(Dialog().IsShown());
        EXPECT_EQ(config.GetString("GAME", "paytable", ""), "250,50,25,8,5,4,3,2,1");
        EXPECT_EQ(config.GetInt("GAME", "strategy", 0), kStrategyBestHold);
    }
}

TEST_F(OptionsDialogTest, OkTakesTheHaloChoiceIntoMemory) {
    Open();
    // Setting the button from code sends no event, so the choice is picked up by OK itself.
    Get<wxRadioButton>(kIdHaloThirdOnly)->SetValue(true);
    Press(kIdOk);
    EXPECT_FALSE(settings.useall);
    EXPECT_EQ(config.GetInt("GAME", "useall", 1), 0);
}

TEST_F(OptionsDialogTest, BrowsedPathIsSavedAsItIs) {
    for (const char* path : {"C:\\Media\\bell.wav", "/home/ann/My Sounds/glocke ü.wav"}) {
        SCOPED_TRACE(path);
        // Browse is enabled only while the start-up sound is on.
        settings.PlaySoundOnStart2 = true;
        Open();
        chosenFile = std::nullopt;  // the user cancels the file dialog
        Press(kIdBrowseSound);
        // This holds in the second round too: OK wrote the first path to the file but left
        // SoundFile in memory alone.
        EXPECT_EQ(SoundText(), "Brennick.wav");
        chosenFile = wxString::FromUTF8(path);
        Press(kIdBrowseSound);
        EXPECT_EQ(SoundText(), wxString::FromUTF8(path));
        Press(kIdOk);
        EXPECT_EQ(config.GetString("SOUND", "SoundFile:", ""), path);
    }
}

TEST_F(OptionsDialogTest, SoundFileThatIsNotUtf8IsKeptByteForByte) {
    // In UTF-8 the byte e9 must be followed by two continuation bytes, but here a dot follows, so
    // the name is shown as Latin-1. Saving the shown "é" as UTF-8 would write c3 a9 and name
    // another file; the original byte has to survive.
    settings.SoundFile = "/srv/sounds/caf\xe9.wav";  // Latin-1
    Open();
    EXPECT_EQ(SoundText(), wxString::FromUTF8("/srv/sounds/café.wav"));
    Press(kIdOk);
    EXPECT_EQ(config.GetString("SOUND", "SoundFile:", ""), "/srv/sounds/caf\xe9.wav");
}

TEST_F(OptionsDialogTest, TypedBetThatIsNoEntryWritesMinusOne) {
    struct Case {
        const char* typed;
        int written;
        int readBack;
    };
    settings.betper = 4;
    // Text must match an entry exactly, case included: "random" gives -1 where "Random" gives 12.
    // Loading turns -1 into 0. The last case writes 4 over the 12 of the round before, so it
    // cannot pass on an old value.
    for (const Case& c : {Case{"33", -1, 0}, Case{"", -1, 0}, Case{"random", -1, 0},
                          Case{"Random", 12, 12}, Case{"25", 4, 4}}) {
        SCOPED_TRACE(c.typed);
        Open();
        Type(kIdBet, c.typed);
        Press(kIdOk);
        EXPECT_EQ(config.GetInt("GAME", "betper", 99), c.written);
        Settings stored;
        LoadSettings(config, stored);
        EXPECT_EQ(stored.betper, c.readBack);
    }
}

TEST_F(OptionsDialogTest, TestButtonPlaysTheShownFile) {
    settings.PlaySoundOnStart2 = true;
    Open();
    Press(kIdTestSound);
    Get<wxTextCtrl>(kIdSoundFile)->ChangeValue("sounds/ding.wav");
    Press(kIdTestSound);
    // An empty name plays nothing: three presses, but only two files in the list below.
    Get<wxTextCtrl>(kIdSoundFile)->ChangeValue("");
    Press(kIdTestSound);
    // Neither file is anywhere: a name without a full path is looked for beside the settings.
    EXPECT_EQ(player.played,
              (std::vector<std::string>{(config.Folder() / "Brennick.wav").string(),
                                        (config.Folder() / "sounds/ding.wav").string()}));
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(OptionsDialogTest, FailedSaveIsReportedAndTheDialogStaysOpen) {
    // A directory where the settings file should be: it can be neither read nor replaced.
    std::filesystem::create_directory(File());
    Open();
    // A change that OK would take into memory, so that the check of useall below can tell whether
    // a failed save still did so.
    Get<wxRadioButton>(kIdHaloThirdOnly)->SetValue(true);
    Press(kIdOk);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("could not be saved"), std::string::npos);
    EXPECT_TRUE(Dialog().IsShown());
    EXPECT_FALSE(model.settingsChanged);
    EXPECT_TRUE(settings.useall);

    // The user gives up: still nothing changed.
    Press(kIdCancel);
    EXPECT_EQ(settings, Settings());
}

}  // namespace
}  // namespace vw::settings::options::testing
