// The glyph table: every glyph set one after another in one array of integers.
//
// A set is its identifier (above 2000), its threshold (0 to 100), a reserved 0, its glyph
// records in order of trial and 2000. A record is its rows from the top, each a list of
// positive run lengths alternating background and text (beginning and ending with background,
// adding up to the glyph's width) followed by 0, and then its character, negated
// (EncodeGlyphChar). The table is read from text: the integers separated by white space, with
// '#' starting a comment that runs to the end of the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vw::recognition {

// Limits a table must keep. They bound the work of one comparison and the size of a file.
inline constexpr int32_t kMaxGlyphWidth = 512;
inline constexpr int32_t kMaxGlyphHeight = 512;
inline constexpr size_t kMaxTemplatesPerSet = 64;
inline constexpr size_t kMaxTableTextBytes = 4u << 20;

struct GlyphTemplate {
    size_t offset = 0;  // first entry of the record (its first run)
    size_t length = 0;  // entries of the record, its character included
    int32_t width = 0;
    int32_t height = 0;
    char character = '.';
};

struct GlyphSet {
    int32_t id = 0;
    int32_t threshold = 0;
    std::vector<GlyphTemplate> templates;  // in order of trial
};

struct GlyphTableResult;

class GlyphTable {
  public:
    // An empty table: every set is missing, so every glyph reads as '.'.
    GlyphTable() = default;

    // Checks the structure of a whole table: only the known sets, each at most once, every
    // record well formed and inside the limits, every set ended. Nothing is read past the end.
    static GlyphTableResult FromEntries(std::vector<int32_t> entries);
    // Reads the text form and checks it like FromEntries; errors name the line.
    static GlyphTableResult Parse(std::string_view text);

    std::span<const int32_t> Entries() const { return entries_; }
    const std::vector<GlyphSet>& Sets() const { return sets_; }
    // The set with this identifier, or nullptr.
    const GlyphSet* FindSet(int32_t id) const;
    // A template's code: its rows and its closing character entry.
    std::span<const int32_t> Code(const GlyphTemplate& t) const {
        return std::span<const int32_t>(entries_).subspan(t.offset, t.length);
    }

  private:
    static GlyphTableResult Validate(std::vector<int32_t> entries, std::span<const int32_t> lines);

    std::vector<int32_t> entries_;
    std::vector<GlyphSet> sets_;
};

// A table, or why the input is not one.
struct GlyphTableResult {
    std::optional<GlyphTable> table;
    std::string error;
};

// The sets every reader needs that the table lacks, as "2005, 2014"; empty when none is missing.
std::string MissingGlyphSets(const GlyphTable& table);

// The text form of a table: one line per set header, per row and per character, with comments
// that name each set and glyph. Parse reads it back to the same entries.
std::string FormatGlyphTable(const GlyphTable& table);

}  // namespace vw::recognition
