// Access to the settings file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "settings/profile_document.h"

namespace vw::settings {

// The name of the settings file.
inline constexpr std::string_view kSettingsFileName = "Brennick.ini";

// The settings file accessor: reads and writes single keys of one profile file. It holds no
// settings values; make one for each load or save. Every read looks at the file as it is now;
// every write replaces the file atomically.
class CConfig {
  public:
    // The settings file where the program keeps it (see platform::ProgramFilePath).
    CConfig();
    // A settings file at the given path.
    explicit CConfig(std::filesystem::path path);
    virtual ~CConfig() = default;

    const std::filesystem::path& Path() const { return path_; }
    // The folder the settings file is in, as a full path: a sound file named without a folder
    // is looked for there.
    std::filesystem::path Folder() const;

    // The key's integer value (see ParseProfileInt; an empty value is 0); the default when the
    // file, the section or the key is missing or the file cannot be read.
    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;

    // The key's text; the default when the file, the section or the key is missing or the file
    // cannot be read. At most kMaxStringLength characters are returned.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;

    // Writes the key (creating the file, the section or the key as needed). Returns false when
    // nothing could be written; LastError() then says why and the file is as it was.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    // Writes the number in decimal.
    bool WriteInt(std::string_view section, std::string_view key, int value);

    // Reads the file once, lets edit change it, and writes it back once: either all of the
    // edit's changes reach the file or none. Returns false (file unchanged) when the file cannot
    // be read or written or when edit returns false.
    bool Update(const std::function<bool(ProfileDocument&)>& edit);

    const std::string& LastError() const { return lastError_; }

    // Values longer than this are cut, as the string reader's buffer would.
    static constexpr size_t kMaxStringLength = 32766;

  private:
    std::filesystem::path path_;
    std::string lastError_;
};

}  // namespace vw::settings
