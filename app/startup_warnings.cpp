#include "app/startup_warnings.h"

#include "resources/resources.h"

namespace vw::app {

std::vector<std::string> StartupWarnings(
    const recognition::LoadedGlyphTable& glyphs, const recognition::LoadedFieldColours& colours,
    const std::vector<desktop::TemplateFileProblem>& templates) {
    std::vector<std::string> warnings;
    if (!glyphs.problem.empty()) {
        warnings.push_back(glyphs.rejectedFile.empty()
                               ? "The built-in glyph table is broken: " + glyphs.problem + "."
                               : "Your glyph table " + glyphs.rejectedFile + " is not used: " +
                                     glyphs.problem + "; the built-in table is used instead.");
    }
    if (!colours.problem.empty()) {
        warnings.push_back("Your field colours " + colours.rejectedFile + " are not used: " +
                           colours.problem + "; the fixed colours are used instead.");
    }
    for (const desktop::TemplateFileProblem& t : templates) {
        const bool shipped = !resources::Find(t.id).empty();
        warnings.push_back("Your template " + t.file.string() + " is not used: " + t.reason +
                           (shipped ? "; the built-in picture is used instead." : "."));
    }
    return warnings;
}

std::string StartupWarningText(const std::vector<std::string>& warnings) {
    std::string text;
    for (size_t i = 0; i < warnings.size() && i < kMaxShownWarnings; ++i)
        text += (i == 0 ? "" : "\n\n") + warnings[i];
    if (warnings.size() > kMaxShownWarnings) {
        text += "\n\n" + std::to_string(warnings.size() - kMaxShownWarnings) +
                " more are listed on standard error.";
    }
    return text;
}

}  // namespace vw::app
