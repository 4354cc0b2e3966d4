// A template set a tool reads from a folder, the way the program reads its user template
// folder: <id>.bmp pictures (the built-in picture for an id the folder lacks), glyphs.txt and
// colours.txt, and layout.txt when the set found the game's elements off their known places.
// Where the program warns about an unusable file and carries on with the
// built-in one, a tool asked for a folder refuses it, so that a run never passes on a set
// other than the one named.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "recognition/field_colours.h"
#include "recognition/glyph_table.h"
#include "recognition/learnt_glyphs.h"
#include "screen/game_screen.h"

namespace vw::tools {

struct TemplateFolder {
    std::filesystem::path folder;                          // empty: the built-in set
    std::optional<recognition::GlyphTable> glyphs;         // null: the built-in table
    std::optional<recognition::FieldColourTable> colours;  // null: the fixed colours
    screen::LayoutOffsets layout;                          // empty: the known geometry
    std::optional<recognition::LearntGlyphs> learnt;       // null: read the exact way
};

// The set in `folder`, or nothing with every problem in *error: no such folder, nothing of a
// template set in it, a template file, the glyph table or the colours file that cannot be used.
std::optional<TemplateFolder> LoadTemplateFolder(const std::filesystem::path& folder,
                                                 std::string* error);

// The reader's files for the set, with the rank picture at `rankFile`. It points into `set`,
// which must outlive the reader's construction.
screen::ReaderFiles ReaderFilesFor(const TemplateFolder& set, std::filesystem::path rankFile);

}  // namespace vw::tools
