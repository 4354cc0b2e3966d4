// What the program says at start about the user's own files that it does not use (the glyph
// table, the field colours and the template pictures of the user template folder): one
// sentence for each, written to standard error and shown together in one message box.
#pragma once

#include <string>
#include <vector>

#include "desktop/template_source.h"
#include "recognition/field_colours_file.h"
#include "recognition/glyph_table_loader.h"

namespace vw::app {

// The sentences, the glyph table's first, then the colours file's, then the templates' in the
// order given.
std::vector<std::string> StartupWarnings(
    const recognition::LoadedGlyphTable& glyphs, const recognition::LoadedFieldColours& colours,
    const std::vector<desktop::TemplateFileProblem>& templates);

inline constexpr size_t kMaxShownWarnings = 8;

// The message box's text: the sentences one to a paragraph, at most kMaxShownWarnings of them,
// then how many more standard error holds.
std::string StartupWarningText(const std::vector<std::string>& warnings);

}  // namespace vw::app
