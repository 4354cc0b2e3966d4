#include "app/program_paths.h"

#include <system_error>

#include "platform/paths.h"

namespace vw::app {

std::filesystem::path UserTemplateFolder() {
    return platform::UserConfigDirectory() / "templates";
}

std::filesystem::path BugReportFolder() {
    return platform::UserConfigDirectory() / "bug-reports";
}

std::optional<std::filesystem::path> FindHelpPage(const std::filesystem::path& programDirectory) {
    const std::filesystem::path candidates[] = {
        programDirectory / kHelpPageBesideProgram,
        programDirectory / kHelpPageFromBin,
    };
    for (const auto& page : candidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(page, ec)) {
            const auto canonical = std::filesystem::weakly_canonical(page, ec);
            return ec ? page : canonical;
        }
    }
    return std::nullopt;
}

}  // namespace vw::app
