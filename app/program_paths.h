// Where the program keeps its own files besides the settings file and the rank picture.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vw::app {

// The folder whose pictures (<id>.bmp) and glyph table (glyphs.txt) replace the built-in
// ones: "templates" in the user configuration folder.
std::filesystem::path UserTemplateFolder();

// Where bug reports are saved: "bug-reports" in the user configuration folder.
std::filesystem::path BugReportFolder();

// Where the help page lies, relative to the program's directory: beside the program in the build
// tree, in share/velloway/ of the prefix an installed program is in (<prefix>/bin).
inline constexpr const char* kHelpPageBesideProgram = "help/index.html";
inline constexpr const char* kHelpPageFromBin = "../share/velloway/help/index.html";

// The help page of the program: the first of the two places above that holds a regular file,
// as a full path. Nothing when neither does.
std::optional<std::filesystem::path> FindHelpPage(const std::filesystem::path& programDirectory);

// Every place FindHelpPage looks, as full paths in the order it looks there.
std::vector<std::filesystem::path> HelpPagePlaces(const std::filesystem::path& programDirectory);

// What to tell the user when FindHelpPage finds nothing: every place it looked.
std::string HelpPageMissingText(const std::filesystem::path& programDirectory);

}  // namespace vw::app
