/*
 * Checks which path the startup sound hands to its player, with a player that records paths
 * instead of making a sound. Each table row gives the switch, the file name and the two folders,
 * and expects one path or none. The return value must agree with the recorded list.
 */
#include "app/startup_sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vw::app {
namespace {

class RecordingPlayer : public sound::SoundPlayer {
  public:
    void Play(const std::filesystem::path& file) override { played.push_back(file.string()); }
    void Stop() override {}
    std::vector<std::string> played;
};

TEST(StartupSound, PlaysTheResolvedFileOnlyWhenAskedFor) {
    struct Case {
        bool on;
        std::string soundFile;
        std::string settingsDirectory;
        std::string programDirectory;
        std::vector<std::string> played;
    };
    // No file of these exists: a relative name is looked for beside the settings file.
    const std::string config = "/home/ann/.config/velloway";
    // Drive-letter paths are expected to work whatever system runs the test: bell.wav beside
    // E:\Users\ann is joined with a backslash, while C:\Media\bell.wav already has a drive and
    // passes through unchanged.
    const Case cases[] = {
        {false, "Brennick.wav", config, "/usr/bin", {}},
        {true, "", config, "/usr/bin", {}},
        {true, "Brennick.wav", config, "/usr/bin", {config + "/Brennick.wav"}},
        {true, "sounds/ding.wav", config, "/usr/bin", {config + "/sounds/ding.wav"}},
        {true, "Brennick.wav", "/opt/velloway", "/opt/velloway", {"/opt/velloway/Brennick.wav"}},
        {true, "/home/ann/Sounds/bell ü.wav", config, "/usr/bin", {"/home/ann/Sounds/bell ü.wav"}},
        {true, "C:\\Media\\bell.wav", "E:\\Users\\ann", "D:\\Apps", {"C:\\Media\\bell.wav"}},
        {true, "bell.wav", "E:\\Users\\ann", "D:\\Apps", {"E:\\Users\\ann\\bell.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soundFile);
        settings::Settings s;
        s.PlaySoundOnStart2 = c.on;
        s.SoundFile = c.soundFile;
        // A new player for each row keeps earlier paths out of the comparison.
        RecordingPlayer player;
        EXPECT_EQ(PlayStartupSound(s, c.settingsDirectory, c.programDirectory, player),
                  !c.played.empty());
        EXPECT_EQ(player.played, c.played);
    }
}

}  // namespace
}  // namespace vw::app
