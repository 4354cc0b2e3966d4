#include "settings/sound_path.h"

#include <gtest/gtest.h>

namespace vw::settings {
namespace {

TEST(SoundPath, ResolvesAgainstTheProgramDirectory) {
    const struct {
        const char* programDirectory;
        const char* soundFile;
        const char* expected;
    } cases[] = {
        // Values with a drive letter are used unchanged.
        {"D:\\Apps", "C:\\Sounds\\ding.wav", "C:\\Sounds\\ding.wav"},
        {"/opt/velloway", "C:\\Sounds\\ding.wav", "C:\\Sounds\\ding.wav"},
        // Windows directories: drive and directory, then the file's directory and name.
        {"D:\\Apps", "sounds/ding.wav", "D:\\Apps\\sounds\\ding.wav"},
        {"D:\\Apps", "Brennick.wav", "D:\\Apps\\Brennick.wav"},
        {"D:/Apps//Velloway/", "a\\b/ding.wav", "D:\\Apps\\Velloway\\a\\b\\ding.wav"},
        {"D:\\", "ding.wav", "D:\\ding.wav"},
        // Linux directories: absolute paths as they are, relative ones below the program.
        {"/opt/velloway", "/usr/share/sounds/bell.wav", "/usr/share/sounds/bell.wav"},
        {"/opt/velloway", "Brennick.wav", "/opt/velloway/Brennick.wav"},
        {"/opt/velloway", "sounds/ding.wav", "/opt/velloway/sounds/ding.wav"},
        {"/opt/velloway/", "ding.wav", "/opt/velloway/ding.wav"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveSoundPath(c.programDirectory, c.soundFile), c.expected)
            << c.programDirectory << " + " << c.soundFile;
    }
}

}  // namespace
}  // namespace vw::settings
