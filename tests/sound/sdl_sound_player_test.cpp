// The SDL player on SDL's disk and dummy audio drivers: no sound card is needed, and the disk
// driver writes what would have been played to a file, so the tests can see it.
#include "sound/sdl_sound_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "tests/settings/temp_dir.h"
#include "tests/sound/wave_file.h"

namespace vw::sound {
namespace {

using namespace std::chrono_literals;
using testing::Pattern;
using testing::ReadRawSamples;
using testing::WriteWave;

// Polls every 10 ms, since the player works on while the test runs. The condition is asked once
// more after the loop, so one that comes true right at the deadline still counts.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 20s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(10ms);
    return done();
}

class SdlSoundPlayerTest : public ::testing::Test {
  protected:
    // Has to run before a player opens its device, because SDL takes the driver and the output
    // file from the environment. The final 1 overwrites an earlier value, which lets a test
    // replace the "disk" chosen in SetUp.
    void UseDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }
    void SetUp() override { UseDriver("disk"); }
    // The environment belongs to the whole process, so without this the next tests would inherit
    // the driver.
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    std::filesystem::path Wave(const char* name, const std::vector<std::int16_t>& samples) {
        const auto path = dir_.path() / name;
        WriteWave(path, samples);
        return path;
    }
    // What the disk driver wrote, from the first sound on: a device may write a buffer of
    // silence before the sound reaches it.
    std::vector<std::int16_t> Output() const {
        std::vector<std::int16_t> samples = ReadRawSamples(output_);
        // Cutting at the first non-zero sample loses nothing of a sound, as neither pattern range
        // contains 0.
        samples.erase(samples.begin(), std::find_if(samples.begin(), samples.end(),
                                                    [](std::int16_t s) { return s != 0; }));
        return samples;
    }

    settings::testing::TempDir dir_;
    // Uses dir_, so it must be declared after it.
    const std::filesystem::path output_ = dir_.path() / "played.raw";
};

constexpr std::size_t kShort = testing::kSampleRate / 4;  // a quarter of a second
constexpr std::size_t kLong = testing::kSampleRate * 4;   // four seconds
// With IsPatternSample's width of 100, A covers 1000 to 1099 and B -2000 to -1901. The ranges do
// not overlap, so a sample shows which sound it came from.
constexpr std::int16_t kBaseA = 1000;
constexpr std::int16_t kBaseB = -2000;

bool IsPatternSample(std::int16_t s, std::int16_t base) {
    return s >= base && s < base + 100;
}

TEST_F(SdlSoundPlayerTest, PlaysTheWholeSoundThenReleasesTheDevice) {
    const auto samples = Pattern(kShort, kBaseA);
    const auto file = Wave("short.wav", samples);
    SdlSoundPlayer player;
    player.Play(file);
    ASSERT_TRUE(player.WaitUntilIdle(20s));
    EXPECT_EQ(player.SoundsStarted(), 1u);
    // Being idle and having closed the device are waited for separately; the output is read after
    // both, when it is complete.
    ASSERT_TRUE(WaitFor([&] { return !player.IsPlaying(); })) << "the device was never closed";

    const auto played = Output();
    // Must come first: std::equal reads samples.size() values from played without checking its
    // length.
    ASSERT_GE(played.size(), samples.size());
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), played.begin()));
    // After the sound only silence.
    EXPECT_TRUE(std::all_of(played.begin() + static_cast<std::ptrdiff_t>(samples.size()),
                            played.end(), [](std::int16_t s) { return s == 0; }));
}

