// The sound player on SDL2 audio.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "sound/sound_player.h"

namespace vw::sound {

// Plays wave files through SDL2 audio on a worker thread of its own, so neither opening the
// audio device nor reading the file ever holds up the caller. The audio system is started on
// the first request; when it cannot start (no audio device), every sound plays nothing. The
// device is opened for one sound and closed when it has finished or a new one replaces it.
// SDL's audio driver can be chosen with the SDL_AUDIODRIVER environment variable (the tests
// use "dummy" and "disk").
class SdlSoundPlayer final : public SoundPlayer {
  public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void Play(const std::filesystem::path& file) override;
    void Stop() override;

    // Waits until every request so far has been carried out (the sound started or given up);
    // answers false when that took longer than the timeout.
    bool WaitUntilIdle(std::chrono::milliseconds timeout);
    // A sound is playing now.
    bool IsPlaying() const;
    // How many sounds were decoded and handed to an audio device since construction.
    std::uint64_t SoundsStarted() const;

    // Wave files larger than this are not read.
    static constexpr std::uintmax_t kMaxFileSize = 64u * 1024 * 1024;

  private:
    struct Request {
        std::optional<std::filesystem::path> file;  // none = stop
    };

    void Run();
    bool EnsureAudio();
    void StartSound(const std::filesystem::path& file);
    void CloseDevice();
    bool DeviceFinished();

    // Shared with the worker, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Request> pending_;
    bool busy_ = false;
    bool quit_ = false;
    bool playing_ = false;
    std::uint64_t started_ = 0;

    // The worker's own.
    enum class Audio { kUntried, kReady, kUnavailable } audio_ = Audio::kUntried;
    std::uint32_t device_ = 0;
    std::optional<std::chrono::steady_clock::time_point> drainedSince_;

    std::thread worker_;
};

}  // namespace vw::sound
