/*
 * Gets and sets settings keys by going through the whole file on each call. A read loads the text,
 * parses it into a ProfileDocument and looks the key up. A write runs from WriteInt through
 * WriteString to Update, which reads, edits and replaces the file. Between calls an object keeps
 * just its path and the error text of the last Update.
 */
#include "settings/config.h"

#include <system_error>
#include <utility>

#include "platform/paths.h"
#include "settings/profile_file.h"
#include "settings/profile_int.h"

namespace vw::settings {

namespace {

// A missing file, an unreadable file and a missing key all come back as nothing, so the getters
// fall back to their default without setting lastError_.
std::optional<std::string> ReadValue(const std::filesystem::path& path, std::string_view section,
                                     std::string_view key) {
    const ProfileFileRead read = ReadProfileFile(path);
    if (read.status != ProfileFileRead::kOk)
        return std::nullopt;
    return ProfileDocument(read.text).Get(section, key);
}

}  // namespace

CConfig::CConfig() : path_(platform::ProgramFilePath(std::string(kSettingsFileName))) {}

CConfig::CConfig(std::filesystem::path path) : path_(std::move(path)) {}

std::filesystem::path CConfig::Folder() const {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path_, ec);
    // If the full path cannot be worked out, the folder of the path as given is used.
    return (ec ? path_ : full).parent_path();
}

int CConfig::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
    const auto value = ReadValue(path_, section, key);
    if (!value)
        return defaultValue;
    return ParseProfileInt(*value);
}

std::string CConfig::GetString(std::string_view section, std::string_view key,
                               std::string_view defaultValue) const {
    std::string value = ReadValue(path_, section, key).value_or(std::string(defaultValue));
    // The cut counts bytes and applies to a long default as well.
    if (value.size() > kMaxStringLength)
        value.resize(kMaxStringLength);
    return value;
}

bool CConfig::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    return Update([&](ProfileDocument& doc) { return doc.Set(section, key, value); });
}

bool CConfig::WriteInt(std::string_view section, std::string_view key, int value) {
    return WriteString(section, key, std::to_string(value));
}

bool CConfig::Update(const std::function<bool(ProfileDocument&)>& edit) {
    lastError_.clear();
    const ProfileFileRead read = ReadProfileFile(path_);
    if (read.status == ProfileFileRead::kFailed) {
        // Writing now would throw away the lines that could not be read.
        lastError_ = read.error;
        return false;
    }
    // A missing file gets this far with empty text, so the edit starts from an empty document and
    // the write creates the file.
    ProfileDocument doc(read.text);
    if (!edit(doc)) {
        lastError_ = path_.string() + ": a name or value cannot be stored in the settings file";
        return false;
    }
    return ReplaceFileContents(path_, doc.Text(), lastError_);
}

}  // namespace vw::settings
