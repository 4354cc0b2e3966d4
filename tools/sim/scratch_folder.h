// A folder of its own under the system's temporary folder for the files a run would
// otherwise leave where the program keeps its files; it is removed with everything in it
// when the object goes.
#pragma once

#include <filesystem>

namespace vw::sim {

class ScratchFolder {
  public:
    // An empty path() when no folder could be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace vw::sim
