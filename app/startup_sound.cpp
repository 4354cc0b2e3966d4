#include "app/startup_sound.h"

#include "settings/sound_path.h"

namespace vw::app {

bool PlayStartupSound(const settings::Settings& settings,
                      const std::filesystem::path& settingsDirectory,
                      const std::filesystem::path& programDirectory, sound::SoundPlayer& player) {
    if (!settings.PlaySoundOnStart2 || settings.SoundFile.empty())
        return false;
    player.Play(settings::FindSoundFile(settingsDirectory, programDirectory, settings.SoundFile));
    return true;
}

}  // namespace vw::app
