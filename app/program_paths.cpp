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

std::vector<std::filesystem::path> HelpPagePlaces(const std::filesystem::path& programDirectory) {
    return {(programDirectory / kHelpPageBesideProgram).lexically_normal(),
            (programDirectory / kHelpPageFromBin).lexically_normal()};
}

std::string HelpPageMissingText(const std::filesystem::path& programDirectory) {
    const auto places = HelpPagePlaces(programDirectory);
    std::string text = "The help page is not installed: it is neither ";
    text += places[0].string();
    text += " nor ";
    text += places[1].string();
    text += '.';
    return text;
}

std::optional<std::filesystem::path> FindHelpPage(const std::filesystem::path& programDirectory) {
    for (const auto& page : HelpPagePlaces(programDirectory)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(page, ec)) {
            const auto canonical = std::filesystem::weakly_canonical(page, ec);
            return ec ? page : canonical;
        }
    }
    return std::nullopt;
}

}  // namespace vw::app
