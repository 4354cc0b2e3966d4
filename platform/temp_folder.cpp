#include "platform/temp_folder.h"

#ifdef _WIN32
#include <random>
#else
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#endif
#include <system_error>

namespace vw::platform {

namespace fs = std::filesystem;

namespace {

// Makes "<prefix>-<six characters>" under `base` with a name nobody else had; empty with the
// reason in *error when none could be made.
fs::path MakeUniqueFolder(const fs::path& base, const std::string& prefix, std::string* error) {
#ifdef _WIN32
    // The folder is created only where nothing exists yet; under the user's own temporary
    // folder it inherits that folder's access list, which keeps other users out.
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    for (int attempt = 0; attempt < 64; ++attempt) {
        std::string name = prefix + "-";
        for (int i = 0; i < 6; ++i)
            name += kLetters[entropy() % (sizeof kLetters - 1)];
        std::error_code ec;
        if (fs::create_directory(base / name, ec))
            return base / name;
        if (ec) {
            *error = "cannot make a folder in " + base.string() + ": " + ec.message();
            return {};
        }
    }
    *error = "cannot make a folder in " + base.string() + ": no free name";
    return {};
#else
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        *error = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
        return {};
    }
    return pattern;
#endif
}

}  // namespace

TempFolder::TempFolder(const std::string& prefix) {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        error_ = "no temporary folder: " + ec.message();
        return;
    }
    path_ = MakeUniqueFolder(base, prefix, &error_);
}

TempFolder::~TempFolder() {
    if (!path_.empty()) {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
}

}  // namespace vw::platform