TEST_F(SdlSoundPlayerTest, PlayReturnsWhileTheSoundGoesOn) {
    const auto samples = Pattern(kLong, kBaseA);
    const auto file = Wave("long.wav", samples);
    SdlSoundPlayer player;
    player.Play(file);
    // Had Play waited for the sound, it would be over by now.
    ASSERT_TRUE(WaitFor([&] { return player.IsPlaying(); }, 3s));
    // The 3 s limits are shorter than the 4 s sound, so samples are seen while it is still
    // playing. The test then ends in the middle of the sound, and the player is destroyed with it
    // running.
    ASSERT_TRUE(WaitFor([&] { return !Output().empty(); }, 3s));
    EXPECT_TRUE(IsPatternSample(Output().front(), kBaseA));
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(SdlSoundPlayerTest, NewSoundStopsTheOneStillPlaying) {
    const auto first = Wave("first.wav", Pattern(kLong, kBaseA));
    const auto secondSamples = Pattern(kShort, kBaseB);
    const auto second = Wave("second.wav", secondSamples);
    SdlSoundPlayer player;
    player.Play(first);
    // Waits until samples of the first sound are in the file, so the second Play really interrupts
    // it.
    ASSERT_TRUE(WaitFor([&] { return player.IsPlaying() && !Output().empty(); }));

    player.Play(second);
    ASSERT_TRUE(player.WaitUntilIdle(20s));
    EXPECT_EQ(player.SoundsStarted(), 2u);
    ASSERT_TRUE(WaitFor([&] { return !player.IsPlaying(); }));

    const auto played = Output();
    ASSERT_GE(played.size(), secondSamples.size());
    // The disk driver starts its file afresh when the device is opened again, so the output begins
    // with the second sound although part of the first had been written.
    EXPECT_TRUE(std::equal(secondSamples.begin(), secondSamples.end(), played.begin()));
    EXPECT_TRUE(std::none_of(played.begin(), played.end(), [](std::int16_t s) {
        return IsPatternSample(s, kBaseA);
    })) << "the first sound went on playing";
}

TEST_F(SdlSoundPlayerTest, StopEndsTheSound) {
    SdlSoundPlayer player;
    player.Play(Wave("long.wav", Pattern(kLong, kBaseA)));
    ASSERT_TRUE(WaitFor([&] { return player.IsPlaying(); }));
    player.Stop();
    ASSERT_TRUE(player.WaitUntilIdle(20s));
    // Checked without waiting: after Stop, an idle player must already report that nothing plays.
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SdlSoundPlayerTest, UnplayableFilesPlayNothing) {
    const auto notWave = dir_.path() / "text.wav";
    settings::testing::WriteFile(notWave, "this is not a wave file\n");
    const auto empty = dir_.path() / "empty.wav";
    settings::testing::WriteFile(empty, "");
    const auto noSamples = Wave("silent.wav", {});
    const auto folder = dir_.path() / "folder.wav";
    std::filesystem::create_directory(folder);

    // Covers a missing file, text, an empty file, a wave without samples and a folder. Each gets
    // its own player, so the count starts at 0.
    for (const auto& file : {dir_.path() / "missing.wav", notWave, empty, noSamples, folder}) {
        SCOPED_TRACE(file.filename().string());
        SdlSoundPlayer player;
        player.Play(file);
        ASSERT_TRUE(player.WaitUntilIdle(20s));
        EXPECT_EQ(player.SoundsStarted(), 0u);
        EXPECT_FALSE(player.IsPlaying());
        // The disk driver creates its file on opening, so no file means no device was opened.
        EXPECT_FALSE(std::filesystem::exists(output_)) << "an audio device was opened";
    }
}

TEST_F(SdlSoundPlayerTest, WithoutAudioNothingPlaysAndNothingFails) {
    UseDriver("no-such-driver");
    const auto file = Wave("short.wav", Pattern(kShort, kBaseA));
    SdlSoundPlayer player;
    player.Play(file);
    // The second call shows that a failed start does not block the player or leave it waiting.
    player.Play(file);
    ASSERT_TRUE(player.WaitUntilIdle(20s));
    EXPECT_EQ(player.SoundsStarted(), 0u);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SdlSoundPlayerTest, DummyDriverPlaysToTheEnd) {
    UseDriver("dummy");
    SdlSoundPlayer player;
    player.Play(Wave("short.wav", Pattern(kShort, kBaseA)));
    ASSERT_TRUE(player.WaitUntilIdle(20s));
    EXPECT_EQ(player.SoundsStarted(), 1u);
    EXPECT_TRUE(WaitFor([&] { return !player.IsPlaying(); }));
    // The dummy driver discards the samples, so the count and the return to idle are the evidence
    // here.
    EXPECT_FALSE(std::filesystem::exists(output_));
}

}  // namespace
}  // namespace vw::sound
