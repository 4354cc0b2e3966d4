// The sound played when the program starts.
#pragma once

#include <filesystem>

#include "settings/settings.h"
#include "sound/sound_player.h"

namespace vw::app {

// Starts the start-up sound when the settings ask for one: PlaySoundOnStart2 on and a
// SoundFile that is not empty, found with settings::FindSoundFile (against the settings file's
// folder, else beside the program). Returns whether a sound was handed to the player (whether
// it can be played is the player's business).
bool PlayStartupSound(const settings::Settings& settings,
                      const std::filesystem::path& settingsDirectory,
                      const std::filesystem::path& programDirectory, sound::SoundPlayer& player);

}  // namespace vw::app
