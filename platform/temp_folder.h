// A private folder for the files a run needs only while it lasts.
#pragma once

#include <filesystem>
#include <string>

namespace vw::platform {

// A new folder under the system's temporary folder, made with a name no one else can have
// taken (mkdtemp: "<prefix>-XXXXXX", readable by its owner only; on Windows a new folder in the
// user's own temporary folder, so under its access list), removed with everything in
// it when the object goes. Nothing another user planted under the temporary folder is ever
// written through.
class TempFolder {
  public:
    // An empty path() and the reason in error() when no folder could be made.
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    const std::string& error() const { return error_; }

  private:
    std::filesystem::path path_;
    std::string error_;
};

}  // namespace vw::platform
