#include "tools/sim/scratch_folder.h"

#include <random>
#include <string>
#include <system_error>

namespace vw::sim {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        return;
    }
    std::random_device entropy;
    // create_directory answers false for a name that is already taken, so two runs never
    // share a folder.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path candidate = base / ("velloway-sim-" + std::to_string(entropy()));
        if (fs::create_directory(candidate, ec) && !ec) {
            path_ = candidate;
            return;
        }
    }
}

ScratchFolder::~ScratchFolder() {
    if (!path_.empty()) {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
}

}  // namespace vw::sim
