// Reading with learnt glyphs (learnt_glyphs.h). Every picture is first turned into ink
// strength: each pixel's largest channel difference from the picture's background (the
// per-channel median of its outermost ring), so text of any colour on any background reads
// alike.
// - A card's rank or suit box is compared as a whole with every exemplar: both are normalised
//   by their mean and spread and the distance is one less their correlation, at the best of
//   the placements up to one pixel apart.
// - A counter is cut into glyphs after a threshold found from the field's own contrast (Otsu's
//   on its ink strength), at blank columns, each glyph cut to its rows; a glyph's distance to
//   an exemplar is the share of their ink that differs, at the best of the placements up to
//   one pixel apart.
// The best character must lie within a limit and beat every other character by a margin and
// by half;
// otherwise the answer is '?': a picture is never guessed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "recognition/learnt_glyphs.h"

namespace vw::recognition {

// The limits a match must meet (distances run from 0, alike, to about 1 or more, unalike).
inline constexpr double kBoxLimit = 0.35;
// Two suit symbols of one deck may correlate closely (a club and a spade differ in their
// stems and leaves only), so the box margin is small, and the next character must also lie
// at least twice as far as the best.
inline constexpr double kBoxMargin = 0.03;
inline constexpr double kGlyphLimit = 0.25;
inline constexpr double kGlyphMargin = 0.08;

struct GlyphMatch {
    char character = '?';  // '?' when nothing matches within the limit and margin
    char nearest = '?';    // the closest character, accepted or not ('?' with no exemplar)
    double distance = 2;   // to the closest exemplar
    double runnerUp = 2;   // to the closest exemplar of another character
};

// The picture as ink strength, labelled `character`.
Exemplar InkPicture(const Bitmap& picture, char character = '?');

// The contrast-normalised distance of two boxes, 0 when alike.
double BoxDistance(const Exemplar& a, const Exemplar& b);
// The best exemplar of the set for a whole box.
GlyphMatch MatchBox(const LearntGlyphSet& set, const Bitmap& box);

// The glyphs of a counter field, left to right, as ink masks (0 or 255) cut to their ink.
std::vector<Exemplar> CutByContrast(const Bitmap& field);
// The share of two masks' ink that differs, 0 when alike.
double MaskDistance(const Exemplar& a, const Exemplar& b);
GlyphMatch MatchMask(const LearntGlyphSet& set, const Exemplar& glyph);
// A counter's text: one character per glyph, '?' for a glyph that matches no digit clearly.
std::string ReadLearntDigits(const LearntGlyphSet& set, const Bitmap& field);

// The reader a program keeps for a learnt set: the box exemplars normalised once.
class LearntReader {
  public:
    explicit LearntReader(LearntGlyphs glyphs);
    const LearntGlyphs& glyphs() const { return glyphs_; }
    bool Reads(int32_t set) const { return glyphs_.Find(set) != nullptr; }
    // As MatchBox; '?' for a set it does not hold.
    GlyphMatch ReadBox(int32_t set, const Bitmap& box) const;
    // The same for a box already turned into ink strength.
    GlyphMatch Match(int32_t set, const Exemplar& box) const;
    // As ReadLearntDigits; empty for a set it does not hold.
    std::string ReadDigits(int32_t set, const Bitmap& field) const;

  private:
    struct Prepared {
        char character;
        int32_t width, height;
        std::vector<float> normalised;
    };
    LearntGlyphs glyphs_;
    std::map<int32_t, std::vector<Prepared>> prepared_;
};

}  // namespace vw::recognition
