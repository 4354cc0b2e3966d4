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
        std::string programDirectory;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {false, "Brennick.wav", "/opt/velloway", {}},
        {true, "", "/opt/velloway", {}},
        {true, "Brennick.wav", "/opt/velloway", {"/opt/velloway/Brennick.wav"}},
        {true, "sounds/ding.wav", "/opt/velloway", {"/opt/velloway/sounds/ding.wav"}},
        {true, "/home/ann/Sounds/bell ü.wav", "/opt/velloway", {"/home/ann/Sounds/bell ü.wav"}},
        {true, "C:\\Media\\bell.wav", "D:\\Apps", {"C:\\Media\\bell.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soundFile);
        settings::Settings s;
        s.PlaySoundOnStart2 = c.on;
        s.SoundFile = c.soundFile;
        RecordingPlayer player;
        EXPECT_EQ(PlayStartupSound(s, c.programDirectory, player), !c.played.empty());
        EXPECT_EQ(player.played, c.played);
    }
}

}  // namespace
}  // namespace vw::app
