// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace vw::settings::testing {

// Cannot be copied: two objects with one path would each remove the directory, the first while the
// other still uses it.
class TempDir {
  public:
    TempDir() {
        std::random_device seed;
        std::mt19937_64 random(seed());
        do {
            // create_directory returns false if the name is already taken, and the loop then draws
            // another number. Other failures throw and end the test.
            path_ = std::filesystem::temp_directory_path() /
                    ("vw-settings-test-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(path_));
    }
    ~TempDir() {
        // The calls below report errors here instead of throwing, because an exception leaving a
        // destructor ends the program.
        std::error_code ec;
        // Give back write rights a test may have taken away, so everything can be removed.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        }
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
    // Binary mode keeps \n and \r\n as given on Windows too, so tests can compare exact bytes.
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A missing file gives this text instead of an exception, so a comparison fails and shows the
    // reason.
    if (ec)
        return "<unreadable>";
    std::string text(static_cast<size_t>(size), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// The names of the entries of a folder.
inline std::set<std::string> Listing(const std::filesystem::path& dir) {
    // A set, because the system lists entries in no fixed order.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace vw::settings::testing
