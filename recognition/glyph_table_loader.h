// Where the program's glyph table comes from: a user's own table ("glyphs.txt", built with
// velloway-glyph-table from pictures of the real game) in the user template folder when
// there is one, else the table compiled into the program.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "recognition/glyph_table.h"

namespace vw::recognition {

inline constexpr std::string_view kUserGlyphTableName = "glyphs.txt";

struct LoadedGlyphTable {
    GlyphTable table;
    // Where the table came from: the user file's path, or "built-in".
    std::string source;
    // A user table that is there but was not used (the built-in table is used instead); empty
    // when there is none or it was used.
    std::string rejectedFile;
    // Why the user table was not used (unreadable, malformed, lacking a set), or, without a
    // rejected file, why the built-in table is broken; empty when nothing went wrong.
    std::string problem;
};

// A table read from text, rejected when malformed or when it lacks a set a reader needs.
GlyphTableResult ParseCompleteGlyphTable(std::string_view text);

// Reads the user's table from `userFolder` when that holds one, else the built-in table.
// An empty folder path means no user folder.
LoadedGlyphTable LoadGlyphTable(const std::filesystem::path& userFolder);

}  // namespace vw::recognition
