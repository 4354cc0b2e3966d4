#include "sound/sdl_sound_player.h"

#include <SDL.h>

#include <system_error>

namespace vw::sound {

namespace {

// How often a playing sound is checked for its end.
constexpr auto kPollInterval = std::chrono::milliseconds(50);
// The queue runs empty a little before the device has played its last buffer.
constexpr auto kDrainGrace = std::chrono::milliseconds(250);

// Only a regular file of a sane size is handed to the decoder (a FIFO or a device file would
// block it, and a huge file would only waste memory).
bool IsPlayableFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    return !ec && size <= SdlSoundPlayer::kMaxFileSize;
}

// A decoded wave file, freed with SDL's own allocator.
struct Wave {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;

    explicit Wave(const std::filesystem::path& file) {
        if (!SDL_LoadWAV(file.c_str(), &spec, &data, &length))
            data = nullptr;
    }
    ~Wave() { SDL_FreeWAV(data); }
    Wave(const Wave&) = delete;
    Wave& operator=(const Wave&) = delete;

    bool Ok() const { return data != nullptr && length > 0; }
};

}  // namespace

SdlSoundPlayer::SdlSoundPlayer() : worker_([this] { Run(); }) {}

SdlSoundPlayer::~SdlSoundPlayer() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void SdlSoundPlayer::Play(const std::filesystem::path& file) {
    {
        std::lock_guard lock(mutex_);
        // A request still waiting is replaced: only the newest sound is wanted.
        pending_ = Request{file};
    }
    wake_.notify_all();
}

void SdlSoundPlayer::Stop() {
    {
        std::lock_guard lock(mutex_);
        pending_ = Request{std::nullopt};
    }
    wake_.notify_all();
}

bool SdlSoundPlayer::WaitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] { return !pending_ && !busy_; });
}

bool SdlSoundPlayer::IsPlaying() const {
    std::lock_guard lock(mutex_);
    return playing_;
}

std::uint64_t SdlSoundPlayer::SoundsStarted() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void SdlSoundPlayer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto wanted = [this] { return quit_ || pending_.has_value(); };
        if (device_ != 0)
            wake_.wait_for(lock, kPollInterval, wanted);
        else
            wake_.wait(lock, wanted);
        if (quit_)
            break;

        if (pending_) {
            const Request request = std::move(*pending_);
            pending_.reset();
            busy_ = true;
            lock.unlock();
            CloseDevice();
            if (request.file)
                StartSound(*request.file);
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        } else if (device_ != 0) {
            lock.unlock();
            const bool finished = DeviceFinished();
            if (finished)
                CloseDevice();
            lock.lock();
        }
    }
    lock.unlock();
    CloseDevice();
    if (audio_ == Audio::kReady)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Nothing else of SDL runs in this process: give back what SDL keeps (hints and the like).
    if (audio_ != Audio::kUntried && SDL_WasInit(0) == 0)
        SDL_Quit();
    lock.lock();
    idle_.notify_all();
}

bool SdlSoundPlayer::EnsureAudio() {
    if (audio_ == Audio::kUntried) {
        // The program has its own handling of Ctrl+C and termination; SDL must not take it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Velloway");
        audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? Audio::kReady : Audio::kUnavailable;
    }
    return audio_ == Audio::kReady;
}

void SdlSoundPlayer::StartSound(const std::filesystem::path& file) {
    if (!IsPlayableFile(file) || !EnsureAudio())
        return;
    const Wave wave(file);
    if (!wave.Ok())
        return;
    SDL_AudioSpec wanted = wave.spec;
    wanted.callback = nullptr;  // the sound is queued, not pulled
    wanted.userdata = nullptr;
    // No format changes allowed: SDL converts the file's format to the device's itself.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0)
        return;
    if (SDL_QueueAudio(device, wave.data, wave.length) != 0) {
        SDL_CloseAudioDevice(device);
        return;
    }
    SDL_PauseAudioDevice(device, 0);
    device_ = device;
    drainedSince_.reset();
    std::lock_guard lock(mutex_);
    playing_ = true;
    ++started_;
}

bool SdlSoundPlayer::DeviceFinished() {
    if (SDL_GetQueuedAudioSize(device_) > 0)
        return false;
    const auto now = std::chrono::steady_clock::now();
    if (!drainedSince_)
        drainedSince_ = now;
    return now - *drainedSince_ >= kDrainGrace;
}

void SdlSoundPlayer::CloseDevice() {
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    drainedSince_.reset();
    std::lock_guard lock(mutex_);
    playing_ = false;
}

}  // namespace vw::sound
