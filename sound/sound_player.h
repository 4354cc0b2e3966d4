// Playing a sound file without waiting for it.
#pragma once

#include <filesystem>

namespace vw::sound {

// Plays one wave file at a time in the background. Play returns at once; a new sound stops
// the one still playing. A file that is missing or cannot be played plays nothing and shows
// nothing.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;

    virtual void Play(const std::filesystem::path& file) = 0;
    // Stops the sound that is playing, if any.
    virtual void Stop() = 0;
};

}  // namespace vw::sound
