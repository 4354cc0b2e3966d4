/*
 * Loads a template set from a folder, all or nothing. LoadTemplateFolder first makes sure that the
 * path is a folder with some part of a set in it, then runs the loaders and gathers their
 * complaints, and moves the loaded parts into a TemplateFolder only when there are none.
 * ReaderFilesFor then lends those parts to a reader as plain pointers, without copying them.
 */
#include "tools/common/template_folder.h"

#include <system_error>
#include <vector>

#include "desktop/template_source.h"
#include "recognition/field_colours_file.h"
#include "recognition/glyph_table_loader.h"

namespace vw::tools {
namespace {

// Whether the folder holds anything of a template set.
bool HoldsASet(const std::filesystem::path& folder) {
    std::error_code ec;
    // With the error_code forms a folder that cannot be listed does not throw here: the loop ends
    // and the folder counts as holding nothing.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path name = it->path().filename();
        // The comparison is case-sensitive, so "1.BMP" does not count, and neither does a folder
        // whose only file is a layout.
        if (name == recognition::kUserGlyphTableName || name == recognition::kLearntGlyphsName ||
            name == recognition::kFieldColoursFileName || name.extension() == ".bmp")
            return true;
    }
    return false;
}

}  // namespace

std::optional<TemplateFolder> LoadTemplateFolder(const std::filesystem::path& folder,
                                                 std::string* error) {
    const std::string named = "the template folder '" + folder.string() + "'";
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(folder, ec);
    if (folder.empty() || !std::filesystem::exists(status)) {
        *error = named + " does not exist";
        return std::nullopt;
    }
    if (!std::filesystem::is_directory(status)) {
        *error = named + " is not a folder";
        return std::nullopt;
    }
    // Built-in parts stand in for what a folder lacks, so without this test an unrelated folder
    // could load with no complaint and the run would use the built-in set.
    if (!HoldsASet(folder)) {
        *error = named + " holds no templates, glyph table or colours";
        return std::nullopt;
    }
    // From here on faults are collected instead of returned at once, so that one run names the
    // problems of all the loaders together.
    std::vector<std::string> problems;
    for (const desktop::TemplateFileProblem& p : desktop::CheckTemplateFolder(folder))
        problems.push_back(p.file.string() + ": " + p.reason);
    recognition::LoadedGlyphTable glyphs = recognition::LoadGlyphTable(folder);
    if (!glyphs.problem.empty())
        problems.push_back(
            (glyphs.rejectedFile.empty() ? "the built-in glyph table" : glyphs.rejectedFile) +
            ": " + glyphs.problem);
    recognition::LoadedFieldColours colours = recognition::LoadFieldColours(folder);
    if (!colours.problem.empty())
        problems.push_back(colours.rejectedFile + ": " + colours.problem);
    screen::LoadedLayout layout = screen::LoadLayout(folder);
    if (!layout.problem.empty())
        problems.push_back(layout.problem);
    recognition::LoadedLearntGlyphs learnt = recognition::LoadLearntGlyphs(folder);
    if (!learnt.problem.empty())
        problems.push_back(learnt.problem);
    if (!problems.empty()) {
        *error = named + " cannot be used:";
        for (const std::string& p : problems)
            *error += "\n  " + p;
        return std::nullopt;
    }
    TemplateFolder set;
    set.folder = folder;
    set.glyphs = std::move(glyphs.table);
    set.colours = std::move(colours.table);
    set.layout = std::move(layout.layout);
    set.learnt = std::move(learnt.glyphs);
    return set;
}

screen::ReaderFiles ReaderFilesFor(const TemplateFolder& set, std::filesystem::path rankFile) {
    screen::ReaderFiles files;
    // Each pointer aims at the value inside the optional, so resetting that optional in the set
    // leaves the pointer dangling just as destroying the set does.
    files.glyphs = set.glyphs ? &*set.glyphs : nullptr;
    files.colours = set.colours ? &*set.colours : nullptr;
    files.learnt = set.learnt ? &*set.learnt : nullptr;
    files.rankFile = std::move(rankFile);
    // Never null, unlike the three above: an empty layout already stands for the known geometry.
    files.layout = &set.layout;
    return files;
}

}  // namespace vw::tools
