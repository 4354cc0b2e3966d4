// The glyphs a calibrated set learnt from labelled shots, as pictures rather than run-length
// templates: for card ranks and suits the whole box as the shot showed it, for the bet and
// coin digits each glyph cut from its field. They are read with learnt_reader.h, by contrast
// and shape, so the artwork's colours do not matter. Stored beside the set's other files as
// "learnt.txt"; the set's manifest says the set is read this way ("reading learnt").
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vw::recognition {

inline constexpr std::string_view kLearntGlyphsName = "learnt.txt";
inline constexpr std::string_view kManifestFileName = "manifest.txt";
// The manifest line that makes a set read by its learnt glyphs.
inline constexpr std::string_view kLearntReadingLine = "reading learnt";

// One learnt picture: ink strength 0 (background) to 255, row by row.
struct Exemplar {
    char character = '?';
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> ink;
    friend bool operator==(const Exemplar&, const Exemplar&) = default;
};

struct LearntGlyphSet {
    std::vector<Exemplar> exemplars;
    // Characters of the set no shot showed: they read as unknown, never as another one.
    std::string unknown;
    friend bool operator==(const LearntGlyphSet&, const LearntGlyphSet&) = default;
};

// By glyph set id (recognition/glyph_sets.h).
struct LearntGlyphs {
    std::map<int32_t, LearntGlyphSet> sets;
    const LearntGlyphSet* Find(int32_t id) const {
        const auto it = sets.find(id);
        return it == sets.end() ? nullptr : &it->second;
    }
    friend bool operator==(const LearntGlyphs&, const LearntGlyphs&) = default;
};

// Text form: "set ID", an optional "unknown CHARS", then per exemplar "exemplar C W H" and H
// lines of 2 * W hex digits; '#' starts a comment line. The same glyphs give the same bytes.
std::string FormatLearntGlyphs(const LearntGlyphs& glyphs);
// The glyphs, or nothing with the first fault and its line in *error.
std::optional<LearntGlyphs> ParseLearntGlyphs(std::string_view text, std::string* error);

struct LoadedLearntGlyphs {
    std::optional<LearntGlyphs> glyphs;  // null: the set is read the exact way
    std::string problem;                 // why a set that asks for learnt reading cannot have it
};

// The learnt glyphs of the set in `folder` when its manifest asks for learnt reading; nothing
// (and no problem) for a folder without a manifest or whose manifest does not ask for it.
LoadedLearntGlyphs LoadLearntGlyphs(const std::filesystem::path& folder);

}  // namespace vw::recognition
