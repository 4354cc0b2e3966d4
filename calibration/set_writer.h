// Writing a calibrated set as a template folder: <id>.bmp for every template, glyphs.txt,
// colours.txt and manifest.txt. The set is written whole into a new folder beside the target
// and renamed into place; the set it replaces is kept as "<folder>.previous" and can be put
// back. Writing the same set twice gives byte-identical files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "calibration/calibration_set.h"

namespace vw::calibration {

inline constexpr const char* kManifestName = "manifest.txt";

// The folder that keeps the set a write replaced.
std::filesystem::path BackupFolderOf(const std::filesystem::path& folder);

// Writes the set; false with the reason, and the folder as it was, when anything fails.
bool WriteSet(const std::filesystem::path& folder, const CalibratedSet& set, std::string* error);
// Puts the kept set back in place (the current one becomes the kept one); false with the
// reason when there is none.
bool RestorePreviousSet(const std::filesystem::path& folder, std::string* error);

std::string FormatManifest(const Manifest& manifest);
std::optional<Manifest> ParseManifest(std::string_view text, std::string* error);
// The manifest of the set in a folder, when it has one.
std::optional<Manifest> ReadManifest(const std::filesystem::path& folder, std::string* error);

}  // namespace vw::calibration
