#include "settings/sound_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "temp_dir.h"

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

// An installed program keeps its settings in the user's folder, a portable copy beside itself;
// a copy that moved its settings to the user's folder may still have its sound beside it.
TEST(SoundPath, ARelativeFileIsLookedForBesideTheSettingsThenBesideTheProgram) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        bool inSettings;
        bool besideProgram;
        const char* expectedFolder;  // "settings" or "program"
    } cases[] = {
        {"ding.wav", true, false, "settings"},
        {"ding.wav", true, true, "settings"},
        {"ding.wav", false, true, "program"},
        {"sounds/ding.wav", false, true, "program"},
        // Nowhere: the settings folder, so that whatever says it is missing names that place.
        {"ding.wav", false, false, "settings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.inSettings ? " in settings" : "") +
                     (c.besideProgram ? " beside program" : ""));
        testing::TempDir dir;
        const fs::path settingsDir = dir.path() / "config";
        const fs::path programDir = dir.path() / "bin";
        for (const auto& [there, folder] :
             {std::pair{c.inSettings, settingsDir}, std::pair{c.besideProgram, programDir}}) {
            fs::create_directories((folder / c.name).parent_path());
            if (there)
                testing::WriteFile(folder / c.name, "RIFF");
        }
        // With the system's own separators: on Windows the result has backslashes only.
        fs::path expected =
            (std::string(c.expectedFolder) == "settings" ? settingsDir : programDir) / c.name;
        EXPECT_EQ(FindSoundFile(settingsDir, programDir, c.name),
                  expected.make_preferred().string());
    }

    testing::TempDir dir;
    testing::WriteFile(dir.path() / "ding.wav", "RIFF");
    // A full path is used as it is, wherever the settings are.
    EXPECT_EQ(FindSoundFile("/home/ann/.config/velloway", dir.path(), "/usr/share/sounds/a.wav"),
              "/usr/share/sounds/a.wav");
    // A folder of the sound's name beside the settings is not a sound file.
    testing::TempDir settings;
    std::filesystem::create_directory(settings.path() / "ding.wav");
    EXPECT_EQ(FindSoundFile(settings.path(), dir.path(), "ding.wav"),
              (dir.path() / "ding.wav").string());
}

}  // namespace
}  // namespace vw::settings
