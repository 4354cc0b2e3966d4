// The bug report the user sends to the maker: what the user wrote, which program and settings
// were running, what the screen reader saw last, and the last picture of the game window. It
// is written as a text file with the picture beside it as a BMP file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bitmap.h"
#include "settings/settings.h"

namespace vw::app {

struct BugReport {
    std::string description;
    std::string version;
    settings::Settings settings;
    std::filesystem::path settingsFile;
    // The signatures the screen reader returned last, each with what it was read for.
    std::vector<std::pair<std::string, std::string>> signatures;
    // The last snapshot of the game window; empty when none was taken.
    Bitmap snapshot;
    // Why the game is or is not found, as Help > Diagnostics shows it; empty when not taken.
    std::string diagnosis;
};

// The settings values as "Key=value" lines, in the order of the settings file.
std::string FormatSettings(const settings::Settings& settings);

// The report's text. `pictureName` is the file name of the saved snapshot (empty: none).
std::string ComposeBugReport(const BugReport& report, int64_t calendarSeconds,
                             const std::string& pictureName);

struct SavedBugReport {
    std::filesystem::path text;
    std::filesystem::path picture;  // empty when there was no snapshot
};

// Writes the report into `folder` as "velloway-report-YYYYMMDD-HHMMSS.txt", with "-2", "-3"...
// added when that name is taken, and the snapshot beside it under the same name ending in
// ".bmp". Both files get mode 0600; the folder is created with mode 0700, and an existing one
// of ours with wider rights is narrowed to 0700. Nothing, with a sentence in *error, when
// either file cannot be written; a file already written is then removed again.
std::optional<SavedBugReport> SaveBugReport(const BugReport& report,
                                            const std::filesystem::path& folder,
                                            int64_t calendarSeconds, std::string* error);

}  // namespace vw::app
