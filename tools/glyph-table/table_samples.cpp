#include "table_samples.h"

#include <string>

#include "recognition/glyph_sets.h"
#include "table/canvas.h"
#include "table/card.h"
#include "table/font.h"
#include "table/palette.h"
#include "table/sprites.h"

namespace vw::glyphtable {
namespace {

namespace palette = table::palette;

// A field around one drawing: blank columns on both sides and blank rows below, since the
// reader neither starts a glyph in a field's first column nor looks at its last row.
constexpr int32_t kMargin = 3;

template <typename Draw>
LabelledPicture Sample(int32_t set, std::string text, int32_t w, int32_t h, Colour background,
                       std::string origin, Draw draw) {
    LabelledPicture p{set, std::move(text), Bitmap(w + 2 * kMargin, h + 2 * kMargin, background),
                      std::move(origin)};
    table::Canvas canvas(p.picture, Point{kMargin, kMargin});
    draw(canvas);
    return p;
}

}  // namespace

std::vector<LabelledPicture> RenderTableSamples() {
    std::vector<LabelledPicture> out;
    using recognition::kBetSet;
    using recognition::kCoinSet;
    using recognition::kRankSet;
    using recognition::kSuitSet;
    // Suits as the card corner shows them: 13 x 12 cells at scale 2.
    const table::Suit suits[] = {table::Suit::Clubs, table::Suit::Spades, table::Suit::Hearts,
                                 table::Suit::Diamonds};
    for (table::Suit s : suits) {
        const std::string label(1, static_cast<char>('0' + static_cast<int>(s)));
        out.push_back(Sample(kSuitSet, label, 26, 24, palette::kWhite, "table suit " + label,
                             [s](table::Canvas& c) { DrawSuit(c, 0, 0, s, palette::kBlack, 2); }));
    }
    // Ranks: the ten is one glyph whose digits touch, read as 'T'.
    static constexpr char kRankChars[] = "23456789TJQKA";
    for (int32_t rank = 2; rank <= 14; ++rank) {
        const std::string label(1, kRankChars[rank - 2]);
        out.push_back(
            Sample(kRankSet, label, 27, 21, palette::kWhite, "table rank " + label,
                   [rank](table::Canvas& c) { DrawRank(c, 0, 0, rank, palette::kBlack); }));
    }
    // Bet and coin digits: the table's font at scale 2.
    const auto digits = [&](int32_t set, std::string_view chars, Colour ink, const char* what) {
        for (char ch : chars) {
            const std::string label(1, ch);
            out.push_back(Sample(set, label, table::TextWidth(label, 2), 2 * table::kGlyphRows,
                                 palette::kBlack, std::string(what) + " " + label,
                                 [&](table::Canvas& c) { DrawText(c, 0, 0, label, ink, 2); }));
        }
    };
    digits(kBetSet, recognition::FindGlyphSetInfo(kBetSet)->characters, palette::kWhite,
           "table bet digit");
    digits(kCoinSet, recognition::FindGlyphSetInfo(kCoinSet)->characters, palette::kCoinYellow,
           "table coin digit");
    return out;
}

}  // namespace vw::glyphtable
