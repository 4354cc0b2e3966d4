// A calibrated template set in memory: the templates cut from the shots, the glyph table and
// field colours learnt from them, and the manifest that says where they came from. Written as
// one folder (set_writer.h); the program reads that folder as its user template folder.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "recognition/field_colours.h"
#include "recognition/glyph_table.h"
#include "recognition/learnt_glyphs.h"
#include "screen/layout_offsets.h"

namespace vw::calibration {

struct ManifestShot {
    std::string file;
    std::string kind;  // the shot kind's word
    Point gameCorner;  // where the game area's top-left corner was found in it
    Point origin;      // the game origin of its screen, in the shot's pixels
};

struct Manifest {
    std::string date;    // when the set was made, UTC, "2026-12-13T07:15:00Z"
    std::string look;    // a free name for the artwork, may be empty
    double scale = 1.0;  // the display scale the shots were taken at
    // The set's layout file (screen/layout_offsets.h), when its elements were found off their
    // known places; empty when they stand where the known geometry puts them.
    std::string layoutFile;
    bool learntReading = false;  // the set's fields are read by its learnt glyphs
    std::vector<ManifestShot> shots;
};

struct CalibratedSet {
    std::map<int32_t, Bitmap> templates;  // by template id
    std::optional<recognition::GlyphTable> glyphs;
    recognition::FieldColourTable colours;  // the colours every text field is read in
    // Where the game's elements stand off their known places; written as the layout file,
    // which the manifest names, when it is not empty.
    screen::LayoutOffsets layout;
    // The glyphs learnt as pictures; a set that has them is read by them (learnt_reader.h).
    std::optional<recognition::LearntGlyphs> learnt;
    Manifest manifest;
};

}  // namespace vw::calibration
