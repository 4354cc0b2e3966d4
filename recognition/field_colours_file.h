// The text form of a field colour table, "colours.txt" in a template folder: the colours each
// glyph set's fields are drawn in by an artwork the reader was calibrated for.
//
//   # comments run from '#' to the end of the line; blank lines are ignored
//   2006 text=000000,fd0102 background=ffffff tolerance=50
//
// One line per glyph set: the set's identifier, then text= (one to four colours, tried in
// that order), background= and tolerance= (0 to 255, per channel) in any order, each once.
// Colours are six hex digits RRGGBB. A set the file does not name keeps the fixed colours.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "recognition/field_colours.h"

namespace vw::recognition {

inline constexpr std::string_view kFieldColoursFileName = "colours.txt";
inline constexpr size_t kMaxFieldColoursTextBytes = 64u << 10;
inline constexpr size_t kMaxFieldTextColours = 4;
inline constexpr int32_t kMaxFieldTolerance = 255;

// A table, or why the text is not one (the line named).
struct FieldColoursResult {
    std::optional<FieldColourTable> table;
    std::string error;
};

// Reads the text form: only known glyph sets, each at most once, every key once, nothing else
// on a line. The table holds exactly the sets the text names.
FieldColoursResult ParseFieldColours(std::string_view text);
// The text ParseFieldColours reads back to the same table; the same table always gives the
// same bytes. Sets in the order of their identifiers.
std::string FormatFieldColours(const FieldColourTable& table);

// Every known set with the fixed colours.
FieldColourTable FixedFieldColours();

struct LoadedFieldColours {
    // Every known set: from the user's file where it names the set, else the fixed colours.
    FieldColourTable table;
    // The user file's path, or "built-in".
    std::string source;
    // A user file that is there but was not used (the fixed colours are used instead).
    std::string rejectedFile;
    // Why it was not used; empty when nothing went wrong.
    std::string problem;
};

// Reads the user's colours from `userFolder` when it holds a colours file. An empty folder
// path means no user folder.
LoadedFieldColours LoadFieldColours(const std::filesystem::path& userFolder);

}  // namespace vw::recognition
