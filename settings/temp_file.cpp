/*
 * Creates the locked temporary file for a save and clears out those left by earlier ones. The
 * constructor builds the names that IsTempFileName recognises, so both must change together, or
 * leftovers would no longer be found. The cleanup matches names only; whether a file is still in
 * use is left to RemoveIfUnlocked.
 */
#include "settings/temp_file.h"

#include <cstdio>
#include <random>
#include <system_error>

namespace vw::settings {

namespace fs = std::filesystem;

namespace {

constexpr size_t kHexDigits = 16;
constexpr std::string_view kSuffix = ".tmp";

fs::path FolderOf(const fs::path& target) {
    fs::path dir = target.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

}  // namespace

bool IsTempFileName(std::string_view name, std::string_view targetName) {
    // Counts the leading dot, the target name and the second dot. For "a.ini" stem is 7 and the
    // full length 7 + 16 + 4 = 27. Checking the length first keeps every index below in bounds.
    const size_t stem = 1 + targetName.size() + 1;
    if (targetName.empty() || name.size() != stem + kHexDigits + kSuffix.size())
        return false;
    if (name[0] != '.' || name.substr(1, targetName.size()) != targetName ||
        name[stem - 1] != '.' || name.substr(stem + kHexDigits) != kSuffix)
        return false;
    for (const char c : name.substr(stem, kHexDigits)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

void RemoveAbandonedTempFiles(const fs::path& target) {
    const std::string targetName = target.filename().string();
    std::error_code ec;
    // With ec, a folder that cannot be read ends the loop quietly instead of throwing.
    for (auto it = fs::directory_iterator(FolderOf(target), ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (IsTempFileName(it->path().filename().string(), targetName))
            platform::RemoveIfUnlocked(it->path());
    }
}

TempFile::TempFile(const fs::path& target, std::string& error) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        // Room for the dot, 16 digits and the terminating null. The width in the format string
        // must stay equal to kHexDigits.
        char suffix[kHexDigits + 2];
        std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(random()));
        // A hidden name beside the target, so that the rename stays within one file system.
        path_ = FolderOf(target) /
                std::string(".").append(target.filename().string()).append(suffix).append(kSuffix);
        std::string reason;
        if (file_.Open(path_, platform::FileAccess::kCreateNew, platform::FileLinks::kRefuse,
                       &reason)) {
            // Marks the file as in use until it is renamed; see RemoveAbandonedTempFiles.
            if (!file_.Lock(true, &reason)) {
                // Closing makes Ok() false, and the file just created is then removed so that a
                // failed lock leaves nothing behind.
                file_.Close(nullptr);
                std::error_code ec;
                fs::remove(path_, ec);
                error = path_.string() + ": " + reason;
            }
            return;
        }
        // Only a taken name is worth another attempt; other failures are reported at once.
        if (reason != platform::kFileAlreadyExists) {
            error = path_.string() + ": " + reason;
            return;
        }
    }
    error = target.string() + ": no free name for a temporary file";
}

}  // namespace vw::settings
