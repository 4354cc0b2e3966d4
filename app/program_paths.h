// Where the program keeps its own files besides the settings file and the rank picture.
#pragma once

#include <filesystem>
#include <optional>

namespace vw::app {

// The folder whose pictures (<id>.bmp) and glyph table (glyphs.txt) replace the built-in
// ones: "templates" in the user configuration folder.
std::filesystem::path UserTemplateFolder();

// Where bug reports are saved: "bug-reports" in the user configuration folder.
std::filesystem::path BugReportFolder();

// The help page installed with the program: "help/index.html" beside the program (the build
// tree), else "../share/velloway/help/index.html" from it (an installed program). Nothing when
// neither is there.
std::optional<std::filesystem::path> FindHelpPage(const std::filesystem::path& programDirectory);

}  // namespace vw::app
