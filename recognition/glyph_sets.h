// The glyph sets the readers use: their identifiers, acceptance thresholds and the characters
// their templates stand for, in the order in which the templates are tried.
#pragma once

#include <cstdint>
#include <string_view>

namespace vw::recognition {

// Ends a set in the table. Set identifiers lie above it and above any run length.
inline constexpr int32_t kSetEnd = 2000;

inline constexpr int32_t kSuitSet =
    2014;                                 // card suits: '1' club, '2' spade, '3' heart, '4' diamond
inline constexpr int32_t kBetSet = 2004;  // the bet field's digits
inline constexpr int32_t kRankSet = 2006;  // card ranks, 'T' for the ten
inline constexpr int32_t kCoinSet = 2005;  // the coin balance's digits

struct GlyphSetInfo {
    int32_t id;
    int32_t threshold;            // lowest score (percent) a template must reach
    std::string_view characters;  // the characters of its templates, in order of trial
    std::string_view name;
};

inline constexpr GlyphSetInfo kGlyphSets[] = {
    {kSuitSet, 75, "1234", "suits"},
    {kBetSet, 75, "0124578.", "bet digits"},
    {kRankSet, 75, "23456789TJQKA", "ranks"},
    {kCoinSet, 67, "0123456789.", "coin digits"},
};

// The description of a known set, or nullptr for an identifier no reader uses.
constexpr const GlyphSetInfo* FindGlyphSetInfo(int32_t id) {
    for (const GlyphSetInfo& s : kGlyphSets)
        if (s.id == id)
            return &s;
    return nullptr;
}

}  // namespace vw::recognition
