// Builds a glyph table from labelled pictures: each picture is cut into glyphs exactly as the
// reader cuts a field, in the colours its set's fields are read in, each glyph becomes a
// template of its character, and the templates of a set are ordered by the set's characters
// (the order the readers try them in). velloway-glyph-table builds the built-in table with it,
// calibration a calibrated set's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calibration/labelled_picture.h"
#include "recognition/field_colours.h"
#include "recognition/glyph_table.h"

namespace vw::calibration {

struct BuildReport {
    std::string error;               // why no table was built
    std::vector<std::string> notes;  // sets taken from the base table, duplicates dropped
};

// The table of every known set. Pictures are cut in `colours` (the fixed colours,
// FieldColoursOf, for a set the table lacks). A set with no picture is taken from `base` when
// one is given and is an error otherwise. A picture whose glyph count differs from its text's
// length in every text colour of its set, or whose text holds a character the set does not
// know, is an error. Identical templates of one character are kept once.
std::optional<recognition::GlyphTable> BuildGlyphTable(const std::vector<LabelledPicture>& pictures,
                                                       const recognition::GlyphTable* base,
                                                       const recognition::FieldColourTable& colours,
                                                       BuildReport* report);

}  // namespace vw::calibration
