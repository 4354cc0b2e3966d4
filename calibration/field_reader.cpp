/*
 * Turns a picture of a field into text and a value, where a value of 0 means no usable read.
 * ReadField crops the box and has ReadIn cut it into glyphs in one ink, match them against the
 * set's templates and score them. ReadLearntField needs no colours and matches the same crop
 * against learnt pictures instead. Both pick their set with GlyphSetOf and end in ValueOf, so
 * their values can be compared.
 */
#include "calibration/field_reader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "recognition/glyph_code.h"
#include "recognition/glyph_cutter.h"
#include "recognition/glyph_sets.h"
#include "recognition/learnt_reader.h"
#include "recognition/parse_number.h"
#include "recognition/text_recog.h"
#include "screen/field_text.h"

namespace vw::calibration {
namespace {

// The best score any template of the set gives the glyph; 0 when it has none.
int32_t BestScore(const recognition::GlyphTable& table, int32_t set, const Bitmap& glyph,
                  Colour background) {
    const recognition::GlyphSet* s = table.FindSet(set);
    const std::optional<std::vector<int32_t>> code = recognition::EncodeGlyph(glyph, background);
    // A missing set or a glyph that cannot be encoded scores 0, like a glyph that matches nothing.
    if (s == nullptr || !code)
        return 0;
    int32_t best = 0;
    for (const recognition::GlyphTemplate& t : s->templates)
        best = std::max(best,
                        recognition::GlyphScore(recognition::CompareGlyphs(*code, table.Code(t))));
    return best;
}

int32_t ValueOf(FieldKind kind, const std::string& text) {
    switch (kind) {
        case FieldKind::Rank:
            return screen::RankOfText(text);
        case FieldKind::Suit:
            return screen::SuitOfText(text);
        default:
            return recognition::ParseNumber(text);
    }
}

FieldRead ReadIn(const Bitmap& field, FieldKind kind, const recognition::GlyphTable& glyphs,
                 const recognition::FieldColours& colours, Colour ink) {
    const int32_t set = GlyphSetOf(kind);
    recognition::TextRecog recog(glyphs, nullptr);
    recog.Bind(kNoWindow, set);
    FieldRead read;
    // The glyph learner's AddField cuts with these same arguments; change them together, or a
    // field learnt as two glyphs may be cut differently when read back.
    const std::vector<Bitmap> cut =
        recognition::CutText(field, ink, colours.background, colours.tolerance, 1, true);
    std::vector<int32_t> scores;
    for (const Bitmap& glyph : cut) {
        read.text += recog.MatchGlyph(glyph, colours.background);
        scores.push_back(BestScore(glyphs, set, glyph, colours.background));
    }
    read.glyphs = cut.size();
    read.value = ValueOf(kind, read.text);
    // A ten cut into glyphs scoring 96 and 41 scores 96 when its text holds no number, but 41 when
    // the second glyph reads as a digit, since that digit then decides the value.
    const bool firstOnly = kind == FieldKind::Rank && recognition::ParseNumber(read.text) == 0;
    if (!scores.empty())
        read.score = firstOnly ? scores.front() : *std::ranges::min_element(scores);
    return read;
}

}  // namespace

int32_t GlyphSetOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::Rank:
            return recognition::kRankSet;
        case FieldKind::Suit:
            return recognition::kSuitSet;
        case FieldKind::Bet:
            return recognition::kBetSet;
        case FieldKind::Coins:
            return recognition::kCoinSet;
    }
    return 0;
}

FieldRead ReadField(const Bitmap& picture, const Rect& box, FieldKind kind,
                    const recognition::GlyphTable& glyphs,
                    const recognition::FieldColours& colours) {
    // The loop below runs once for a counter whatever the number of inks, so an empty list must
    // not reach it.
    if (colours.text.empty())
        return {};
    const Bitmap field = picture.Crop(box);
    const bool eachInk = kind == FieldKind::Rank || kind == FieldKind::Suit;
    FieldRead first;
    for (size_t i = 0; i < (eachInk ? colours.text.size() : 1); ++i) {
        FieldRead read = ReadIn(field, kind, glyphs, colours, colours.text[i]);
        if (read.value != 0)
            return read;
        // When every ink fails, the caller gets the first ink's text and score, not the last's.
        if (i == 0)
            first = std::move(read);
    }
    return first;
}

FieldRead ReadLearntField(const Bitmap& picture, const Rect& box, FieldKind kind,
                          const recognition::LearntGlyphs& learnt) {
    FieldRead read;
    const recognition::LearntGlyphSet* set = learnt.Find(GlyphSetOf(kind));
    if (set == nullptr)
        return read;
    const Bitmap field = picture.Crop(box);
    if (kind == FieldKind::Rank || kind == FieldKind::Suit) {
        read.text = std::string(1, recognition::MatchBox(*set, field).character);
        read.glyphs = 1;
    } else {
        read.text = recognition::ReadLearntDigits(*set, field);
        read.glyphs = read.text.size();
    }
    // One unclear glyph voids the whole number, so "12?" gives 0 and cannot pass for 12; the text
    // keeps the '?' to show where it failed.
    read.value = read.text.find('?') != std::string::npos ? 0 : ValueOf(kind, read.text);
    return read;
}

}  // namespace vw::calibration
