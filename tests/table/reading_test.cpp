// The hand screen can be read the way the reader reads it: card ranks, suits and counters
// are solid single-colour glyphs standing between blank columns inside their boxes, and a
// hold mark shows in the hold-mark box exactly when the card is held.
#include <gtest/gtest.h>

#include <set>

#include "table/layout.h"
#include "table/painter.h"
#include "table/template_catalogue.h"
#include "template_search.h"

namespace vw::table {
namespace {

using testing::Near;

// The glyphs of a box, cut at blank columns as the reader cuts them: each glyph is the set
// of its text pixels relative to its first column and top text row.
struct Cut {
    std::vector<std::vector<std::pair<int32_t, int32_t>>> glyphs;
    bool textInFirstColumn = false;
    bool textInLastColumn = false;
    bool textInLastRow = false;
    bool strayColour = false;  // pixels that are neither text nor background
};

Cut CutBox(const Bitmap& b, Rect box, Colour text, Colour background, int32_t tol) {
    Cut cut;
    auto isText = [&](int32_t x, int32_t y) { return Near(b.At(x, y), text, tol); };
    std::vector<std::pair<int32_t, int32_t>> glyph;
    int32_t glyphLeft = 0, glyphTop = box.bottom;
    for (int32_t x = box.left; x <= box.right + 1; ++x) {
        bool any = false;
        for (int32_t y = box.top; x <= box.right && y <= box.bottom; ++y) {
            if (isText(x, y)) {
                any = true;
                if (glyph.empty() && glyphTop == box.bottom)
                    glyphLeft = x;
                glyph.push_back({x, y});
                glyphTop = std::min(glyphTop, y);
                cut.textInFirstColumn |= x == box.left;
                cut.textInLastColumn |= x == box.right;
                cut.textInLastRow |= y == box.bottom;
            } else if (b.At(x, y) != background) {
                cut.strayColour = true;
            }
        }
        if (!any && !glyph.empty()) {
            for (auto& [gx, gy] : glyph)
                gx -= glyphLeft, gy -= glyphTop;
            cut.glyphs.push_back(glyph);
            glyph.clear();
            glyphTop = box.bottom;
        }
    }
    return cut;
}

Rect At(Rect r, Point o) {
    return {r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
}

TEST(TableReading, EveryRankAndSuitIsOneGlyphInsideItsBox) {
    const Colour kBlack = 0, kRed = MakeColour(253, 1, 2), kRedSuit = MakeColour(254, 0, 0);
    const Colour kWhite = 0xFFFFFF;
    std::set<std::vector<std::pair<int32_t, int32_t>>> rankGlyphs[15], suitGlyphs[5];
    for (int32_t rank = 2; rank <= 14; ++rank) {
        TableView v = SampleView(Screen::Hand, 0);
        v.held = {true, false, false, true, false};
        for (int32_t i = 0; i < 5; ++i)
            v.cards[static_cast<size_t>(i)] =
                Card{static_cast<int8_t>(rank), static_cast<Suit>(1 + (i + rank) % 4)};
        const Bitmap frame = PaintGame(v);
        const Point o = layout::OriginInFrame(Screen::Hand);
        for (int32_t i = 0; i < 5; ++i) {
            SCOPED_TRACE("rank " + std::to_string(rank) + " card " + std::to_string(i));
            const Card& card = v.cards[static_cast<size_t>(i)];
            const int32_t cx = layout::CardColumn(i) - (i >= 2 ? 1 : 0), s = i >= 2 ? 1 : 0;
            const Rect rankBox = At({cx - 34 + s, 97, cx + s, 129}, o);
            const Rect suitBox = At({cx - 34 + s, 129, cx + s, 171}, o);
            const Rect holdBox = At({cx - 33 + s, 187, cx - 3 + s, 246}, o);
            // A black card has no red text and a red card no black text in its boxes.
            const Colour ink = card.IsRed() ? kRed : kBlack;
            const Colour other = card.IsRed() ? kBlack : kRed;
            EXPECT_TRUE(CutBox(frame, rankBox, other, kWhite, 50).glyphs.empty());
            for (const auto& [box, colour, tol, glyphs] :
                 {std::tuple{rankBox, ink, 50, rankGlyphs + rank},
                  std::tuple{suitBox, card.IsRed() ? kRedSuit : kBlack, 25,
                             suitGlyphs + static_cast<int>(card.suit)}}) {
                const Cut cut = CutBox(frame, box, colour, kWhite, tol);
                ASSERT_EQ(cut.glyphs.size(), 1u);
                EXPECT_FALSE(cut.textInFirstColumn || cut.textInLastColumn || cut.textInLastRow);
                EXPECT_FALSE(cut.strayColour);
                glyphs->insert(cut.glyphs[0]);
            }
            const TemplatePlace* mark = FindTemplatePlace(228);
            const bool held =
                testing::FindTemplate(frame, holdBox, CutTemplate(*mark), 50).has_value();
            EXPECT_EQ(held, v.held[static_cast<size_t>(i)]);
        }
    }
    // One picture per rank and per suit, and no two ranks or suits alike.
    std::set<std::vector<std::pair<int32_t, int32_t>>> allRanks, allSuits;
    for (int32_t r = 2; r <= 14; ++r) {
        EXPECT_EQ(rankGlyphs[r].size(), 1u) << r;
        allRanks.insert(rankGlyphs[r].begin(), rankGlyphs[r].end());
    }
    for (int32_t s = 1; s <= 4; ++s) {
        EXPECT_EQ(suitGlyphs[s].size(), 1u) << s;
        allSuits.insert(suitGlyphs[s].begin(), suitGlyphs[s].end());
    }
    EXPECT_EQ(allRanks.size(), 13u);
    EXPECT_EQ(allSuits.size(), 4u);
}

TEST(TableReading, BetAndCoinDigitsStandApartInTheirFields) {
    const Point o = layout::OriginInFrame(Screen::Hand);
    for (const auto& [bet, coins] :
         {std::pair{10, 0}, std::pair{150, 987654321}, std::pair{85, 1000}, std::pair{125, 47}}) {
        TableView v = SampleView(Screen::Hand, 0, true);
        v.bet = bet;
        v.coins = coins;
        const Bitmap frame = PaintGame(v);
        const Cut betCut = CutBox(frame, At({-139, 461, -60, 478}, o), 0xFFFFFF, 0, 25);
        EXPECT_EQ(betCut.glyphs.size(), std::to_string(bet).size()) << bet;
        EXPECT_FALSE(betCut.textInFirstColumn || betCut.textInLastColumn || betCut.textInLastRow);
        EXPECT_FALSE(betCut.strayColour);
        const Cut coinCut =
            CutBox(frame, At({-288, 5, -152, 44}, o), MakeColour(255, 237, 32), 0, 75);
        EXPECT_EQ(coinCut.glyphs.size(), std::to_string(coins).size()) << coins;
        EXPECT_FALSE(coinCut.textInFirstColumn || coinCut.textInLastColumn ||
                     coinCut.textInLastRow);
        EXPECT_FALSE(coinCut.strayColour);
    }
}

}  // namespace
}  // namespace vw::table
